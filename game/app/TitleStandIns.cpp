#include "app/TitleStandIns.h"

#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

bool TitleStandIns::savedInt(const std::string& key, int& value) const {
  auto it = saved.find(key);
  if (it == saved.end()) return false;
  value = it->second;
  return true;
}

bool TitleStandIns::hasKey(const std::string& key) const {
  return saved.count(key) > 0;
}

void TitleStandIns::renderQualityUpdate() {
  switch (renderQuality) {
    case 0:
      renderScale = RENDER_QUALITY_HIGH;
      break;
    case 1:
      renderScale = RENDER_QUALITY_NORMAL;
      break;
    case 2:
      renderScale = RENDER_QUALITY_LOW;
      break;
    default:
      return;
  }
  // Runs without a renderer (tests) keep the value only.
  if (auto* render = world().findModule<engine::RenderSystem>()) render->setWorldRenderScale(renderScale);
  engine::Log::info("renderScale：", renderScale);
}

void TitleStandIns::spriteAtlasLoadTitleScene() {
  world().module<engine::AssetManager>().loadAtlas("ui_sprite_atlas_main_footer");
}

engine::SpriteAtlas* TitleStandIns::spriteAtlasResources_mainFooter() {
  engine::World* world = engine::World::currentOrNull();
  if (!world) return nullptr;
  return world->module<engine::AssetManager>().atlas("ui_sprite_atlas_main_footer");
}
