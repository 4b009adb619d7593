/*
 * Drives the tutorial frame by frame and moves it on when the player taps. Each chapter keeps an
 * integer state: its own update function runs the steps, and `next` adds one when the state is
 * listed as waiting for a tap. Both paths test the same bits of `StatusManager::tutorialFlg`, so a
 * finished chapter gets neither frames nor taps. The scene reference that is set picks the board
 * or the depot chapters, the board being looked at first.
 */
#include "board/hud/Tutorial.h"

#include <initializer_list>

#include "app/SoundManager.h"
#include "board/hud/TutorialPop.h"
#include "board/scene/GameScene.h"
#include "board/world/Penguin.h"
#include "data/StatusManager.h"
#include "depot/SyaryoukichiScene.h"
#include "engine/ui/RectTransform.h"

namespace {

bool oneOf(int32_t state, std::initializer_list<int32_t> states) {
  for (int32_t s : states)
    if (s == state) return true;
  return false;
}

/// Plays the confirm sound and moves a chapter waiting at one of `tapStates` on by one.
bool tapAdvance(int32_t& state, std::initializer_list<int32_t> tapStates) {
  // `next` does not disarm the popup, so this list is what stops a double tap: the first takes the
  // opening from 13 to 14, and 14 is not listed, so the second does nothing and makes no sound.
  if (!oneOf(state, tapStates)) return false;
  if (SoundManager* sound = SoundManager::Instance()) sound->playSE("ボタン決定音_プニッ");
  ++state;
  return true;
}

}  // namespace

void Tutorial::tutorialUpdate() {
  if (GameScene* board = gameScene.get()) {
    if (!board->dataInitCompleteFlg) return;
    // The return keeps the other chapters out of the shared popup while the opening runs; they get
    // their first frame after the one that sets its bit.
    if (!hasBit(StatusManager::TUTORIAL_OPENING_END)) {
      tutorialOpeningUpdate();
      return;
    }
    if (!hasBit(StatusManager::TUTORIAL_ANIMAL_END)) tutorialAnimalUpdate();
    if (!hasBit(StatusManager::TUTORIAL_STATION_KAIHOU_END)) tutorialStationKaihouUpdate();
    if (!hasBit(StatusManager::TUTORIAL_STATION_LIST_END)) tutorialStationListUpdate();
    if (!hasBit(StatusManager::TUTORIAL_TRAIN_CUSTOM_END)) tutorialTrainCustomUpdate();
    return;
  }
  const SyaryoukichiScene* depot = syaryoukichiScene.get();
  if (depot && depot->dataInitCompleteFlg && !hasBit(StatusManager::TUTORIAL_SYARYOUKICHI_END))
    tutorialSyaryoukichiUpdate();
}

void Tutorial::next() {
  const TutorialPop* p = pop();
  // A tap that comes before `nextOK` is armed is dropped, not kept for later.
  if (!p || !p->isShown() || !p->getNextOK()) return;
  if (gameScene) {
    if (!hasBit(StatusManager::TUTORIAL_OPENING_END)) {
      tapAdvance(tutorialOpeningEvent, {3, 5, 7, 9, 11, 13, 17, 19, 21, 28, 30, 32, 34, 37, 39});
      return;
    }
    // Chapters waiting together all move on with this one tap, each with its sound.
    if (!hasBit(StatusManager::TUTORIAL_ANIMAL_END)) tapAdvance(tutorialAnimalEvent, {2, 4, 6, 8});
    if (!hasBit(StatusManager::TUTORIAL_STATION_KAIHOU_END))
      tapAdvance(tutorialStationKaihouEvent, {2, 4, 6, 8, 10});
    if (!hasBit(StatusManager::TUTORIAL_STATION_LIST_END)) tapAdvance(tutorialStationListEvent, {2, 4, 6});
    if (!hasBit(StatusManager::TUTORIAL_TRAIN_CUSTOM_END)) tapAdvance(tutorialTrainCustomEvent, {2, 4, 6, 8});
    return;
  }
  if (syaryoukichiScene && !hasBit(StatusManager::TUTORIAL_SYARYOUKICHI_END))
    tapAdvance(tutorialSyaryoukichiEvent, {1, 3, 5, 7});
}

TutorialPop* Tutorial::pop() const {
  if (const GameScene* board = gameScene.get()) return board->tutorialPop.get();
  if (const SyaryoukichiScene* depot = syaryoukichiScene.get()) return depot->tutorialPop.get();
  return nullptr;
}

// Does nothing when the scene has no popup; a popup without a frame still opens, just unplaced.
void Tutorial::popAt(float y) const {
  TutorialPop* p = pop();
  if (!p) return;
  p->open();
  if (engine::GameObject* frame = p->waku.get())
    if (engine::RectTransform* rect = frame->rectTransform()) rect->setAnchoredPosition({0, y});
}

void Tutorial::chapterEnd(int32_t bit) {
  // Or-ed in, so the bits of the other chapters stay set.
  if (StatusManager* st = StatusManager::Instance()) st->tutorialFlg |= bit;
}

// Without a game state each bit reads as not set.
bool Tutorial::hasBit(int32_t bit) {
  const StatusManager* st = StatusManager::Instance();
  return st && (st->tutorialFlg & bit) != 0;
}

void Tutorial::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(syaryoukichiScene);
  map.remap(tutorialPenguin);
}
