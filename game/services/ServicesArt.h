#pragma once

#include <string>

namespace engine {
class World;
struct Sprite;
}  // namespace engine

/// A sprite of the services' atlas by name (nullptr when the atlas or the sprite is missing).
const engine::Sprite* servicesArt(engine::World& world, const std::string& name);
