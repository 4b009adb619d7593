/*
 * Keeps the world's WorldRenderer informed of which lights are enabled; on disable, a world
 * without that module is simply passed over.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

glm::vec3 Light::direction() const {
  return glm::normalize(transform().forward());
}

void Light::onEnable() {
  world().module<WorldRenderer>().add(this);
}

void Light::onDisable() {
  if (auto* r = world().findModule<WorldRenderer>()) r->remove(this);
}

}  // namespace engine
