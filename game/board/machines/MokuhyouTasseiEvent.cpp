/*
 * Draws and pays the goal reward, then plays a show around it in which a penguin opens one of
 * three boxes. mokuhyouTasseiEventStart() fixes the reward and enters state 1;
 * mokuhyouTasseiEventUpdate() then moves on frame by frame, mostly by elapsed time. In states 11
 * to 33 the tens digit tells the box and the units digit the step: selected, walking, opening. The
 * three paths meet again at 41, and 0 means idle.
 */
#include "board/machines/MokuhyouTasseiEvent.h"

#include "app/MyUtil.h"
#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "board/hud/DiceUI.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/UILayerController.h"
#include "board/progression/MokuhyouList.h"
#include "board/progression/MokuhyouPresentKakuninPop.h"
#include "board/progression/MokuhyouPresentKanryouEnsyutsu.h"
#include "board/scene/BoardViews.h"
#include "board/scene/GameScene.h"
#include "board/world/MokuhyouTasseiEventObject.h"
#include "board/world/Penguin.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"

// Coins scale with income: spec 10 and a draw of 3000 give 30000, and the skill does not touch
// them. With the skill, a draw of 121 hearts becomes 181.5.
MokuhyouTasseiReward MokuhyouTasseiReward::of(int32_t r, int32_t draw, double spec, bool skillNejiHeart) {
  if (r == 0) return {51, spec * draw};
  const double bairitsu = skillNejiHeart ? StatusManager::SKILL_NEJI_HEART_BAIRITSU : 1.0;
  return {r == 1 ? 52 : 53, draw * bairitsu};
}

// The kind is drawn first because each kind has its own range for the second draw. The arithmetic
// is left to of(), which uses no randomness.
MokuhyouTasseiReward MokuhyouTasseiReward::draw(double spec, bool skillNejiHeart) {
  const int32_t r = MyUtil::xGetRandom(0, 2);
  int32_t amount = 0;
  if (r == 0)
    amount = MyUtil::xGetRandom(StatusManager::MOKUHYOU_COIN_MONEY_SECOND_MIN,
                                StatusManager::MOKUHYOU_COIN_MONEY_SECOND_MAX);
  else if (r == 1)
    amount = MyUtil::xGetRandom(StatusManager::MOKUHYOU_HEART_MIN, StatusManager::MOKUHYOU_HEART_MAX);
  else
    amount = MyUtil::xGetRandom(StatusManager::MOKUHYOU_NEJI_MIN, StatusManager::MOKUHYOU_NEJI_MAX);
  return of(r, amount, spec, skillNejiHeart);
}

void GameScene::mokuhyouTasseiEventStart() {
  SoundManager::Instance()->playBGM("BGM_演出");
  if (Header* h = header.get()) h->close();
  if (Footer* f = footer.get()) f->close();
  if (MokuhyouList* list = uiLayerController ? BoardViews::shown(uiLayerController->mokuhyouList) : nullptr)
    list->close();
  if (DiceUI* d = BoardViews::shown(diceUI)) d->close();
  CameraViewer& rig = *cameraViewer;
  rig.cameraControlFlg = false;
  StatusManager& st = *statusManager;
  const MokuhyouTasseiReward reward = MokuhyouTasseiReward::draw(st.spec, st.skillNejiHeartTime >= 1);
  mokuhyouTasseiEventItemNo = reward.itemNo;
  mokuhyouTasseiEventItemValue = reward.value;
  // Paid before the show begins, so the later states only present the stored number and value. The
  // cast cuts off a fraction: 181.5 hearts are paid as 181.
  if (reward.itemNo == 51)
    addMoney(reward.value);
  else if (reward.itemNo == 52)
    addHeart(static_cast<int32_t>(reward.value));
  else
    addNeji(static_cast<int32_t>(reward.value));
  if (MokuhyouTasseiEventObject* stage = mokuhyouTasseiEventObject.get()) {
    stage->mokuhyouTasseiEventStart();
    rig.startFollowView(stage->cameraPoint.get(), true, 5, engine::BlendStyle::EaseInOut);
  }
  rig.setViewLookEulerAnglesX(20);
  rig.setViewLookEulerAnglesY(25);
  mokuhyouTasseiEvent = 1;
  mokuhyouTasseiEventKeikaTime = 0;
}

