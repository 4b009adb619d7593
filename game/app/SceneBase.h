#pragma once

#include <functional>

#include "app/SceneTemplate.h"
#include "engine/core/Routine.h"

class StatusManager;

/// Base of the play scenes: the game state, the start-up routine and the 0.1-second and 1-second
/// ticks (which run only once the start-up routine has put the scene's data in place).
class SceneBase : public SceneTemplate {
 public:
  StatusManager* statusManager = nullptr;
  bool dataInitCompleteFlg = false;
  bool firstUpdateCompleteFlg = false;
  /// 0.1-second ticks since the last 1-second tick, 0 to 9.
  int zeroOneSecondCount = 0;

  void _start() override;
  /// Stops every running tween at once, without completing them.
  void _remove() override;

  /// The scene's start-up; the base waits one frame.
  virtual engine::Routine dataInit();
  /// The start that follows the start-up routine's build: the ticks, in the base. Runs in
  /// _start(), or in the frame the build is done when it spreads over frames (building()).
  virtual void startPlay();
  /// The tick routine: every 0.1 s, one tick while the data are in place.
  virtual engine::Routine playTimeInc();
  /// One 0.1-second tick, followed by the 1-second tick every tenth time.
  virtual void zeroOneSecond();
  virtual void zeroOneSecondUpdate() {}
  virtual void oneSecondUpdate() {}
  /// Saves the game state just before an interstitial plays.
  virtual void preInterSave();

 protected:
  /// A play scene's music: its two sound bundles, the music, and an effect looped under it (or none).
  struct SceneMusic {
    const char* bgmBundle;
    const char* seBundle;
    const char* bgm;
    const char* loopSE = nullptr;
  };
  /// The start of a play scene (board, depot, minigame) named `sceneName`: unless it follows
  /// itself (a reload), its music starts once its bundles have loaded and the sprite atlas loads;
  /// then the ads' pause-return and idle display come on and the footer banner starts.
  void playSceneStart(const char* sceneName, const SceneMusic& music);
  /// A start-up routine that calls `build` each frame, from the first one with the game state
  /// loaded, until the scene sets `dataInitCompleteFlg`.
  engine::Routine buildOnceLoaded(std::function<void()> build);

  void onCreate() override;
  void onDestroy() override;

 private:
  engine::Routine playMusic(SceneMusic music);
  engine::Routine startPlayAfterBuild();
};
