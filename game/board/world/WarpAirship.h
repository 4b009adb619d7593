#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
}

/// The airship of the airship warp: it lifts the train, and once the train is set down it puffs
/// its landing cloud, waits a second and rises slowly out of sight.
class WarpAirship : public engine::Component {
  ENGINE_COMPONENT(WarpAirship)

 public:
  engine::Ref<engine::ParticleSystem> secchiParticle;
  engine::SequenceHandle thisSequence;

  /// The set-down: the cloud, then after 1 s the rise to local y 300 over 60 s, then hidden.
  void secchi();
  /// Stops the rise where it is.
  void _remove();

 protected:
  void onDestroy() override { _remove(); }
};

/// Builds the hidden airship under `parent`.
WarpAirship* buildWarpAirship(engine::GameObject* parent);
