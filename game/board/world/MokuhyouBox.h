#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class ParticleSystem;
}

class MokuhyouBoxFuta;

/// One present box of the goal reward stage: closed and without particles each time the stage is
/// shown; `presentOpen` swings its lid open with sparkles and a burst.
class MokuhyouBox : public engine::Component {
  ENGINE_COMPONENT(MokuhyouBox)

 public:
  enum class State : int32_t { Idle = 0, PresentOpen = 1 };

  engine::Ref<engine::ParticleSystem> kirakiraParticle;
  engine::Ref<engine::ParticleSystem> takaraOpenParticle;
  engine::Ref<MokuhyouBoxFuta> mokuhyouBoxFuta;
  State state = State::Idle;

  /// The lid's "PresentOpen" goes false, then true for PresentOpen.
  void setState(State next);
  /// The lid opens; the sparkles and then the burst are shown and played.
  void presentOpen();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override { setState(State::Idle); }
  /// Every showing of the stage starts closed, the particles hidden.
  void onEnable() override;
};
