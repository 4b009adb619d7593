#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// A befriended sea animal swimming its loop on the board: one quadratic curve per leg, from where
/// it stands to the leg's end point round the leg's control point, a constant distance per frame,
/// facing its way. A tap on it (the board's tap rule) sets bit 1 of `onButtonFlg`. The species
/// (AnimalSpecies.h) only set their speed.
class Animal : public engine::Component {
  ENGINE_COMPONENT(Animal)

 public:
  /// The end point and the control point of each leg, in order (the same count each).
  std::vector<engine::Ref<engine::GameObject>> endPoints;
  std::vector<engine::Ref<engine::GameObject>> chukanPoints;
  /// The leg under way.
  int32_t targetPointNo = 0;
  /// 1 the animal was tapped.
  int32_t onButtonFlg = 0;
  /// 1 while a press that may become a tap is held; its wall-clock ticks (100 ns) and position.
  int32_t animalButtonDownFlg = 0;
  int64_t downTime = 0;
  glm::vec2 downXY{0};
  bool moveFlg = false;
  glm::vec3 startPosition{0};
  glm::vec3 endPosition{0};
  glm::vec3 chukanPosition{0};
  /// Distance still to travel on the leg, and the leg's straight length.
  float dis = 0;
  float disMax = 0;
  /// World units per frame, whatever the frame's length.
  float moveSpeed = 0.2f;

  static constexpr float DEFAULT_MOVE_SPEED = 0.2f;

  /// Starts the next leg of the loop.
  void nextTargetPoint();
  /// Swims on, or freezes where it is.
  void moveStart() { moveFlg = true; }
  void moveStop() { moveFlg = false; }
  /// The next leg will be the first.
  void targetPointNoReset() { targetPointNo = 0; }
  /// One frame of travel.
  virtual void gotoTargetPosition();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override { moveSpeed = DEFAULT_MOVE_SPEED; }
  void onStart() override;
  void onUpdate() override;
  /// Advances the leg by one frame's distance and moves along it; true when the leg is over.
  bool legStep();
};
