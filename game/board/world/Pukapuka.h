#pragma once

#include "engine/core/Component.h"

/// A float of the seabed scenery: bobs along its local y by yPlus per frame (not scaled by frame
/// time) between yInit + yMin and yInit + yMax; it first sinks.
class Pukapuka : public engine::Component {
  ENGINE_COMPONENT(Pukapuka)

 public:
  /// Units per frame.
  float yPlus = 0.02f;
  float yMin = -1;
  float yMax = 1;
  /// True while rising.
  bool positionYPlusFlg = false;
  /// The local y when it first runs.
  float yInit = 0;

 protected:
  void onStart() override;
  void onUpdate() override;
};
