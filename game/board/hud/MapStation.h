#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct MouseEvent;

/// A station's badge on the map: its number and name over the station's square, coloured by
/// whether the station is built, and tappable (bit 1 of `onButtonFlg`) by the map's tap rule.
class MapStation : public engine::Component {
  ENGINE_COMPONENT(MapStation)

 public:
  /// A picture shown only while the station is not built.
  engine::Ref<engine::Image> stationImage;
  /// The number plate, its sprite switched by state.
  engine::Ref<engine::Image> stationStar;
  engine::Ref<engine::Image> stationHitArea;
  engine::Ref<engine::Text> stationNameText;
  engine::Ref<engine::Text> stationNoText;
  /// The name's outline (the name text carries it).
  engine::Ref<engine::Text> stationNameTextOutline;
  /// Bit 1: badge tapped.
  int32_t onButtonFlg = 0;
  int32_t stationHitAreaDownFlg = 0;
  int64_t downTime = 0;
  glm::vec2 downXY{0};

  /// The look of an unbuilt (level < 1) or built station.
  void setLook(bool built);

 protected:
  void onStart() override;
};
