#pragma once

#include <memory>
#include <string>

#include "app/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Observable.h"
#include "engine/core/Routine.h"

class MainShori;
class MySQL;
class MyAttribution;
class UniWebAd;
namespace engine {
class AssetBundle;
}

/// The application object: compiled-in configuration and stage metrics, the main bundle, the save
/// store, the other managers and the ad slots; the one-time application start; pause and resume.
class MainEngine : public Singleton<MainEngine> {
  ENGINE_COMPONENT(MainEngine)

 public:
  /// Host of the promotion and advertising service (setting "domain").
  static std::string domain;
  static constexpr int appID = 174;
  static constexpr const char* appName = "Dorvalin";
  static constexpr const char* appPrefix = "dorvalin";
  static constexpr const char* version = "1.1.0";
  /// The word naming the client platform in the promotion host's queries.
  static constexpr const char* platformName = "desktop";
  static std::string push_app_id() { return std::string("qz-") + appPrefix; }
  static constexpr const char* TITLE_SCENE_NAME = "TitleScene";
  static constexpr float stageWidth = 640;
  static constexpr float stageHeight = 1120;
  static constexpr float REBOOT_MINUTE = 15;
  /// Screen metrics (pixels, stage units, pixels per stage unit), set by MainShori.
  static float screenHeight, screenWidth, displayHeight, displayWidth, stageScale, h_aspect, w_aspect;
  /// The main bundle "resources" of the current world's application object (nullptr before boot).
  static engine::AssetBundle* resources();
  static engine::AssetBundle* resources_zengamen();

  /// The test-build switch (the play log instead of the promotion wall, rewards without a video):
  /// false in the shipped game; a test world may set it on its application object.
  bool TEST_FLG = false;
  /// TEST_FLG of the current world's application object (false without one).
  static bool testBuild() {
    const MainEngine* engine = InstanceIfAny();
    return engine && engine->TEST_FLG;
  }
  engine::Observable<float> r_screenHeight{0};
  engine::Observable<float> r_screenWidth{0};
  std::unique_ptr<MainShori> mainShori;
  /// The save store.
  MySQL* so = nullptr;
  MyAttribution* attribution = nullptr;
  UniWebAd* ad600x500 = nullptr;
  UniWebAd* ad300x250 = nullptr;
  UniWebAd* ad_footer = nullptr;
  bool awaked = false;
  bool tavoPushIOSisStarted = false;
  std::string lastSceneName;
  /// -9999 at start, 1 while paused, 0 after a resume.
  int chudanFlag = -9999;
  bool tavoPushNow = false;
  engine::Event<> OnDeactiveHandler;
  engine::Event<> OnActiveHandler;

  MainEngine();
  ~MainEngine() override;
  MainEngine(const MainEngine&) = delete;

  /// The application start, run once by the start gate.
  void _start();
  /// The platform's pause notification (true: to the background).
  void OnApplicationPause(bool paused);
  void test(bool paused) { OnApplicationPause(paused); }

  /// The interstitial check installed on the scene controller.
  bool callSceneChange(const std::string& before, const std::string& next);
  bool callInterNow();
  void callInterStart(bool video, int kind);
  void callInterEnd(bool video, int kind);
  /// Saves the game state before an interstitial plays; errors are swallowed.
  void PreInterFunc(bool value);
  /// Repeats the ad set-up when the main bundle is not loaded (never after a normal boot).
  void rectanWallInit();
  /// Shows the promotion full-screen under the anchor.
  void callJishaZengamen(engine::GameObject* anchor);

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void setUpAdSlots();
  /// The house wall, the interstitial and the resume ads.
  void useHouseAds();
  void openSaveStore();
  engine::Routine screenSizeRoutine();
  engine::AssetBundle* resources_ = nullptr;
  engine::AssetBundle* resourcesZengamen_ = nullptr;
};
