#pragma once

#include "app/Singleton.h"

/// STAND-IN for the player state's graphics quality, the one piece the title reaches that is not
/// built yet. When the player state lands, renderQuality and renderQualityUpdate become
/// StatusManager's (read from and saved to "renderQuality") and this class goes.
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

  /// Sets the 3-D view's render scale from renderQuality (1.0, 0.8, 0.6; other values change nothing).
  void renderQualityUpdate();

 protected:
  void onCreate() override { keepOnlyInstance(); }
};
