#pragma once

#include <functional>
#include <string>

#include "app/MyEventDispatcher.h"
#include "app/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/render/Bitmap.h"
#include "services/VideoRewards.h"

class MainEngine;
class SceneTemplate;
class InterAdScene;
namespace engine {
class Camera;
}

/// Kind of interstitial decided for a scene change.
enum class AdType { WEBVIEW = 1, MOVIE = 2 };

/// The only way between scenes: the start gate, the scene change under the fade with its two
/// interstitial paths, interstitials on demand, and pause and resume with the reboot after a long
/// absence.
class SceneController : public Singleton<SceneController> {
  ENGINE_COMPONENT(SceneController)

 public:
  /// Longest wait (seconds) for the interstitial scene to register before the change goes on.
  static constexpr float INTER_SCENE_REGISTER_TIMEOUT = 10;
  /// Longest wait (seconds) for the web-view interstitial to report its close.
  static constexpr float INTER_AD_CLOSE_TIMEOUT = 60;

  MainEngine* main = nullptr;
  int checkStartUp = 0;
  InterAdScene* interAdScene = nullptr;
  engine::Camera* sceneCamera = nullptr;
  std::function<bool(const std::string&, const std::string&)> checkFunc;
  bool playInterAd = false;
  AdType useAdType = AdType::WEBVIEW;
  bool interAdClosed = false;
  int frameCount = 0;
  float countTime = 0;
  float percent = 0.8f;
  bool isSceneChanging = false;
  engine::Color startUpColor{1, 1, 1, 1};
  int sceneChangeCnt = 0;
  int lastFrameCnt = 0;
  std::string nextScene;
  /// Raised with true just before an interstitial video plays.
  engine::Event<bool> onPreInterdHandler;
  bool isActive = true;
  /// Local wall clock (ms) of the last pause.
  long long deactiveTime = 0;
  /// Raised at every accepted scene change.
  engine::Event<> SceneChangeHandler;

  SceneTemplate* currentScene() const { return currentScene_.get(); }
  /// Registers (or clears) the live scene; logs and records the scene's camera.
  void setCurrentScene(SceneTemplate* scene);
  const std::string& beforeScene() const { return beforeScene_; }
  void setBeforeScene(std::string s) { beforeScene_ = std::move(s); }
  const std::string& targetScene() const { return targetScene_; }
  void setTargetScene(std::string s) { targetScene_ = std::move(s); }

  /// Changes to the named scene (refused while a change or a fade runs).
  void toScene(const std::string& next);
  /// Shows an interstitial at once, without a scene change.
  void ShowInterNow();
  bool isLoadComplete() const { return true; }
  int getLastInterChangeCnt() const { return sceneChangeCnt; }
  void setCallBack(std::function<bool(const std::string&, const std::string&)> f) {
    checkFunc = std::move(f);
  }
  void onSceneChangeCountReset();
  void onDeactiveHandler();
  void onActiveHandler();
  void OnCloseInterAd(const engine::Message& msg);
  void InterAdHandler(INTERAD_RESULT result);
  void InterAdClosedHandler() {}

  engine::Routine FOStartColor(float interval);
  engine::Routine loadingCheck();

 protected:
  void onCreate() override;
  void onUpdate() override;

 private:
  bool refuseWhileBusy();
  void decideInterstitial();
  void showWebViewFallback();
  engine::Ref<SceneTemplate> currentScene_;
  std::string beforeScene_;
  std::string targetScene_;
  MyEventDispatcher::ListenerId closeListener_ = 0;
  engine::Event<INTERAD_RESULT>::Id interAdSubscription_ = 0;
};
