#pragma once

#include "engine/anim/NamedMethods.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class TimelinePlayer;
}

class GameScene;

/// The stage of a friendship raise: a penguin throws a heart to the animal standing at
/// `animalPoint`, and the heart bursts. Timeline signals: `heartNageru` (the throw) and
/// `heartHajikeru` (the burst). The board's rank-up machine places the animal and ends the stage.
class AnimalRankUp : public engine::Component, public engine::NamedMethods {
  ENGINE_COMPONENT(AnimalRankUp)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> animalPoint;
  engine::Ref<engine::GameObject> cameraPoint;
  engine::Ref<engine::GameObject> penguin;
  engine::Ref<engine::GameObject> heart;

  /// Shows the stage, puts the penguin at (0, 10.5, 0) and the heart at (-0.9, 1.35, -0.63), and
  /// plays the timeline from 0.
  void animalRankUpStart();
  void heartNageru();
  void heartHajikeru();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;

 private:
  engine::TimelinePlayer* player() const;
};
