#pragma once

#include "app/SceneBase.h"

/// The board scene, the hub of the game. Until the board itself is built it runs the player
/// state's part of it: the start-up once the state is loaded, the two ticks, the idle stamps when
/// the board is left or the app paused, and the idle-income check on the first frame and on resume.
class GameScene : public SceneBase {
  ENGINE_COMPONENT(GameScene)

 public:
  /// The idle income found by the last check, coins.
  double houchiMoney = 0;

  void _start() override;
  /// The app is back: the idle-income check (once the board runs).
  void _active() override;
  /// The app goes to the background: stamps the idle clocks and saves.
  void _deactive() override;
  /// The board is left: stamps the idle clocks and saves.
  void _remove() override;
  /// Waits for the player state, then lets pausing and leaving stamp the idle clocks, sets the
  /// render scale and the income, and starts the ticks.
  engine::Routine dataInit() override;
  void zeroOneSecondUpdate() override;
  void oneSecondUpdate() override;
  /// The idle-income check: nothing before the opening tutorial is over; otherwise the income of
  /// the absence (houchiMoney) and the timers caught up.
  void houchi();

 protected:
  void onUpdate() override;

 private:
  void tutorialOpeningEnd();
};

/// Registers the scene "GameScene".
void registerGameScene();
