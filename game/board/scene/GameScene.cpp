/*
 * Drives one frame of the board. The busy flags are computed first, so the later steps of a frame
 * work from the same values. Requests left as flags are then turned into open popups, button bits
 * and taps are handled, and each event machine is stepped through a table of member pointers. The
 * end of the frame updates the effects and the signboard marks, which depend on both the camera
 * and the busy flags.
 */
#include "board/scene/GameScene.h"

#include "board/camera/CameraUI.h"
#include "board/camera/CameraViewer.h"
#include "board/events/CoinHeartNejiMasPop.h"
#include "board/events/ItemGetPop.h"
#include "board/events/KansyasaiMasPop.h"
#include "board/events/MiniGameMasPop.h"
#include "board/events/PenguinBankMasPop.h"
#include "board/events/PenguinMoneyEventPop.h"
#include "board/events/RewardMasPop.h"
#include "board/events/TakaraBigSmallEventPop.h"
#include "board/events/TakaraGetPop.h"
#include "board/events/WarpEventMasPop.h"
#include "board/hud/Header.h"
#include "board/hud/Tutorial.h"
#include "board/hud/UILayerController.h"
#include "board/progression/AnimalGetPop.h"
#include "board/progression/AnimalList.h"
#include "board/progression/MokuhyouList.h"
#include "board/progression/StationKaihouJoukenTasseiPop.h"
#include "board/progression/StationList.h"
#include "board/scene/BoardViews.h"
#include "board/world/KanbanMark.h"
#include "board/world/Station.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"

// The frame loop, in this fixed order once the start-up has built the board:
//  1. busy flags            2. train buttons          3. queued popups
//  4. main-UI layer bits    5. HUD and popup bits     6. world taps, reachable-square marks
//  7. event machines, in the table's order            8. end of the frame
// A machine started in steps 5 or 6 takes its first step in step 7 of the same frame; a popup
// opened in step 3 is polled in step 5 of the same frame.
void GameScene::onUpdate() {
  if (!dataInitCompleteFlg) return;
  ensyutsuFlgUpdate();
  trainButtonUpdate();
  popOpenUpdate();
  // The camera rig reads the layer's touches itself; its bits are only cleared.
  if (UILayerController* layer = uiLayerController.get()) layer->onButtonFlg = 0;
  hudButtonUpdate();
  worldTapUpdate();
  masMarkUpdate();
  eventUpdate();
  frameEndUpdate();
}

