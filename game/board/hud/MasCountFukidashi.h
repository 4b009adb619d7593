#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "data/MapData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class GameScene;
struct MouseEvent;

/// The square info bubble of the map: what a tapped square is (a station with its building price
/// or its income, an obstacle gate with its two conditions, a sea-animal square, any other item
/// with its name and description) and how many squares it lies from the train. A built station's
/// bubble carries a warp button (bit 1 of `onButtonFlg`, by the map's tap rule).
class MasCountFukidashi : public engine::Component {
  ENGINE_COMPONENT(MasCountFukidashi)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::Image> stationNoImage;
  /// The frame around the amount.
  engine::Ref<engine::Image> kensetsuPriceWaku;
  engine::Ref<engine::Image> warpButton;
  /// Ticks of the gate's two conditions.
  engine::Ref<engine::Image> check1, check2;
  engine::Ref<engine::Text> stationNoText, stationNameText;
  /// The caption or description beside or instead of the amount.
  engine::Ref<engine::Text> kensetsuPriceWakuText;
  /// The amount (whole part, decimals, unit) and the label shown only with an income.
  engine::Ref<engine::Text> kensetsuPriceText1, kensetsuPriceText2, kensetsuPriceText3, kensetsuPriceText4;
  /// Squares from the train.
  engine::Ref<engine::Text> masCountFukidashiText;
  /// Bit 1: warp button tapped.
  int32_t onButtonFlg = 0;
  int32_t warpButtonDownFlg = 0;
  int64_t downTime = 0;
  glm::vec2 downXY{0};
  /// The cell shown (column, row).
  PlaceXY currentMapMasItemImageXY;
  engine::RectTransform* thisRectTransform = nullptr;
  /// The running pop-in.
  engine::SequenceHandle thisSequence;

  /// Fills the bubble for a cell, places it over the cell and pops it in.
  void open(PlaceXY cell);
  /// Stops the pop-in.
  void _remove();

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override { _remove(); }

 private:
  void fillStation(int32_t stationNo);
  void fillItem(int32_t itemNo);
  void fillAnimal();
  void fillOjama(int32_t itemNo);
  void showAmount(double amount);
};
