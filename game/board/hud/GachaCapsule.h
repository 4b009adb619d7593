#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class GameScene;

/// The footer's flying capsule: it pops out of the capsule button, flies to the prize point while
/// spinning, opens its two halves and then has the footer show the prize. Positions are local to
/// the footer's capsule group; the flight and spin are per frame, not per second.
class GachaCapsule : public engine::Component {
  ENGINE_COMPONENT(GachaCapsule)

 public:
  /// The pop-out point and the prize point.
  static constexpr glm::vec2 START_POSITION{33, -50};
  static constexpr glm::vec2 END_POSITION{-60, -68};
  /// Degrees turned per frame while flying.
  static constexpr float SPIN_PER_FRAME = 18;
  /// Distance per frame at the start of the flight, and its growth per frame.
  static constexpr float SPEED_START = 2;
  static constexpr float SPEED_GROWTH = 1.05f;

  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::Image> capsuleTop, capsuleBottom;
  bool moveFlg = false;
  glm::vec2 startPosition{0}, endPosition{0}, chukanPosition{0};
  /// Distance left and the whole distance, in stage units; `speed` per frame.
  float dis = 0, disMax = 0, speed = 0;
  engine::SequenceHandle thisSequence;
  engine::SequenceHandle capsuleSequence;

  /// Shown at the pop-out point at scale 0; it grows to 1.8, settles at 1.43, then flies.
  void play();
  /// Shown and not flying.
  void init();
  /// The flight from where it stands to the prize point starts.
  void setPosition();
  /// One frame of the flight along the curve; on arrival the halves open, then the prize shows.
  void gotoTargetPosition();
  /// Stops the pop-out and the opening where they are.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override { _remove(); }

 private:
  engine::Transform* thisTransform = nullptr;
  void arrive();
};
