#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

/// Base of components that own per-object material copies (mesh renderers, particle systems).
/// Each draws with a shared material unless it has made a copy of its own.
class MaterialHolder : public Component {
 public:
  MaterialHolder() = default;
  /// A copy draws what the original draws but owns no copy of its own yet.
  MaterialHolder(const MaterialHolder& other);

  /// The material copies this component owns.
  virtual std::vector<std::shared_ptr<Material>>& materials() { return materials_; }
  /// Drops the copies at once; the shared material is drawn again.
  void releaseMaterials() { materials_.clear(); }

  /// The material shared with other components (a plain white one of its own unless set, made
  /// when first asked for: until then the renderer draws a common plain white).
  const std::shared_ptr<Material>& sharedMaterial() const;
  /// Swaps the shared material (nullptr: a plain white one) and drops the own copy.
  void setSharedMaterial(std::shared_ptr<Material> material);
  /// This component's own copy of its material, made from the shared one on first use and kept in
  /// materials(); changing it changes this component only.
  Material& material();
  /// The material drawn: the own copy when there is one, else the shared one.
  const Material& drawnMaterial() const;

 protected:
  std::vector<std::shared_ptr<Material>> materials_;

 private:
  mutable std::shared_ptr<Material> shared_;  // null: plain white, not made yet
};

}  // namespace engine
