/*
 * Handles the dice panel and its popups, and launches dice in three ways: a single shot paid with
 * gunpowder, three dice granted by a reward video, and a die paid with a ticket. The three ways
 * meet in addDice, which clones a die and registers it with the scene, and they set diceEvent to 2
 * once launched. Single shots and reward dice start from the cannon, ticket dice directly from
 * dorvalin. Payment is taken before the die is made.
 */
#include "board/scene/GameScene.h"

#include <string>

#include "board/camera/CameraViewer.h"
#include "board/events/Dice3RensyaPop.h"
#include "board/events/SlotKakuninPop.h"
#include "board/events/TicketKakuninPop.h"
#include "board/events/TicketPop.h"
#include "board/hud/DiceUI.h"
#include "board/hud/Header.h"
#include "board/hud/MapUI.h"
#include "board/progression/KayakuKaifukuPop.h"
#include "board/scene/BoardViews.h"
#include "board/world/Cannon.h"
#include "board/world/Dice.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace {

// The second and third die of the three-dice shot follow the first at these intervals.
constexpr float kDice3Interval = 0.5f;

}  // namespace

void GameScene::diceUIUpdate() {
  // One action per update: the lowest button wins, and other bits taken with it are dropped.
  const int32_t bits = BoardViews::takeBits(diceUI);
  if (bits & 1) {
    // Tested before the gunpowder, so the three-dice shot can be asked for with none left; it is
    // paid for by the video.
    if (diceUI->dice3SelectFlg) {
      confirm();
      rewardDice3HasshaRequest();
    } else if (statusManager->kayaku < 1) {
      confirm();
      if (KayakuKaifukuPop* p = kayakuKaifukuPop.get()) p->open();
    } else {
      diceHassha();
    }
  } else if (bits & 2) {
    confirm();
    MapUI* m = BoardViews::shown(mapUI);
    Header* h = header.get();
    if (m && h && !BoardViews::shown(header)) {
      // Only the map goes: the throw stays where it is.
      m->close();
      h->open();
    } else {
      stopDice();
    }
  } else if (bits & 4) {
    confirm();
    if (TicketPop* p = ticketPop.get()) p->open();
  } else if (bits & 8) {
    confirm();
    if (SlotKakuninPop* p = slotKakuninPop.get()) p->open();
  } else if (bits & 0x30) {
    // Either of two buttons flips between single and three-dice mode.
    confirm();
    diceUI->dice3SelectFlg = !diceUI->dice3SelectFlg;
    diceUI->buttonUpdate();
  }
}

// Spends one gunpowder without checking the stock; diceUIUpdate calls it only when at least one is
// there.
void GameScene::diceHassha() {
  addKayaku(-1);
  statusManager->addMokuhyouTasseiJoukyous(1, 1);
  Cannon* c = cannon.get();
  addDice(diceTemplate, c ? c->mawasu.get() : nullptr);
  // The recovery clock restarts at every single shot, whether or not gunpowder is left.
  statusManager->kayakuInterval = StatusManager::KAYAKU_INTERVAL_MAX;
  diceUI->close();
  followFirstDice();
  if (MapUI* m = BoardViews::shown(mapUI)) m->close();
  diceEvent = 2;
}

// Needs both a template and a parent; without them it logs and returns null. A die is registered
// only after its Dice component has been found, so a failed clone is destroyed and leaves no entry
// behind.
Dice* GameScene::addDice(const engine::Ref<engine::GameObject>& diceTemplateTemp,
                         engine::GameObject* parent) {
  const engine::GameObject* original = diceTemplateTemp.get();
  if (!original || !parent) {
    engine::Log::error("サイコロを作れません");
    return nullptr;
  }
  engine::GameObject* g = world().instantiate(*original, parent);
  Dice* d = g->getComponent<Dice>();
  if (!d) {
    engine::Log::error("サイコロのひな形にサイコロがありません: ", original->name());
    world().destroy(g);
    return nullptr;
  }
  g->setActive(true);
  d->gameScene = engine::Ref<GameScene>(this);
  // Five lists grow together, and index i means the same die in them. Code that adds or removes a
  // die has to change them in step.
  dices.emplace_back(d);
  dicePositionKakos.emplace_back(0);
  diceEulerAngleXKakos.push_back(0);
  diceEulerAngleYKakos.push_back(0);
  diceEulerAngleZKakos.push_back(0);
  return d;
}

void GameScene::followFirstDice() {
  // The camera follows the first die even when more are in the air, and with no die it stays as it
  // is.
  if (dices.empty() || !dices.front().get()) return;
  CameraViewer& rig = *cameraViewer;
  rig.startFollowDice(&dices.front()->gameObject(), engine::BlendStyle::EaseInOut);
  // Hands the camera's present yaw to the dice view, so following begins from the direction now on
  // screen.
  if (const engine::Camera* camera = rig.mainCamera.get())
    rig.setDiceEulerAnglesY(camera->transform().eulerAngles().y);
}

