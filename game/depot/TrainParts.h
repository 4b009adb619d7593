#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TrainPartsMark;

/// One look of a depot part: it can be tapped (bit 1 of onButtonFlg, by the world-object tap
/// rule), carries the point the camera looks at and, on the maintained look, the mark.
class TrainParts : public engine::Component {
  ENGINE_COMPONENT(TrainParts)

 public:
  engine::Ref<engine::GameObject> cameraPoint;
  engine::Ref<TrainPartsMark> trainPartsMark;
  int32_t onButtonFlg = 0;
  int32_t trainPartsButtonDownFlg = 0;
  int64_t downTime = 0;
  glm::vec2 downXY{0};
  /// The part number, 1 to 20.
  int32_t trainPartsNo = 0;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
};
