#pragma once

#include "board/world/UnlockMas.h"

namespace engine {
class ParticleSystem;
}

/// The marker of an obstacle gate: locked and opened looks, the door, the gate leaf and its two
/// guards, and the halo of an opened gate.
class MasLock : public UnlockMas {
  ENGINE_COMPONENT(MasLock)

 public:
  engine::Ref<engine::GameObject> mas_lock;
  engine::Ref<engine::GameObject> unlock_mas;
  engine::Ref<engine::GameObject> door;
  engine::Ref<engine::GameObject> tobira;
  engine::Ref<engine::ParticleSystem> gokou;
  engine::Ref<engine::GameObject> penguinR;
  engine::Ref<engine::GameObject> penguinL;

  void remapRefs(const engine::CloneMap& map) override;
};
