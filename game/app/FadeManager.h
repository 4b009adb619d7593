#pragma once

#include <memory>
#include <string>

#include "app/Singleton.h"
#include "engine/core/Routine.h"
#include "engine/render/Bitmap.h"

namespace engine {
struct SceneLoad;
}

/// Loads scenes behind the opaque "Loading" overlay: fade in, load, hold while the scene controller
/// asks, fade out. Scenes read isFading to ignore taps during a fade.
class FadeManager : public Singleton<FadeManager> {
  ENGINE_COMPONENT(FadeManager)

 public:
  /// Finds the manager, or creates it with its overlay (made from the "Loading" template).
  static FadeManager* Instance();

  bool DebugMode = false;
  /// Overlay opacity, 0 to 1.
  float fadeAlpha = 0;
  engine::Color fadeColor{0, 0, 0, 1};
  /// Hold the overlay while an interstitial is pending.
  bool waitInterFinishAd = false;
  /// Hold the overlay until the new scene has started.
  bool waitFadeOut = false;

  bool isFading() const { return isFading_; }
  bool isLoadComplete() const { return isLoadComplete_; }
  /// The overlay object (inactive except during a fade).
  static engine::GameObject* loading();

  /// Starts TransScene for the scene with this fade interval (seconds).
  void LoadScene(const std::string& scene, float interval);
  /// The same fade without a scene load.
  void LoadRoom(float interval);
  engine::Routine TransScene(std::string scene, float interval);
  engine::Routine roomFade(float interval);

 protected:
  void onCreate() override { keepOnlyInstance(); }
  void onLateUpdate() override;

 private:
  void showOverlay(bool on);
  /// Moves fadeAlpha from 0 to 1 (or 1 to 0) over the interval, a step a frame.
  engine::Routine fadeAlphaOver(float interval, bool toOpaque);
  bool isFading_ = false;
  bool isLoadComplete_ = false;
  std::shared_ptr<engine::SceneLoad> async_;
  engine::Ref<engine::GameObject> loading_;
};

/// A component type of the fade family whose own steps do nothing.
class Loading : public FadeManager {
  ENGINE_COMPONENT(Loading)

 protected:
  void onCreate() override {}
  void onLateUpdate() override {}
};
