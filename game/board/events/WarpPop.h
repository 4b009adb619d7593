#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

namespace engine {
class Text;
}

/// Asks whether the airship should fly the train to a station. Bits: 1 background (`bg`), 2 yes
/// (`yesButton`), 4 back (`returnButton`).
class WarpPop : public BoardPop {
  ENGINE_COMPONENT(WarpPop)

 public:
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> yesButton;
  engine::Ref<engine::GameObject> returnButton;
  /// The station's name in the question.
  engine::Ref<engine::Text> stationNameText;
  /// The target station, 1 to 20.
  int32_t stationNo = 0;

  /// Opens the question for a station.
  void open(int32_t stationNoTemp) {
    stationNo = stationNoTemp;
    BoardPop::open();
  }
  /// Shows the view with the station's name.
  void init() override;
};
