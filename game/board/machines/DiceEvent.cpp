#include "board/scene/GameScene.h"

#include <cmath>

#include "app/MyUtil.h"
#include "board/camera/CameraViewer.h"
#include "board/hud/DiceUI.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/MapUI.h"
#include "board/scene/BoardViews.h"
#include "board/world/Cannon.h"
#include "board/world/Dice.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// Rest: every change of position and angle below this for SETTLE_TIME seconds, or TIME_OUT after
// the latest launch.
constexpr float kSettleThreshold = 0.1f;
constexpr float kSettleTime = 1;
constexpr float kTimeOut = 15;
// The faces of a game's first five single shots.
constexpr int32_t kOpeningFaces[] = {4, 2, 3, 6, 1};

bool still(const glm::vec3& d) {
  return std::fabs(d.x) < kSettleThreshold && std::fabs(d.y) < kSettleThreshold &&
         std::fabs(d.z) < kSettleThreshold;
}

}  // namespace

void GameScene::diceEventStart() {
  CameraViewer& rig = *cameraViewer;
  if (Cannon* c = cannon.get()) rig.startFollowCannon(&c->gameObject(), engine::BlendStyle::EaseInOut);
  if (Header* h = header.get()) {
    h->headerUnderFocusClose();
    h->headerUnderShitenClose();
    h->headerUnderCameraClose();
  }
  if (Footer* f = footer.get()) f->close();
  if (DiceUI* d = diceUI.get()) d->open();
  // The player aims the cannon by dragging.
  rig.cameraControlFlg = true;
  masGetItemNos.clear();
  masGetItemValues.clear();
  diceEvent = 1;
  diceEventKeikaTime = 0;
}

void GameScene::stopDice() {
  CameraViewer& rig = *cameraViewer;
  cameraViewChildToTrain1();
  rig.startFollowView(rig.cameraViewChild.get(), false, rig.getCameraFieldOfView(),
                      engine::BlendStyle::EaseInOut);
  rig.setViewFollowEulerAnglesY(0);
  rig.cameraControlFlg = true;
  if (Header* h = header.get()) {
    h->headerUnderFocusOpen();
    h->headerUnderShitenOpen();
    h->headerUnderCameraOpen();
  }
  if (Footer* f = footer.get()) f->open();
  if (DiceUI* d = diceUI.get()) d->close();
  diceEvent = 0;
  diceEventKeikaTime = 0;
}

void GameScene::removeDices() {
  for (const engine::Ref<Dice>& d : dices)
    if (Dice* die = d.get()) world().destroy(&die->gameObject());
  dices.clear();
  dicePositionKakos.clear();
  diceEulerAngleXKakos.clear();
  diceEulerAngleYKakos.clear();
  diceEulerAngleZKakos.clear();
}

// One frame of the dice throw. States: 1 controls shown, 2 fire the cannon, 3 launch the latest
// die, 4 wait for rest and read, 5 mark the reachable squares, 6 open the choice, 7 wait for the pick (or
// end at once with nothing to pick), 8 to 10 open the rails and move the train.
void GameScene::diceEventUpdate() {
  const float dt = world().time().deltaTime;
  switch (diceEvent) {
    case 2:
      if (Cannon* c = cannon.get()) c->startCannon();
      if (Header* h = header.get()) h->close();
      diceEvent = 3;
      break;
    case 3:
      if (!dices.empty())
        if (Dice* d = dices.back().get())
          if (Cannon* c = cannon.get()) d->startDice(c->group085.get(), diceFace());
      diceTimeOut = 0;
      diceEvent = 4;
      diceEventKeikaTime = 0;
      break;
    case 4:
      diceEventRest(dt);
      break;
    case 5:
      diceEventMark();
      break;
    case 6:
      diceEventChoice(dt);
      break;
    default:
      diceEventMoveUpdate();
      break;
  }
}

void GameScene::diceEventRest(float dt) {
  diceSettleUpdate(dt);
  diceTimeOut += dt;
  if (diceTimeOut < kTimeOut && diceEventKeikaTime < kSettleTime) return;
  diceResultRead();
  diceEvent = 5;
  diceEventKeikaTime = 0;
}

void GameScene::diceEventMark() {
  setMasMarkPoint();
  cameraViewer->cameraControlFlg = false;
  if (Header* h = header.get()) h->headerUpdate();
  if (DiceUI* d = BoardViews::shown(diceUI)) d->close();
  diceEvent = 6;
  diceEventKeikaTime = 0;
}

void GameScene::diceEventChoice(float dt) {
  diceEventKeikaTime += dt;
  if (diceEventKeikaTime < 0) return;
  removeDices();
  // A search that found nothing ends the throw at the choice; no map opens for it.
  if (!masMarks.empty())
    if (MapUI* m = mapUI.get()) m->open();
  CameraViewer& rig = *cameraViewer;
  cameraViewChildToTrain1();
  rig.startFollowOther2(rig.cameraViewChild.get(), rig.getCameraFieldOfView(), engine::BlendStyle::Cut);
  rig.setOther2EulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MAX);
  rig.setOther2EulerAnglesY(0);
  diceEvent = 7;
  diceEventKeikaTime = 0;
}

int32_t GameScene::diceFace() const {
  if (const DiceUI* d = diceUI.get(); d && d->dice3SelectFlg) return 0;
  const std::vector<int32_t>& goals = statusManager->mokuhyouTasseiJoukyous;
  // The count of single shots of the game, this one included.
  const int32_t c = goals.size() > 1 ? goals[1] : 0;
  return c >= 1 && c <= 5 ? kOpeningFaces[c - 1] : 0;
}

void GameScene::diceSettleUpdate(float dt) {
  const auto count = static_cast<float>(dices.size());
  for (std::size_t i = 0; i < dices.size(); ++i) {
    const Dice* d = dices[i].get();
    if (!d) continue;
    const engine::Transform& t = d->transform();
    const glm::vec3 p = t.position();
    // Plain differences of the angles as read, without wrapping at 360.
    const glm::vec3 e = t.eulerAngles();
    const glm::vec3 angle =
        e - glm::vec3(diceEulerAngleXKakos[i], diceEulerAngleYKakos[i], diceEulerAngleZKakos[i]);
    if (still(p - dicePositionKakos[i]) && still(angle))
      diceEventKeikaTime += dt / count;
    else
      diceEventKeikaTime = 0;
    dicePositionKakos[i] = p;
    diceEulerAngleXKakos[i] = e.x;
    diceEulerAngleYKakos[i] = e.y;
    diceEulerAngleZKakos[i] = e.z;
  }
}

void GameScene::diceResultRead() {
  diceResults.clear();
  masCount = 0;
  for (const engine::Ref<Dice>& d : dices) {
    const Dice* die = d.get();
    if (!die) continue;
    const int32_t result = die->getResult();
    diceResults.push_back(result);
    masCount += result;
  }
  engine::Log::info("サイコロの目：", MyUtil::ListToString(diceResults), " 合計：", masCount);
}
