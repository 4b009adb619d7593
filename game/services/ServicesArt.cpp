/*
 * Finds a sprite by name in the "services" atlas, asking the asset manager for the atlas on each
 * call.
 */
#include "services/ServicesArt.h"

#include "engine/assets/AssetManager.h"
#include "engine/core/World.h"

const engine::Sprite* servicesArt(engine::World& world, const std::string& name) {
  engine::SpriteAtlas* atlas = world.module<engine::AssetManager>().loadAtlas("services");
  return atlas ? atlas->find(name) : nullptr;
}
