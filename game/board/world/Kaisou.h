#pragma once

#include "engine/core/Component.h"

/// Seaweed of the seabed scenery: sways about its local z at a constant zPlus degrees per frame
/// (not scaled by frame time), turning back at +zMax and -zMax.
class Kaisou : public engine::Component {
  ENGINE_COMPONENT(Kaisou)

 public:
  /// Degrees per frame.
  float zPlus = 0.02f;
  /// The negative end as an angle in [0, 360): 360 - zMax, set when it first runs.
  float zMin = 0;
  /// The positive end, degrees.
  float zMax = 5;
  /// True while turning towards positive angles.
  bool rotationZPlusFlg = false;

 protected:
  void onStart() override;
  void onUpdate() override;
};
