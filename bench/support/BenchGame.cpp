/*
 * Boots a game world in its own temporary data folder, runs it until the title scene has settled,
 * and then moves it onto the board. Frames advance only when a method here asks for them, in fixed
 * steps of 1/60 s, so a run does not follow real time. The constructor leaves the player state
 * loaded; enterBoard lets the caller change that state before the scene switch and then fills
 * `scene`, which widestView needs. Waits stop silently after 20 000 frames.
 */
#include "BenchGame.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/Boot.h"
#include "app/FadeManager.h"
#include "app/SceneController.h"
#include "board/camera/CameraViewer.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace {

GameScene* board() {
  // Null while another scene is current, which enterBoard's loop relies on during the switch.
  return dynamic_cast<GameScene*>(SceneController::Instance()->currentScene());
}

}  // namespace

BenchGame::BenchGame(Screen screen, int width, int height) {
  char pattern[] = "/tmp/dorvalin-bench-XXXXXX";
  dir_ = mkdtemp(pattern);
  engine::World& w = *world_;
  w.clock().setManual(engine::WallClock::realLocalTicks());
  w.module<engine::Platform>().setHeadless(true);
  w.module<engine::Platform>().setDataDir(dir_);
  // Nothing leaves the machine: the outside hosts are a closed loopback port.
  w.module<engine::Platform>().setSetting("domain", "127.0.0.1:1");
  w.module<engine::Platform>().setSetting("attribution_domain", "127.0.0.1:1");
  w.module<engine::Platform>().setSetting("full_screen_promotion", "off");
  w.module<engine::Platform>().setSetting("video_key_url", "https://127.0.0.1:1/api_v1/get_kestrim.php");
  w.module<engine::Input>();
  w.module<engine::UiSystem>();
  w.module<engine::AssetManager>();
  if (screen == Screen::Offscreen) {
    // The final 0 keeps a video driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    render_ = &w.module<engine::RenderSystem>();
    render_->open("bench", width, height, true);
  } else if (screen == Screen::Window && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))) {
    setenv("SDL_RENDER_VSYNC", "0", 1);  // SDL reads its hints from the environment too
    render_ = &w.module<engine::RenderSystem>();
    if (!render_->open("bench", width, height, false)) render_ = nullptr;
  }
  // Modules, data folder and settings are in place before the application's own start-up runs.
  RuntimeInitializeApplication(w);
  w.scenes().loadImmediately("PreTitleScene");
  SceneController* c = SceneController::Instance();
  runUntil([c] {
    return c->currentScene() && c->currentScene()->started() && c->checkStartUp >= 1 && !c->isSceneChanging &&
           !FadeManager::Instance()->isFading() && StatusManager::Instance()->dataLoadCompleteFlg;
  });
}

BenchGame::~BenchGame() {
  // The world goes first, so its teardown is over before the folder it uses is deleted.
  world_.reset();
  std::filesystem::remove_all(dir_);
}

void BenchGame::lateGame(StatusManager& st) {
  st.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
  st.ojamaKaihouLevel = 6;
  for (int32_t& f : st.railKaihouFlg)
    f = 1;
  // Entry 0 is skipped: stations are numbered from 1.
  for (std::size_t n = 1; n < st.stationLevels.size(); ++n) {
    st.stationLevels[n] = 900;
    st.stationRanks[n] = 5;
  }
  // Counts cycle through 2, 3, 1 as n runs 1, 2, 3.
  for (int n = 1; n <= 20; ++n)
    st.items[static_cast<std::size_t>(StatusManager::ANIMAL_ITEM_INDEX_ADD + n)] = 1 + n % 3;
}

void BenchGame::enterBoard(const std::function<void(StatusManager&)>& beforeBoard) {
  // An empty function, the default argument, leaves the loaded state as it is.
  if (beforeBoard) beforeBoard(*StatusManager::Instance());
  SceneController::Instance()->toScene("GameScene");
  using Clock = std::chrono::steady_clock;
  for (int i = 0; i < 20000; ++i) {
    if (board() && board()->firstUpdateCompleteFlg && !FadeManager::Instance()->isFading()) break;
    const auto t0 = Clock::now();
    world_->frame(1.0f / 60);
    // Never reset, so a second call keeps the longest frame of both.
    buildMs = std::max(buildMs, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  // Null when the board did not come up within the frame limit.
  scene = board();
}

void BenchGame::runUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 20000 && !done(); ++i)
    world_->frame(1.0f / 60);
}

void BenchGame::frame() {
  world_->update(1.0f / 60);
  world_->endFrame();
}

void BenchGame::widestView(float pitch, int settleFrames) {
  CameraViewer& rig = *scene->cameraViewer;
  rig.cameraViewChild->transform().setPosition({0, 0, 100});
  // A cut jumps straight to the view, with no blend for the settling frames to wait out.
  rig.startFollowView(rig.cameraViewChild.get(), false, CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_MAX,
                      engine::BlendStyle::Cut);
  rig.setViewFollowEulerAnglesX(pitch);
  for (int i = 0; i < settleFrames; ++i)
    world_->frame(1.0f / 60);
}