void GameScene::rewardDice3HasshaRequest() {
  // The controls wait while the video plays.
  if (rewardVideo->request(RewardKind::rewardDice3Hassha))
    if (DiceUI* d = diceUI.get()) d->buttonSetMouseEnable(false);
}

// Dice leave at 0, 0.5 and 1.0 seconds: one right here, two from the sequence. No gunpowder is
// spent.
void GameScene::rewardDice3HasshaGrant() {
  rewardDice3Hassha = 1;
  // The camera stays behind the cannon.
  cameraViewer->cameraControlFlg = false;
  const auto launch = [this] {
    Cannon* c = cannon.get();
    addDice(diceTemplate, c ? c->mawasu.get() : nullptr);
  };
  launch();
  // A sequence still running from an earlier grant would go on adding its own dice.
  if (diceSequence) diceSequence->kill();
  diceSequence = engine::tweens::sequence(world(), this);
  diceSequence->appendInterval(kDice3Interval);
  // launch is captured by value because the local is gone when the callback runs. diceEvent is set
  // again with each late die, in case it has changed since the previous one.
  diceSequence->appendCallback([this, launch] {
    launch();
    diceEvent = 2;
  });
  diceSequence->appendInterval(kDice3Interval);
  diceSequence->appendCallback([this, launch] {
    launch();
    diceEvent = 2;
  });
  if (DiceUI* d = diceUI.get()) d->close();
  if (MapUI* m = BoardViews::shown(mapUI)) m->close();
  diceEvent = 2;
}

// The three-dice notice (opened once the third station has opened): OK closes it.
void GameScene::dice3RensyaPopUpdate() {
  if (!(BoardViews::takeBits(dice3RensyaPop) & 1)) return;
  confirm();
  dice3RensyaPop->close();
}

void GameScene::ticketPopUpdate() {
  const int32_t bits = BoardViews::takeBits(ticketPop);
  if (bits & 3) {
    confirm();
    ticketPop->close();
  } else if (bits & 4) {
    const int32_t n = ticketPop->onButtonNo;
    const std::vector<int32_t>& items = statusManager->items;
    const auto itemNo = static_cast<std::size_t>(StatusManager::DICE_TICKET_ITEM_INDEX_ADD + n);
    // A number outside 1 to 6 or a ticket not in stock drops the tap with no sound and leaves the
    // popup open.
    if (n < 1 || n > 6 || itemNo >= items.size() || items[itemNo] < 1) return;
    confirm();
    if (TicketKakuninPop* p = ticketKakuninPop.get()) p->open(n);
  }
}

void GameScene::ticketKakuninPopUpdate() {
  const int32_t bits = BoardViews::takeBits(ticketKakuninPop);
  // Bits 1 and 4 both close the popup; bit 2 uses the ticket.
  if (bits & 5) {
    confirm();
    ticketKakuninPop->close();
  } else if (bits & 2) {
    confirm();
    ticketDiceHassha(ticketKakuninPop->ticketNo);
  }
}

void GameScene::ticketDiceHassha(int32_t ticketNo) {
  const engine::Ref<engine::GameObject>* templates[] = {&dice1Template, &dice2Template, &dice3Template,
                                                        &dice4Template, &dice5Template, &dice6Template};
  const auto itemNo = static_cast<std::size_t>(StatusManager::DICE_TICKET_ITEM_INDEX_ADD + ticketNo);
  // The stock is checked again because the confirmation popup stood open since the first check.
  // The range test also guards the template lookup below, where ticket 3 reads index 2.
  if (ticketNo < 1 || ticketNo > 6 || itemNo >= statusManager->items.size() ||
      statusManager->items[itemNo] < 1) {
    engine::Log::error("使えるサイコロチケットがありません: ", ticketNo);
    ticketKakuninPop->close();
    return;
  }
  statusManager->addItems(static_cast<int32_t>(itemNo), -1);
  statusManager->addMokuhyouTasseiJoukyous(6, 1);
  addDice(*templates[ticketNo - 1], dorvalin.get());
  followFirstDice();
  if (Header* h = header.get()) h->close();
  if (DiceUI* d = diceUI.get()) d->close();
  if (MapUI* m = BoardViews::shown(mapUI)) m->close();
  diceEvent = 2;
  // The ticket list is still open beneath the confirmation, so both are closed.
  if (TicketPop* p = ticketPop.get()) p->close();
  ticketKakuninPop->close();
}
