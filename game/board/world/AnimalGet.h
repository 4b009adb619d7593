#pragma once

#include "engine/anim/NamedMethods.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class MeshRenderer;
class TimelinePlayer;
}  // namespace engine

class GameScene;

/// The stage of a new animal: a container whose lid flies open and out of which the animal swims.
/// Its timeline opens the lid (`futaOpen`, a pop) and sparkles (`kirakira`); the board's animal-get
/// machine attaches the animal to `animalSwimPoint`, follows `cameraPoint` and ends the stage.
class AnimalGet : public engine::Component, public engine::NamedMethods {
  ENGINE_COMPONENT(AnimalGet)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> animalSwimPoint;
  engine::Ref<engine::GameObject> cameraPoint;
  /// The lid's renderer, hidden once the animal is out.
  engine::Ref<engine::MeshRenderer> futa;

  /// Shows the stage and the lid and plays the timeline from 0.
  void animalGetStart();
  void futaOpen();
  void kirakira();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;

 private:
  engine::TimelinePlayer* player() const;
};
