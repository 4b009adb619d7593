/*
 * Turns the screen's pixel size into stage metrics, and handles sound around a pause and the
 * return to the title. The metrics go both to MainEngine's static fields and to the UI system, so
 * checkScreenSize must run after every size change.
 */
#include "app/MainShori.h"

#include <cmath>

#include "app/MainEngine.h"
#include "app/SceneController.h"
#include "app/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"
#include "services/AdManager.h"
#include "services/VideoRewards.h"

using engine::Log;

std::string MainShori::httpErrorString;

MainShori::MainShori(MainEngine* owner) : main(owner) {
  VideoRewards::Instance();
  // Called directly because the observables still hold 0 here; their polling starts only in
  // MainEngine::onStart.
  checkScreenSize();
  Log::info("画面の自動回転：縦のみ");
  main->r_screenHeight.changed.add([this](const float&) { checkScreenSize(); }, main->life());
  main->r_screenWidth.changed.add([this](const float&) { checkScreenSize(); }, main->life());
}

void MainShori::checkScreenSize() {
  engine::World& world = main->world();
  const float h = static_cast<float>(world.screen().height);
  const float w = static_cast<float>(world.screen().width);
  MainEngine::screenHeight = h;
  MainEngine::screenWidth = w;
  const float a = h / w;
  // The stage is at least 640 by 1120 and grows along one axis. A 1080x2400 screen has a = 2.22,
  // so the scale is 1080 / 640 = 1.6875 and the height becomes 1422. A 1200x1600 screen has a =
  // 1.33, so the scale is 1600 / 1120 = 1.43 and the width becomes 840.
  if (a >= 1.75f) {
    MainEngine::stageScale = MainEngine::screenWidth / 640.0f;
    MainEngine::displayWidth = 640;
    MainEngine::displayHeight = a * 1120.0f / 1.75f;
  } else {
    MainEngine::stageScale = MainEngine::screenHeight / 1120.0f;
    MainEngine::displayHeight = 1120;
    MainEngine::displayWidth = 1120.0f / a;
  }
  // Halves go to the even neighbour.
  MainEngine::displayHeight = std::nearbyint(MainEngine::displayHeight);
  MainEngine::displayWidth = std::nearbyint(MainEngine::displayWidth);
  Log::info("screen ", w, "x", h, " display ", MainEngine::displayWidth, "x", MainEngine::displayHeight,
            " stageScale ", MainEngine::stageScale, " h_aspect ", MainEngine::h_aspect, " w_aspect ",
            MainEngine::w_aspect);
  Log::info("★DIFF＿HEIGHT：", (MainEngine::displayHeight - 1120.0f) * 0.5f);
  engine::StageMetrics m;
  m.displayWidth = MainEngine::displayWidth;
  m.displayHeight = MainEngine::displayHeight;
  m.scale = MainEngine::stageScale;
  world.module<engine::UiSystem>().setStage(m);
}

void MainShori::onDeactive() {
  VideoRewards* video = VideoRewards::Instance();
  // While an interstitial or reward ad plays, the sound is left as it is; onActive applies the
  // same test.
  if (video->isInterAdPlaying || video->isRewardAdPlaying) return;
  SoundManager::Instance()->chudan();
}

void MainShori::onActive() {
  VideoRewards* video = VideoRewards::Instance();
  if (video->isInterAdPlaying || video->isRewardAdPlaying) return;
  SoundManager::Instance()->fukki();
}

void MainShori::onReboot() {
  SoundManager* sound = SoundManager::Instance();
  // Music and effects stop before the scene change, so none carry over into the title.
  sound->stopBGM();
  sound->stopSEAll();
  AdManager::Instance()->onReboot();
  SceneController::Instance()->toScene(MainEngine::TITLE_SCENE_NAME);
}

bool ProvisioningDetector::checkProvisioningIsProduction() {
  Log::info("ProvisioningDetector.checkProvisioningIsProduction()");
  return false;
}
