#pragma once

#include "engine/core/Component.h"

/// A pendulum of the seabed scenery: swings about one local axis between +xyzMax and -xyzMax
/// degrees, fastest in the middle and slowing towards the ends, by a step per frame (not scaled by
/// frame time). It starts by swinging towards negative angles.
class Furiko : public engine::Component {
  ENGINE_COMPONENT(Furiko)

 public:
  /// The axis: 0 x, 1 y, any other z.
  int xyzFlg = 0;
  /// The step at the centre, degrees per frame.
  float xyzPlusMax = 5;
  /// The negative end as an angle in [0, 360): 360 - xyzMax, set when it first runs.
  float xyzMin = 0;
  /// The positive end, degrees.
  float xyzMax = 70;
  /// How far short of zero the step gets at the ends (1 / yureguai of the centre step is lost).
  float yureguai = 1.05f;
  /// True while swinging towards positive angles.
  bool rotationXYZPlusFlg = false;

 protected:
  void onStart() override;
  void onUpdate() override;
};
