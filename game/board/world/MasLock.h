#pragma once

#include "board/world/Penguin.h"
#include "board/world/UnlockMas.h"
#include "engine/anim/NamedMethods.h"

namespace engine {
class ParticleSystem;
class TimelinePlayer;
}  // namespace engine

/// The marker of an obstacle gate: locked and opened looks, the door, the gate leaf and its two
/// guards, the halo of an opened gate, and the unlock timeline whose cues sound the guards' spears
/// and the door.
class MasLock : public UnlockMas, public engine::NamedMethods {
  ENGINE_COMPONENT(MasLock)

 public:
  engine::Ref<engine::GameObject> mas_lock;
  engine::Ref<engine::GameObject> unlock_mas;
  engine::Ref<engine::GameObject> door;
  engine::Ref<engine::GameObject> tobira;
  engine::Ref<engine::ParticleSystem> gokou;
  /// The two guard penguins beside the gate.
  engine::Ref<Penguin> penguinR;
  engine::Ref<Penguin> penguinL;
  engine::Ref<engine::TimelinePlayer> lockUnlockPlayableDirector;

  /// Plays the unlock timeline from its start.
  void lockUnlockStart();
  /// Sound cues of the timeline: the spears hit the ground, the door opens.
  void penguinYari();
  void monOpen();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
};
