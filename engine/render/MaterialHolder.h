#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct Material;

/// Base of components that own per-object material copies (mesh renderers, particle systems).
class MaterialHolder : public Component {
 public:
  /// The material copies this component owns.
  virtual std::vector<std::shared_ptr<Material>>& materials() { return materials_; }
  /// Drops the copies at once.
  void releaseMaterials() { materials_.clear(); }

 protected:
  std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace engine
