#pragma once

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

/// A bubble of the seabed scenery: faces the viewer, its rotation the look rotation of the main
/// camera's forward direction every frame.
class Bubble : public engine::Component {
  ENGINE_COMPONENT(Bubble)

 public:
  /// The main camera, taken when the bubble first runs (and again if it goes).
  engine::Ref<engine::Camera> mainCamera;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;
};
