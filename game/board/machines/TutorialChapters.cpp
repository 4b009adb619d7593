// The tutorial's later chapters: the first befriended sea animal, the first station unlock, the
// station list, the first fitted train part (board) and the depot's first visit.
#include "board/hud/Tutorial.h"

#include "board/hud/Footer.h"
#include "board/hud/PartsToritsukePop.h"
#include "board/hud/TutorialPop.h"
#include "board/hud/UILayerController.h"
#include "board/progression/StationList.h"
#include "board/scene/BoardViews.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace {

// The small slack lets a sum that falls just short count as complete: 0.9995 passes for a wait of
// 1 second.
bool waited(float keikaTime, float seconds) { return keikaTime + 1e-3f >= seconds; }

/// Counts a chapter's start wait in frames where the awaited board state holds; true once it is over.
bool gatedWait(float& keikaTime, bool holds, float dt) {
  // The count pauses while the state does not hold; it is not reset, so separate stretches add up.
  if (!holds) return false;
  keikaTime += dt;
  return waited(keikaTime, Tutorial::CHAPTER_START_WAIT);
}

}  // namespace

// Odd states act and step on to an even one. The even ones have no case here, so the chapter rests
// there until something outside this method raises the state. The same pattern drives the next
// three chapters.
void Tutorial::tutorialAnimalUpdate() {
  TutorialPop* p = pop();
  int32_t& state = tutorialAnimalEvent;
  switch (state) {
    case 0: {
      if (gameScene->animalGetEvent != 3) break;
      const StatusManager* st = StatusManager::Instance();
      // Animal n is stored at ANIMAL_ITEM_INDEX_ADD + n, so this asks whether animal 2 is already
      // owned. If so, the chapter jumps to its end state without showing a text.
      const std::size_t owned = StatusManager::ANIMAL_ITEM_INDEX_ADD + 2;
      if (st && owned < st->items.size() && st->items[owned] >= 1) {
        state = 9;  // skipped
        tutorialAnimalEventKeikaTime = 0;
      } else if (gatedWait(tutorialAnimalEventKeikaTime, true, world().time().deltaTime)) {
        state = 1;
        tutorialAnimalEventKeikaTime = 0;
      }
      break;
    }
    case 1:
      popAt(-300);
      if (p) p->textVisible(25, true, false);
      ++state;
      break;
    case 3: case 5: case 7:
      // States 3, 5 and 7 show texts 26, 27 and 28, following on from text 25 in state 1.
      if (p) p->textVisible(25 + (state - 1) / 2, true, true);
      ++state;
      break;
    case 9:
      // Reached after the last text or straight from the skip, so the chapter counts as ended
      // either way.
      chapterEnd(StatusManager::TUTORIAL_ANIMAL_END);
      if (p) p->close(false);
      state = 0;
      tutorialAnimalEventKeikaTime = 0;
      break;
    default:
      break;
  }
}

void Tutorial::tutorialStationKaihouUpdate() {
  TutorialPop* p = pop();
  Footer* footer = gameScene->footer.get();
  int32_t& state = tutorialStationKaihouEvent;
  switch (state) {
    case 0: {
      // The chapter starts inside the unlock sequence, at its step 12, and the start wait counts
      // frames spent in that step.
      const bool unlocking = gameScene->stationKaihouEvent == 12;
      if (!unlocking) break;
      const StatusManager* st = StatusManager::Instance();
      // With three or more stations already unlocked the chapter is marked as done without its
      // texts.
      if (st && st->getStationKaihouNum() >= 3) {
        state = 11;  // skipped
        tutorialStationKaihouEventKeikaTime = 0;
      } else if (gatedWait(tutorialStationKaihouEventKeikaTime, true, world().time().deltaTime)) {
        state = 1;
        tutorialStationKaihouEventKeikaTime = 0;
      }
      break;
    }
    case 1:
      popAt(190);
      if (p) p->textVisible(33, true, false);
      if (footer) {
        // The footer is brought back so it can be seen and explained, with its buttons off so that
        // a tap cannot use them during the texts.
        footer->open();
        footer->buttonSetMouseEnable(false);
      }
      ++state;
      break;
    case 3: case 5: case 7:
      // States 3, 5 and 7 show texts 34, 35 and 36; text 37 has its own state because it also
      // brings in the finger.
      if (p) p->textVisible(33 + (state - 1) / 2, true, true);
      ++state;
      break;
    case 9:
      if (p) {
        p->textVisible(37, true, true);
        // The finger only points: the skill stays off and the next tap goes to the popup.
        if (footer)
          if (engine::Image* skill = footer->skillButtons[1].get()) p->yubiImageVisible(&skill->gameObject());
        if (footer) footer->buttonSetMouseEnable(false);
        // With the popup's full background active, it takes the tap in place of the button the
        // finger points at.
        if (engine::Image* catcher = p->bg.get()) catcher->gameObject().setActive(true);
      }
      ++state;
      break;
    case 11:
      chapterEnd(StatusManager::TUTORIAL_STATION_KAIHOU_END);
      if (p) {
        // The finger is hidden here for the normal path; after a skip it was not shown by this
        // chapter and the call changes nothing the player has seen.
        p->yubiImageInvisible(false);
        p->close(false);
      }
      state = 0;
      tutorialStationKaihouEventKeikaTime = 0;
      break;
    default:
      break;
  }
}