// The table holds member pointers and no object, so one static copy serves any GameScene. The size
// must match the rows here and in the header: a missing row would leave null member pointers that
// ensyutsuFlgUpdate and eventUpdate go on to use, while an extra one does not compile.
const std::array<GameScene::EventMachine, 22>& GameScene::eventMachines() {
  static const std::array<EventMachine, 22> machines{{
      {&GameScene::diceEvent, &GameScene::diceEventKeikaTime, &GameScene::diceEventUpdate},
      {&GameScene::stationKaihouJoukenTasseiEvent, &GameScene::stationKaihouJoukenTasseiEventKeikaTime,
       &GameScene::stationKaihouJoukenTasseiEventUpdate},
      {&GameScene::stationKaihouEvent, &GameScene::stationKaihouEventKeikaTime,
       &GameScene::stationKaihouEventUpdate},
      {&GameScene::stationZouchikuEvent, &GameScene::stationZouchikuEventKeikaTime,
       &GameScene::stationZouchikuEventUpdate},
      {&GameScene::animalGetEvent, &GameScene::animalGetEventKeikaTime, &GameScene::animalGetEventUpdate},
      {&GameScene::animalRankUpEvent, &GameScene::animalRankUpEventKeikaTime,
       &GameScene::animalRankUpEventUpdate},
      {&GameScene::takaraGetEvent, &GameScene::takaraGetEventKeikaTime, &GameScene::takaraGetEventUpdate},
      {&GameScene::trainWarpEvent, &GameScene::trainWarpEventKeikaTime, &GameScene::trainWarpEventUpdate},
      {&GameScene::penguinMoneyEvent, &GameScene::penguinMoneyEventKeikaTime,
       &GameScene::penguinMoneyEventUpdate},
      {&GameScene::takaraBigSmallEvent, &GameScene::takaraBigSmallEventKeikaTime,
       &GameScene::takaraBigSmallEventUpdate},
      {&GameScene::rouletteEvent, &GameScene::rouletteEventKeikaTime, &GameScene::rouletteEventUpdate},
      {&GameScene::slotEvent, &GameScene::slotEventKeikaTime, &GameScene::slotEventUpdate},
      {&GameScene::ojamaKaihouOshiraseEvent, &GameScene::ojamaKaihouOshiraseEventKeikaTime,
       &GameScene::ojamaKaihouOshiraseEventUpdate},
      {&GameScene::ojamaKaihouEvent, &GameScene::ojamaKaihouEventKeikaTime,
       &GameScene::ojamaKaihouEventUpdate},
      {&GameScene::coinHeartNejiMasEvent, &GameScene::coinHeartNejiMasEventKeikaTime,
       &GameScene::coinHeartNejiMasEventUpdate},
      {&GameScene::rewardMasEvent, &GameScene::rewardMasEventKeikaTime, &GameScene::rewardMasEventUpdate},
      {&GameScene::kansyasaiMasEvent, &GameScene::kansyasaiMasEventKeikaTime,
       &GameScene::kansyasaiMasEventUpdate},
      {&GameScene::penguinBankMasEvent, &GameScene::penguinBankMasEventKeikaTime,
       &GameScene::penguinBankMasEventUpdate},
      {&GameScene::warpEventMasEvent, &GameScene::warpEventMasEventKeikaTime,
       &GameScene::warpEventMasEventUpdate},
      {&GameScene::mokuhyouTasseiEvent, &GameScene::mokuhyouTasseiEventKeikaTime,
       &GameScene::mokuhyouTasseiEventUpdate},
      {&GameScene::skill2Event, &GameScene::skill2EventKeikaTime, &GameScene::skill2EventUpdate},
      {&GameScene::trainCustomEvent, &GameScene::trainCustomEventKeikaTime,
       &GameScene::trainCustomEventUpdate},
  }};
  return machines;
}

void GameScene::ensyutsuFlgUpdate() {
  // The minigame square has no row in the table, so its state is tested on its own. skill2Event is
  // skipped in the loop because it may raise only the last of the three flags. With just the whale
  // running, ensyutsuFlg is true and the other two are false; with just a list shown, only
  // ensyutsuFlgSkill2EventSkip is true.
  bool busy = miniGameEventMasEvent > 0;
  for (const EventMachine& m : eventMachines())
    if (m.event != &GameScene::skill2Event && this->*m.event > 0) busy = true;
  if (const Tutorial* t = tutorial.get(); t && t->tutorialOpeningEvent > 0) busy = true;
  // An event that starts later in this frame does not show in these flags until the next frame.
  ensyutsuFlgKyoutsuu = busy || BoardViews::shown(cameraUI);
  const UILayerController* layer = uiLayerController.get();
  const bool listShown =
      layer && (BoardViews::shown(layer->stationList) || BoardViews::shown(layer->animalList) ||
                BoardViews::shown(layer->mokuhyouList));
  ensyutsuFlgSkill2EventSkip = ensyutsuFlgKyoutsuu || listShown;
  ensyutsuFlg = ensyutsuFlgKyoutsuu || skill2Event > 0;
}

