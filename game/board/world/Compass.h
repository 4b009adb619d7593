#pragma once

#include "engine/core/Component.h"

class GameScene;

/// A compass needle: its world angle about z follows the board camera's world heading (its angle
/// about y) every frame.
class Compass : public engine::Component {
  ENGINE_COMPONENT(Compass)

 public:
  engine::Ref<GameScene> gameScene;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onUpdate() override;
};
