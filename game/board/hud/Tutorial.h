#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class GameScene;
class Penguin;
class SyaryoukichiScene;
class TutorialPop;

/// The tutorial: six chapters, each a small step machine that speaks through the scene's tutorial
/// popup, points its finger, moves the board camera and waits for a tap or for a point of the game.
/// A chapter ends by setting its bit in `StatusManager::tutorialFlg`, so it runs once per game. The
/// same component serves the board (`gameScene` set: the opening, then the sea-animal, station
/// unlock, station list and train customise chapters) and the depot (`syaryoukichiScene` set: the
/// depot chapter). The scenes keep it active exactly while some bit is missing. States live in
/// memory only: a chapter left half way starts again at its next trigger.
///
/// Timers are frame-time seconds; the waits of the animal and unlock chapters count only in frames
/// in which the awaited board state holds. The opening's zoom moves a fixed 0.5 degrees per frame.
class Tutorial : public engine::Component {
  ENGINE_COMPONENT(Tutorial)

 public:
  /// The opening's zoom: field of view from 60 down to 2, 0.5 a frame (116 frames).
  static constexpr float OPENING_FIELD_OF_VIEW_START = 60;
  static constexpr float OPENING_FIELD_OF_VIEW_END = 2;
  static constexpr float OPENING_ZOOM_STEP = 0.5f;
  /// The square the opening shows last (station 2's), column and row of the board grid.
  static constexpr int32_t STATION2_MAS_X = 46;
  static constexpr int32_t STATION2_MAS_Y = 106;
  /// Frames of the board state the animal and unlock chapters wait for before they speak.
  static constexpr float CHAPTER_START_WAIT = 4;

  engine::Ref<GameScene> gameScene;
  engine::Ref<SyaryoukichiScene> syaryoukichiScene;
  /// The penguin the opening's camera closes in on.
  engine::Ref<Penguin> tutorialPenguin;

  int32_t tutorialOpeningEvent = 0;
  float tutorialOpeningEventKeikaTime = 0;
  int32_t tutorialAnimalEvent = 0;
  float tutorialAnimalEventKeikaTime = 0;
  int32_t tutorialStationKaihouEvent = 0;
  float tutorialStationKaihouEventKeikaTime = 0;
  int32_t tutorialStationListEvent = 0;
  float tutorialStationListEventKeikaTime = 0;
  int32_t tutorialTrainCustomEvent = 0;
  float tutorialTrainCustomEventKeikaTime = 0;
  int32_t tutorialSyaryoukichiEvent = 0;
  float tutorialSyaryoukichiEventKeikaTime = 0;
  /// The opening camera's current field of view, degrees.
  float fieldOfViewTemp = 0;

  /// One frame of the tutorial: the opening alone until its bit is set, then every board chapter
  /// still to run, in order; in the depot its chapter. Runs from the per-frame step.
  void tutorialUpdate();
  /// The player tapped the popup: every chapter waiting for a tap moves on, each with the confirm
  /// sound. Ignored until the popup's next mark has been up for 0.3 s.
  void next();
  int32_t getTutorialOpeningEvent() const { return tutorialOpeningEvent; }
  int32_t getTutorialAnimalEvent() const { return tutorialAnimalEvent; }
  int32_t getTutorialStationKaihouEvent() const { return tutorialStationKaihouEvent; }

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onUpdate() override { tutorialUpdate(); }

 private:
  /// The scene's tutorial popup, or nullptr.
  TutorialPop* pop() const;
  /// Opens the popup with its frame at local (0, y).
  void popAt(float y) const;
  /// Sets `bit` in the game state's tutorial bits.
  static void chapterEnd(int32_t bit);
  static bool hasBit(int32_t bit);

  // One frame of each chapter (TutorialOpening.cpp, TutorialChapters.cpp).
  void tutorialOpeningUpdate();
  void openingCameraStart();
  void openingZoomUpdate();
  void openingStation2Camera();
  void tutorialAnimalUpdate();
  void tutorialStationKaihouUpdate();
  void tutorialStationListUpdate();
  void tutorialTrainCustomUpdate();
  void tutorialSyaryoukichiUpdate();
};
