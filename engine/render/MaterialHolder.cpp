#include "engine/render/MaterialHolder.h"

namespace engine {

namespace {

const Material& plainWhite() {
  static const Material white;
  return white;
}

}  // namespace

// A copy shares what the original draws: its own copy, else its shared material (made now if it
// was not yet, so that both go on sharing it).
MaterialHolder::MaterialHolder(const MaterialHolder& other)
    : Component(other),
      shared_(other.materials_.empty() || !other.materials_.front() ? other.sharedMaterial()
                                                                    : other.materials_.front()) {}

const std::shared_ptr<Material>& MaterialHolder::sharedMaterial() const {
  if (!shared_) shared_ = std::make_shared<Material>();
  return shared_;
}

void MaterialHolder::setSharedMaterial(std::shared_ptr<Material> material) {
  shared_ = material ? std::move(material) : std::make_shared<Material>();
  materials_.clear();
}

Material& MaterialHolder::material() {
  if (materials_.empty() || !materials_.front()) materials_.assign(1, std::make_shared<Material>(*sharedMaterial()));
  return *materials_.front();
}

const Material& MaterialHolder::drawnMaterial() const {
  if (!materials_.empty() && materials_.front()) return *materials_.front();
  return shared_ ? *shared_ : plainWhite();
}

}  // namespace engine
