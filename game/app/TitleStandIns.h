#pragma once

#include <map>
#include <string>

#include "app/Singleton.h"

namespace engine {
class SpriteAtlas;
}

/// STAND-IN, the one place the title scene reaches what is not built yet: the save store's values
/// ("loadOK", "bgmMute", "seMute", "tutorialFlg"), the player state's graphics quality with its
/// render scale, and the master data's footer atlas. When the save store lands, savedInt and hasKey
/// read MainEngine::so; when the player state lands, renderQuality and renderQualityUpdate become
/// StatusManager's; when the master data lands, the atlas calls become Pro's; then this class goes.
class TitleStandIns : public Singleton<TitleStandIns> {
  ENGINE_COMPONENT(TitleStandIns)

 public:
  static constexpr float RENDER_QUALITY_HIGH = 1.0f;
  static constexpr float RENDER_QUALITY_NORMAL = 0.8f;
  static constexpr float RENDER_QUALITY_LOW = 0.6f;

  /// The player state's graphics quality: 0 high, 1 normal, 2 low.
  int renderQuality = 0;
  /// The render scale set last.
  float renderScale = RENDER_QUALITY_HIGH;
  /// What savedInt and hasKey answer from until the save store lands (empty: no saved game).
  std::map<std::string, int> saved;

  /// A stored integer of the save store; false when the store is not open or lacks the key.
  bool savedInt(const std::string& key, int& value) const;
  /// True when the save store is open and holds the key.
  bool hasKey(const std::string& key) const;
  /// Sets the 3-D view's render scale from renderQuality (1.0, 0.8, 0.6; other values change nothing).
  void renderQualityUpdate();
  /// Loads the footer atlas "ui_sprite_atlas_main_footer" once.
  void spriteAtlasLoadTitleScene();
  /// The footer atlas of the current world, nullptr until loaded.
  static engine::SpriteAtlas* spriteAtlasResources_mainFooter();

 protected:
  void onCreate() override { keepOnlyInstance(); }
};