void Tutorial::tutorialStationListUpdate() {
  TutorialPop* p = pop();
  int32_t& state = tutorialStationListEvent;
  switch (state) {
    case 0: {
      const UILayerController* layer = gameScene->uiLayerController.get();
      // The open list is itself the trigger, so this chapter has no start wait and no skip test.
      if (layer && BoardViews::shown(layer->stationList)) {
        state = 1;
        tutorialStationListEventKeikaTime = 0;
      }
      break;
    }
    case 1:
      popAt(-30);
      if (p) p->textVisible(38, true, false);
      ++state;
      break;
    case 3: case 5:
      // State 3 shows text 39 and state 5 text 40.
      if (p) p->textVisible(38 + (state - 1) / 2, true, true);
      ++state;
      break;
    case 7:
      chapterEnd(StatusManager::TUTORIAL_STATION_LIST_END);
      if (p) p->close(false);
      state = 0;
      tutorialStationListEventKeikaTime = 0;
      break;
    default:
      break;
  }
}

void Tutorial::tutorialTrainCustomUpdate() {
  TutorialPop* p = pop();
  int32_t& state = tutorialTrainCustomEvent;
  switch (state) {
    case 0:
      // The part popup has to be seen open here and closed in state 1. A single test for closed
      // would already pass before the popup had appeared.
      if (BoardViews::shown(gameScene->partsToritsukePop)) {
        state = 1;
        tutorialTrainCustomEventKeikaTime = 0;
      }
      break;
    case 1:
      if (BoardViews::shown(gameScene->partsToritsukePop)) break;
      popAt(-300);
      if (p) p->textVisible(42, true, false);
      ++state;
      break;
    case 3: case 5: case 7:
      // States 3, 5 and 7 show texts 43, 44 and 45.
      if (p) p->textVisible(42 + (state - 1) / 2, true, true);
      ++state;
      break;
    case 9:
      chapterEnd(StatusManager::TUTORIAL_TRAIN_CUSTOM_END);
      if (p) p->close(false);
      state = 0;
      tutorialTrainCustomEventKeikaTime = 0;
      break;
    default:
      break;
  }
}

// State 0 shows the first text at once, so here the even states act and the odd ones rest. The end
// state goes back to 0, and a further call would begin the chapter again, so the caller has to
// stop calling once chapterEnd has run.
void Tutorial::tutorialSyaryoukichiUpdate() {
  TutorialPop* p = pop();
  int32_t& state = tutorialSyaryoukichiEvent;
  switch (state) {
    case 0:
      popAt(-300);
      if (p) p->textVisible(29, true, false);
      tutorialSyaryoukichiEventKeikaTime = 0;
      ++state;
      break;
    case 2: case 4: case 6:
      // States 2, 4 and 6 show texts 30, 31 and 32.
      if (p) p->textVisible(29 + state / 2, true, true);
      ++state;
      break;
    case 8:
      chapterEnd(StatusManager::TUTORIAL_SYARYOUKICHI_END);
      if (p) p->close(false);
      state = 0;
      tutorialSyaryoukichiEventKeikaTime = 0;
      break;
    default:
      break;
  }
}
