#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
struct Material;
class MeshRenderer;
}  // namespace engine

/// The floating label over a collected heart or screw: it faces the camera from above, rises 5
/// over 0.5 s, stays 1 s and hides. Its look tells the amount: `material10` normally, `material15`
/// while the heart-and-screw skill runs.
class HeartNejiTap : public engine::Component {
  ENGINE_COMPONENT(HeartNejiTap)

 public:
  std::shared_ptr<engine::Material> material10;
  std::shared_ptr<engine::Material> material15;
  /// The renderers that take the chosen material (set in the template).
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  engine::SequenceHandle thisSequence;

  /// Shows the label with the material of the moment.
  void init();
  /// init, then the rise from the current height, a second's wait and the close.
  void open();
  /// Hides the label.
  void close();
  /// Stops the sequence where it is.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onUpdate() override;
  void onDestroy() override { _remove(); }
};
