/*
 * Handles the buttons of nine completion presentations. Six close through kanryouEnsyutsuClose(),
 * which either closes at once or saves, locks the buttons and closes half a second later, with an
 * interstitial if enough stations are open. The reward square and kansyasai ones close and save
 * directly, and the goal present runs its own variant of the delayed close. Whether the interval
 * has passed depends on showInterOnceFlg, raised by interRequest(), and on the time kept by
 * VideoRewards. Work that must follow a close is handed over as a callback.
 */
#include "app/SceneController.h"
#include "app/SoundManager.h"
#include "board/events/Dice3RensyaPop.h"
#include "board/events/EndingEnsyutsu.h"
#include "board/events/KansyasaiKanryouEnsyutsu.h"
#include "board/events/RewardMasKanryouEnsyutsu.h"
#include "board/events/RouletteEnsyutsu.h"
#include "board/events/RouletteKanryouEnsyutsu.h"
#include "board/events/TakaraGetKanryouEnsyutsu.h"
#include "board/progression/AnimalGetKanryouEnsyutsu.h"
#include "board/progression/AnimalRankUpKanryouEnsyutsu.h"
#include "board/progression/MokuhyouPresentKanryouEnsyutsu.h"
#include "board/progression/StationKaihouKanryouEnsyutsu.h"
#include "board/progression/StationZouchikuKanryouEnsyutsu.h"
#include "board/scene/BoardViews.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "services/AdManager.h"
#include "services/ReviewPop.h"
#include "services/SharePop.h"
#include "services/VideoRewards.h"

// Step 5 of the frame, the completion presentations: on OK the board music comes back, then each
// presentation's close decides on an interstitial and saves in its own order; a station built
// then leads to the ending, the three-dice notice or the review request.

namespace {

constexpr const char* kBoardBGM = "BGM_珊瑚礁";

void boardMusic() {
  SoundManager::Instance()->playBGM(kBoardBGM);
}

// No interstitial requested yet, or the last one long enough ago.
bool interIntervalPassed() {
  // After the first request the elapsed time decides, and without a VideoRewards instance it is
  // unknown, so the answer is then false. A time exactly equal to INTER_INTERVAL counts as passed.
  const VideoRewards* video = VideoRewards::InstanceIfAny();
  return !StatusManager::Instance()->showInterOnceFlg ||
         (video && video->duration_Inter >= StatusManager::INTER_INTERVAL);
}

}  // namespace

// Raising the flag is what makes interIntervalPassed() look at the elapsed time from then on, so
// an interstitial shown without going through here would not be counted.
void GameScene::interRequest() {
  SceneController::Instance()->ShowInterNow();
  StatusManager::Instance()->showInterOnceFlg = true;
}

// With delayed false there is no interstitial and no save, just the close and the callback. With
// delayed true the save is unconditional and only the interstitial depends on minStations: at a
// minimum of 2 and one station open, the state is saved and the close waits 0.5 s, but no
// interstitial is requested.
void GameScene::kanryouEnsyutsuClose(KanryouEnsyutsu& pop, int32_t minStations, bool delayed,
                                     std::function<void()> then) {
  StatusManager* st = StatusManager::Instance();
  if (!delayed) {
    pop.close();
    if (then) then();
    return;
  }
  if (st->getStationKaihouNum() >= minStations) interRequest();
  // The presentation stays up for the half second, so its buttons are switched off to keep a
  // second tap from queueing another save and close.
  pop.buttonSetMouseEnable(false);
  st->dataSave();
  // The reference is tested when the delayed call fires: if it is empty the close is skipped,
  // while the callback still runs.
  engine::Ref<KanryouEnsyutsu> ref(&pop);
  delayedCall(0.5f, [ref, then = std::move(then)] {
    if (KanryouEnsyutsu* p = ref.get()) p->close();
    if (then) then();
  });
}

// The order of the tests matters: the ending comes first, so with three stations in total n == 3
// leads to the ending and not to the three-dice notice. A count of 4 that is not the last leads to
// nothing.
void GameScene::stationKaihouKanryouFollowUp(int32_t n) {
  const StatusManager* st = StatusManager::Instance();
  // Station numbers start at 1 and slot 0 is not counted: 11 entries mean 10 stations.
  const auto stationCount = static_cast<int32_t>(st->stationLevels.size()) - 1;
  if (n >= stationCount) {
    if (EndingEnsyutsu* p = endingEnsyutsu.get()) p->open();
  } else if (n == 3) {
    engine::Log::info("Dice3RensyaPop open");
    if (Dice3RensyaPop* p = dice3RensyaPop.get()) p->open();
  } else if (n >= 5 && st->reviewFlg <= 0 && AdManager::Instance()->checkOKFlg()) {
    if (ReviewPop* p = reviewPop.get()) p->open();
    // Raised as soon as the request is made, so the test above lets it through only once.
    StatusManager::Instance()->reviewFlg = 1;
  }
}

