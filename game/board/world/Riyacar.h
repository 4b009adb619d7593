#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// The handcart two carpenters push to the site; its wheel turns 8 degrees a frame.
class Riyacar : public engine::Component {
  ENGINE_COMPONENT(Riyacar)

 public:
  /// The wheel (set in the template).
  engine::Ref<engine::GameObject> syarin;

  void remapRefs(const engine::CloneMap& map) override { map.remap(syarin); }

 protected:
  /// Per frame, whatever the frame's length.
  void onUpdate() override;
};