void GameScene::popOpenUpdate() {
  if (itemGetPopOpenFlg) {
    itemGetPopOpenDelayTime += world().time().deltaTime;
    // The wait is summed from frame times, so the popup opens on the first frame that reaches 1.5
    // s: with frames of 0.5 s, on the third. The timer goes back to 0 for the next request.
    if (itemGetPopOpenDelayTime >= 1.5f) {
      if (ItemGetPop* p = itemGetPop.get()) p->open();
      itemGetPopOpenFlg = false;
      itemGetPopOpenDelayTime = 0;
    }
  }
  // While the item popup waits or is shown, the requests below keep their flags and are served
  // once it is gone. On the frame it opens, its flag is already cleared, so the second test is the
  // one that holds them back.
  if (itemGetPopOpenFlg || BoardViews::shown(itemGetPop)) return;
  // The flag is cleared even when the reference is empty, so a request without a popup is dropped
  // instead of being tried again every frame. The calls below do not exclude one another: two
  // flags set together open both popups in this frame, in the order written.
  const auto openIf = [](bool& flag, auto& pop) {
    if (!flag) return;
    if (auto* p = pop.get()) p->open();
    flag = false;
  };
  // Handled apart from openIf because open needs the station number and the header's lower row has
  // to close with it.
  if (stationKaihouJoukenTasseiPopOpenFlg) {
    if (auto* p = stationKaihouJoukenTasseiPop.get()) p->open(stationKaihouJoukenTasseiStationNo);
    headerUnderClose();
    stationKaihouJoukenTasseiPopOpenFlg = false;
  }
  openIf(takaraGetPopOpenFlg, takaraGetPop);
  openIf(animalGetPopOpenFlg, animalGetPop);
  openIf(penguinMoneyEventPopOpenFlg, penguinMoneyEventPop);
  openIf(takaraBigSmallEventPopOpenFlg, takaraBigSmallEventPop);
  // The roulette has no intro popup here, so its machine starts directly. The busy flags of this
  // frame were computed before that and do not count it yet.
  if (rouletteEventStartFlg) {
    rouletteEventStart();
    rouletteEventStartFlg = false;
  }
  openIf(coinHeartNejiMasPopOpenFlg, coinHeartNejiMasPop);
  openIf(rewardMasPopOpenFlg, rewardMasPop);
  openIf(kansyasaiMasPopOpenFlg, kansyasaiMasPop);
  openIf(penguinBankMasPopOpenFlg, penguinBankMasPop);
  openIf(miniGameEventMasPopOpenFlg, miniGameMasPop);
  openIf(warpEventMasPopOpenFlg, warpEventMasPop);
}

// Idle machines are called too, so telling state 0 apart is left to each update. A machine started
// by an earlier row's step still runs in this frame; one started by a later row waits for the
// next.
void GameScene::eventUpdate() {
  for (const EventMachine& m : eventMachines())
    (this->*m.update)();
}

void GameScene::frameEndUpdate() {
  fireworksUpdate();
  kanbanMarkUpdate();
  fallChestRewardUpdate();
  // The first idle-income check waits until the board has gone through one whole frame, and the
  // flag keeps it from running again here.
  if (!firstUpdateCompleteFlg) {
    houchi();
    firstUpdateCompleteFlg = true;
  }
}

void GameScene::kanbanMarkUpdate() {
  const CameraViewer* rig = cameraViewer.get();
  if (!rig) return;
  const float fieldOfView = rig->getCameraFieldOfView();
  // kanbanMarkActiveFlg is the state last applied to the marks. When not busy, a field of view of
  // exactly 20 shows them and 20.5 hides them; a busy board hides them at any zoom.
  bool show = kanbanMarkActiveFlg;
  if (kanbanMarkActiveFlg && (fieldOfView > KANBAN_MARK_ACTIVE_DISTANCE || ensyutsuFlg))
    show = false;
  else if (!kanbanMarkActiveFlg && fieldOfView <= KANBAN_MARK_ACTIVE_DISTANCE && !ensyutsuFlg)
    show = true;
  // The stations are walked only when the state changes, so a mark switched elsewhere keeps that
  // state until the next change.
  if (show == kanbanMarkActiveFlg) return;
  kanbanMarkActiveFlg = show;
  // Entry 0 is an empty slot, so the walk starts at station 1.
  for (std::size_t n = 1; n < stations.size(); ++n)
    if (Station* s = stations[n].get())
      if (KanbanMark* mark = s->kanbanMark.get()) mark->gameObject().setActive(show);
}