bool GameScene::mokuhyouTasseiEventPenguinArrive(Penguin& penguin) {
  // Arrivals in other states are refused, so a penguin walking for another event does not move an
  // idle goal event. When one is accepted, 22 becomes 23 and the time restarts for the opening.
  if (mokuhyouTasseiEvent != 12 && mokuhyouTasseiEvent != 22 && mokuhyouTasseiEvent != 32) return false;
  glm::vec3 euler = penguin.transform().localEulerAngles();
  euler.y = 180;
  penguin.transform().setLocalEulerAngles(euler);
  penguin.takaraOpen();
  mokuhyouTasseiEvent += 1;
  mokuhyouTasseiEventKeikaTime = 0;
  return true;
}

// The box of a choice state (11, 21, 31 and the states after them).
static MokuhyouTasseiEventObject::Box mokuhyouBoxOf(int32_t state) {
  // Meant for states 11 to 33: 13 gives Left and 22 Center, while 41 would also give Right.
  return state < 20 ? MokuhyouTasseiEventObject::Left
                    : state < 30 ? MokuhyouTasseiEventObject::Center : MokuhyouTasseiEventObject::Right;
}

// A penguin that never reports its arrival would leave the board busy, its bars closed and the
// camera held: past the bound it is put at its box and the event goes on as on arrival.
void GameScene::mokuhyouTasseiEventPenguinWait() {
  if (mokuhyouTasseiEventKeikaTime < MOKUHYOU_PENGUIN_WAIT_MAX) return;
  MokuhyouTasseiEventObject* stage = mokuhyouTasseiEventObject.get();
  Penguin* penguin = stage ? stage->penguin.get() : nullptr;
  engine::Log::warning("goal event: the penguin did not reach its box in ", MOKUHYOU_PENGUIN_WAIT_MAX,
                       " s; put there");
  // With no penguin to pass to the arrival method, the state is advanced by hand in the same way.
  if (!penguin) {
    mokuhyouTasseiEvent += 1;
    mokuhyouTasseiEventKeikaTime = 0;
    return;
  }
  if (const engine::GameObject* point = stage->boxPoint(mokuhyouBoxOf(mokuhyouTasseiEvent)))
    penguin->setPosition(point->transform().position());
  // Going through the normal arrival also turns the penguin and calls takaraOpen(), even when no
  // box point was found.
  mokuhyouTasseiEventPenguinArrive(*penguin);
}

void GameScene::mokuhyouTasseiEventEnd() {
  MokuhyouTasseiEventObject* stage = mokuhyouTasseiEventObject.get();
  rewardEventEnd(stage ? &stage->gameObject() : nullptr);
}

// One frame of the goal reward (`mokuhyouTasseiEvent`): the box choice, the penguin's run to it,
// the box opening, the white-out and the presentation of the reward paid at the start.
void GameScene::mokuhyouTasseiEventUpdate() {
  if (mokuhyouTasseiEvent <= 0) return;
  mokuhyouTasseiEventKeikaTime += world().time().deltaTime;
  const float t = mokuhyouTasseiEventKeikaTime;
  const auto next = [this](int32_t state) {
    mokuhyouTasseiEvent = state;
    mokuhyouTasseiEventKeikaTime = 0;
  };
  MokuhyouTasseiEventObject* stage = mokuhyouTasseiEventObject.get();
  const int32_t state = mokuhyouTasseiEvent;
  // State 2 has no case here: the event rests there after the popup is opened, until a box's state
  // 11, 21 or 31 is set.
  switch (state) {
    case 1:
      if (t < 2) return;
      if (MokuhyouPresentKakuninPop* p = mokuhyouPresentKakuninPop.get()) p->open();
      next(2);
      return;
    case 11:
    case 21:
    case 31:
      if (t < 1) return;
      // The state changes before the penguin is sent, because an arrival is accepted only in 12,
      // 22 or 32.
      next(state + 1);
      if (stage) stage->mokuhyouBoxSelect(mokuhyouBoxOf(state));
      return;
    case 12:
    case 22:
    case 32:
      mokuhyouTasseiEventPenguinWait();
      return;
    case 13:
    case 23:
    case 33:
      if (t < 1.9f) return;
      if (stage) stage->mokuhyouBoxOpen(mokuhyouBoxOf(state));
      next(41);
      return;
    case 41:
      if (t < 2) return;
      if (WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get()) w->open(engine::Color(1, 1, 1, 1));
      next(42);
      return;
    case 42:
      if (t < 1) return;
      if (MokuhyouPresentKanryouEnsyutsu* k = mokuhyouPresentKanryouEnsyutsu.get())
        k->open(mokuhyouTasseiEventItemNo, mokuhyouTasseiEventItemValue);
      next(43);
      return;
    case 43:
      if (t < 1) return;
      mokuhyouTasseiEventEnd();
      next(0);
      return;
    default:
      return;
  }
}
