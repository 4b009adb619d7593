/*
 * Enrols a walkable with the world's Navigation module while it is enabled, which is how bakes
 * find its triangles.
 */
#include "engine/nav/NavWalkable.h"

#include "engine/core/World.h"
#include "engine/nav/Navigation.h"

namespace engine {

NavWalkable::NavWalkable(const NavWalkable& other)
    : Component(other), geometry_(other.geometry_), surfaceMask_(other.surfaceMask_) {}

void NavWalkable::onEnable() {
  world().module<Navigation>().addWalkable(this);
}

void NavWalkable::onDisable() {
  // Looked up without assuming the module exists; without one there is nothing to leave.
  if (auto* nav = world().findModule<Navigation>()) nav->removeWalkable(this);
}

}  // namespace engine