void GameScene::kanryouEnsyutsuButtonUpdate() {
  StatusManager* st = StatusManager::Instance();
  switch (BoardViews::firstBit(BoardViews::takeBits(stationKaihouKanryouEnsyutsu), {1, 2})) {
    case 1: {
      confirm();
      boardMusic();
      // Counted at the tap and captured by value, so the follow-up half a second later judges by
      // this number.
      const int32_t n = st->getStationKaihouNum();
      kanryouEnsyutsuClose(*stationKaihouKanryouEnsyutsu, 3, true, [this, n] { stationKaihouKanryouFollowUp(n); });
      break;
    }
    case 2:
      confirm();
      // Sharing leaves the presentation open; its OK is still needed to save and move on.
      if (SharePop* p = sharePop.get()) p->open_stationKaihouKanryouEnsyutsu(stationKaihouKanryouEnsyutsu->stationNo);
      break;
    default:
      break;
  }
  // The extension and the animal members: an interstitial from two stations up, always a save.
  if (BoardViews::takeBits(stationZouchikuKanryouEnsyutsu) & 1) {
    confirm();
    boardMusic();
    kanryouEnsyutsuClose(*stationZouchikuKanryouEnsyutsu, 2, true);
  }
  switch (BoardViews::firstBit(BoardViews::takeBits(animalGetKanryouEnsyutsu), {1, 2})) {
    case 1:
      confirm();
      boardMusic();
      kanryouEnsyutsuClose(*animalGetKanryouEnsyutsu, 2, true);
      break;
    case 2:
      confirm();
      if (SharePop* p = sharePop.get()) p->open_animalGetKanryouEnsyutsu(animalGetKanryouEnsyutsu->animalNo);
      break;
    default:
      break;
  }
  if (BoardViews::takeBits(animalRankUpKanryouEnsyutsu) & 1) {
    confirm();
    boardMusic();
    kanryouEnsyutsuClose(*animalRankUpKanryouEnsyutsu, 2, true);
  }
  // The treasure and the roulette save only with the interval passed; otherwise they close at once.
  for (KanryouEnsyutsu* pop : {static_cast<KanryouEnsyutsu*>(BoardViews::shown(takaraGetKanryouEnsyutsu)),
                               static_cast<KanryouEnsyutsu*>(BoardViews::shown(rouletteKanryouEnsyutsu))}) {
    // std::exchange reads the bits and zeroes them in one step, so a tap is handled once. Bits
    // other than 1 are dropped.
    if (!pop || !(std::exchange(pop->onButtonFlg, 0) & 1)) continue;
    confirm();
    boardMusic();
    // Stays empty for the treasure; kanryouEnsyutsuClose() tests it before calling. For the
    // roulette it closes the wheel after its presentation.
    std::function<void()> wheelClose;
    if (pop == rouletteKanryouEnsyutsu.get())
      wheelClose = [this] {
        if (RouletteEnsyutsu* r = rouletteEnsyutsu.get()) r->close();
      };
    kanryouEnsyutsuClose(*pop, 2, interIntervalPassed(), std::move(wheelClose));
  }
  for (KanryouEnsyutsu* pop : {static_cast<KanryouEnsyutsu*>(BoardViews::shown(rewardMasKanryouEnsyutsu)),
                               static_cast<KanryouEnsyutsu*>(BoardViews::shown(kansyasaiKanryouEnsyutsu))}) {
    if (!pop || !(std::exchange(pop->onButtonFlg, 0) & 1)) continue;
    confirm();
    boardMusic();
    // No interstitial and no delay here, whatever the interval.
    pop->close();
    st->dataSave();
  }
  if (BoardViews::takeBits(mokuhyouPresentKanryouEnsyutsu) & 1) {
    confirm();
    boardMusic();
    // Saved before the interval is looked at, so both paths below keep the result, unlike
    // kanryouEnsyutsuClose(), which saves on its delayed path only.
    st->dataSave();
    // Asked once and kept: interRequest() raises showInterOnceFlg, so asking again after it could
    // give another answer for the same tap.
    const bool passed = interIntervalPassed();
    if (passed && st->getStationKaihouNum() >= 2) interRequest();
    if (passed) {
      mokuhyouPresentKanryouEnsyutsu->buttonSetMouseEnable(false);
      engine::Ref<MokuhyouPresentKanryouEnsyutsu> ref = mokuhyouPresentKanryouEnsyutsu;
      delayedCall(0.5f, [ref] {
        if (MokuhyouPresentKanryouEnsyutsu* p = ref.get()) p->close();
      });
    } else {
      mokuhyouPresentKanryouEnsyutsu->close();
    }
  }
}

// The entries come straight from get() and can be null, so test each before use.
std::vector<KanryouEnsyutsu*> GameScene::kanryouEnsyutsus() const {
  return {stationKaihouKanryouEnsyutsu.get(), stationZouchikuKanryouEnsyutsu.get(), animalGetKanryouEnsyutsu.get(),
          animalRankUpKanryouEnsyutsu.get(),  mokuhyouPresentKanryouEnsyutsu.get(), rouletteKanryouEnsyutsu.get(),
          rewardMasKanryouEnsyutsu.get(),     kansyasaiKanryouEnsyutsu.get(),       takaraGetKanryouEnsyutsu.get()};
}
