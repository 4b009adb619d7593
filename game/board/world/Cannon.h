#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class TimelinePlayer;
}

class GameScene;

/// The board's dice cannon: the turret `mawasu` turns with the camera while the player aims (the
/// camera rig's cannon state), and the muzzle `group085` gives the dice their launch point and
/// direction. Its timeline plays the firing.
class Cannon : public engine::Component {
  ENGINE_COMPONENT(Cannon)

 public:
  engine::Ref<GameScene> gameScene;
  /// The turret; dice fired from the cannon are parented to it by the board.
  engine::Ref<engine::GameObject> mawasu;
  /// The muzzle.
  engine::Ref<engine::GameObject> group085;
  /// The firing animation, taken from the same object when created.
  engine::Ref<engine::TimelinePlayer> playableDirector;

  /// Plays the firing sound and the firing animation from its start.
  void startCannon();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onUpdate() override;
};
