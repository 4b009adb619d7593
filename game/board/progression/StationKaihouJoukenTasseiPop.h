#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The popup shown when a station's unlock condition is met: the station, its master, the income
/// after building and the build price; bit 1 yes (build now, disabled while unaffordable), bit 2 no.
class StationKaihouJoukenTasseiPop : public BoardPop {
  ENGINE_COMPONENT(StationKaihouJoukenTasseiPop)

 public:
  engine::Ref<engine::Image> yesButton, noButton, stationIcon, penguinIcon;
  engine::Ref<engine::Text> stationNameText, penguinNameText, specText1, specText2, specText3, priceText1,
      priceText2, priceText3;
  /// The station the popup is about.
  int32_t stationNo = 0;

  /// Opens on a station.
  void open(int32_t stationNoTemp) {
    stationNo = stationNoTemp;
    BoardPop::open();
  }
  void init() override;
  /// The yes button's picture and state by the build price and the money.
  void buttonUpdate();

  void remapRefs(const engine::CloneMap& map) override;
};

/// The build confirmation: the build price; bit 1 background, 2 yes, 4 return. Yes is always
/// enabled: the board checks the price.
class StationKaihouEnjoPop : public BoardPop {
  ENGINE_COMPONENT(StationKaihouEnjoPop)

 public:
  engine::Ref<engine::Image> bg, yesButton, returnButton;
  engine::Ref<engine::Text> priceText1, priceText2, priceText3;
  int32_t stationNo = 0;

  void open(int32_t stationNoTemp) {
    stationNo = stationNoTemp;
    BoardPop::open();
  }
  void init() override;

  void remapRefs(const engine::CloneMap& map) override;
};
