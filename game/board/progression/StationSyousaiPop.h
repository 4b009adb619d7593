#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "board/events/BoardPop.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The station detail popup, laid out by the station's state: bit 1 background, 2 return,
/// 4 level-up (press rule and hold-to-repeat), 8 build, 0x10 step selector, 0x20 warp. The
/// background, the selector and the warp button stay live while the popup closes.
class StationSyousaiPop : public BoardPop {
  ENGINE_COMPONENT(StationSyousaiPop)

 public:
  using Img = engine::Ref<engine::Image>;
  using Txt = engine::Ref<engine::Text>;

  engine::Ref<engine::GameObject> kaihou;
  engine::Ref<engine::GameObject> kaihouJoukenTassei;
  engine::Ref<engine::GameObject> mikaihou;
  Img bg;
  Img returnButton;
  Img stationImageWaku;
  Img stationImage;
  Img penguinImage;
  Img stationLvupx10SelectButton;
  Img warpButton;
  Img stationNoImage;
  Txt stationNameText;
  Txt penguinNameText;
  Txt stationNoText;
  Img expBar;
  Img zouchikuButton;
  Img stationLvupx10SelectImage;
  std::vector<Img> stars;
  std::vector<Img> lvupAnimationImages;
  Txt zouchikuPriceText1, zouchikuPriceText2, zouchikuPriceText3;
  Txt kaihouSpecText1, kaihouSpecText2, kaihouSpecText3;
  Txt lvText;
  Txt nextRankLevelText2, nextRankLevelText3;
  Img kaihouButton;
  Txt kaihouPriceText1, kaihouPriceText2, kaihouPriceText3;
  Txt specText1, specText2, specText3;
  Txt mikaihouPriceText1, mikaihouPriceText2, mikaihouPriceText3;
  int32_t stationNo = 0;
  int32_t zouchikuButtonDownFlg = 0;
  int64_t downTime = 0;
  int64_t downKeizokuTime = 0;
  int32_t downKeizokuFlg = 0;
  glm::vec2 downXY{0, 0};
  int32_t lvupAnimationFrame = 0;
  bool lvupAnimationRoutineRunning = false;
  engine::SequenceHandle zouchikuButtonSequence;

  /// Opens on a station.
  void open(int32_t stationNoTemp) {
    stationNo = stationNoTemp;
    BoardPop::open();
  }
  /// Fills the popup for `stationNo` (also after a level-up and a step change).
  void init() override;
  /// The level-up and build buttons' pictures and state by price and money.
  void buttonUpdate();
  /// Switches the return, level-up and build buttons.
  void buttonSetMouseEnable(bool enable) override;
  /// The level-up flash and a bounce of the level-up button to 0.8, then 0.9.
  void lvupAnimationStart();
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;
  /// A hidden popup drops its press: a hold never resumes when it opens again.
  void onDisable() override { zouchikuButtonDownFlg = 0; }
  void onDestroy() override { _remove(); }
};
