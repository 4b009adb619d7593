#pragma once

#include "engine/core/Component.h"

/// Destroys the per-object material copies of a subtree's renderers when the subtree is torn down.
/// A root copies itself onto every renderer and particle object below it.
class AutoDestroyMaterials : public engine::Component {
  ENGINE_COMPONENT(AutoDestroyMaterials)

 public:
  /// True when made; false on the copies a root adds to its renderers' objects.
  bool IsRoot = true;

 protected:
  void onStart() override;
  void onDestroy() override;
};
