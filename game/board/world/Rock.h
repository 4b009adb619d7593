#pragma once

#include "engine/core/Component.h"

namespace engine {
class BoxCollider;
}

class GameScene;

/// A rock of the seabed that the dice bounce off: its box collider is on only while the dice roll
/// and their squares are marked (`diceEvent` 4 or 5), so it never takes a tap meant for the board.
class Rock : public engine::Component {
  ENGINE_COMPONENT(Rock)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::BoxCollider> boxCollider;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onUpdate() override;
};
