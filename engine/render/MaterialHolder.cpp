#include "engine/render/MaterialHolder.h"

namespace engine {

MaterialHolder::MaterialHolder() : shared_(std::make_shared<Material>()) {}

MaterialHolder::MaterialHolder(const MaterialHolder& other)
    : Component(other),
      shared_(other.materials_.empty() || !other.materials_.front() ? other.shared_
                                                                    : other.materials_.front()) {}

void MaterialHolder::setSharedMaterial(std::shared_ptr<Material> material) {
  shared_ = material ? std::move(material) : std::make_shared<Material>();
  materials_.clear();
}

Material& MaterialHolder::material() {
  if (materials_.empty() || !materials_.front()) materials_.assign(1, std::make_shared<Material>(*shared_));
  return *materials_.front();
}

const Material& MaterialHolder::drawnMaterial() const {
  return materials_.empty() || !materials_.front() ? *shared_ : *materials_.front();
}

}  // namespace engine
