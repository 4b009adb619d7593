#pragma once

#include <cstdint>

#include "board/world/StationResidents.h"
#include "engine/tween/Tween.h"

/// Station 12, whose bicycle rides back and forth for as long as the station exists: 0.2 of its
/// own right direction a frame (whatever the frame's length) between local x 7 and -26, hopping
/// round at each end.
class Station12 : public StationResidents<12> {
  ENGINE_COMPONENT(Station12)

 public:
  /// Local y of the bicycle on the ground and at the top of its hop.
  static constexpr float BIKE_Y = 39.34f;
  static constexpr float BIKE_HOP_Y = 44.34f;

  engine::Ref<engine::GameObject> bike;
  /// 0 riding out, 1 turning back, 2 riding back, 3 turning out.
  int32_t bikeHoukou = 0;
  /// The running turn, or none.
  engine::SequenceHandle bikeSequence;

  /// The station's clean-up; a turn under way is finished at once, its phase change included, so
  /// the bicycle rides on.
  void _remove() override;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onUpdate() override;

 private:
  void bikeTurn(float yaw);
  /// The end of a turn: the next riding phase.
  void bikeTurnEnd();
};
