#pragma once

#include <functional>
#include <string>

#include "BoardFixture.h"
#include "board/hud/DiceUI.h"
#include "board/hud/Footer.h"
#include "board/world/Dice.h"
#include "engine/core/Log.h"

/// The board with helpers for throws: open the controls, press their buttons, run a throw until
/// its dice have been read.
class DiceFixture : public BoardFixture {
 public:
  explicit DiceFixture(const std::function<void(StatusManager&)>& beforeBoard = {})
      : BoardFixture(beforeBoard) {}

  StatusManager& st() { return *StatusManager::Instance(); }
  DiceUI& ui() { return *scene->diceUI; }

  /// The footer's dice button, then one frame.
  void openControls() {
    scene->footer->onButtonFlg |= 4;
    frame();
  }
  /// A button bit of the dice controls, then one frame.
  void press(int32_t bit) {
    ui().onButtonFlg |= bit;
    frame();
  }
  /// Runs frames until the throw's dice have been read (state 5); false after `maxFrames`.
  bool untilRead(int maxFrames = 20 * 60) {
    return h.until([this] { return scene->diceEvent >= 5; }, maxFrames);
  }
  /// Runs the throw out and leaves it, so that the next one can start.
  void endThrow() {
    h.until([this] { return scene->diceEvent == 0 || scene->diceEvent == 7; }, 600);
    if (scene->diceEvent == 7) {
      scene->removeDices();
      scene->stopDice();
    }
    seconds(0.6);
  }
  /// One single shot with gunpowder to spare; the faces read.
  std::vector<int32_t> singleShot() {
    st().kayaku = 10;
    openControls();
    press(1);
    untilRead();
    std::vector<int32_t> read = scene->diceResults;
    endThrow();
    return read;
  }

  /// How often a sound has been started.
  static int played(const std::string& clip) {
    int n = 0;
    for (const std::string& line : engine::Log::captured())
      n += line.find("audio play") != std::string::npos && line.find(clip) != std::string::npos;
    return n;
  }
};
