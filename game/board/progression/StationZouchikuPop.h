#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The extension confirmation: the price of the step that reached the threshold and the income
/// before and after the next rank; bit 1 background, 2 yes, 4 return (the return button is not
/// switched off while the popup closes).
class StationZouchikuPop : public BoardPop {
  ENGINE_COMPONENT(StationZouchikuPop)

 public:
  engine::Ref<engine::Image> bg, yesButton, returnButton, stationIcon;
  engine::Ref<engine::Text> stationZouchikuText, stationNameText, zouchikuPriceText1, zouchikuPriceText2,
      zouchikuPriceText3, specBeforeText1, specBeforeText2, specBeforeText3, specAfterText1, specAfterText2,
      specAfterText3;
  int32_t stationNo = 0;

  void open(int32_t stationNoTemp) {
    stationNo = stationNoTemp;
    BoardPop::open();
  }
  void init() override;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
};
