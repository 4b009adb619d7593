/*
 * Builds a headless game world in a private directory and steps it frame by frame for scene tests.
 * The constructor fixes the clock, platform settings and modules before the optional boot loads
 * the first scene, so the boot already sees them. The log capture is shared by the whole process:
 * each new harness clears it, and the static log queries read whatever it holds now.
 */
#include "support/GameHarness.h"

#include <cstdlib>
#include <filesystem>

#include "app/Boot.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/nav/Navigation.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"
#include "support/Offline.h"

GameHarness::GameHarness(int w, int h, bool boot, const Settings& settings) {
  char pattern[] = "/tmp/dorvalin-test-XXXXXX";
  dataDir_ = mkdtemp(pattern);
  engine::Log::setCapture(true);
  engine::Log::clearCaptured();
  world_.screen() = {w, h};
  world_.clock().setManual(engine::WallClock::ticksOf(2026, 12, 26, 9, 0, 0));
  engine::Platform& platform = world_.module<engine::Platform>();
  platform.setHeadless(true);
  platform.setDataDir(dataDir_);
  testing_support::keepOffline(platform);
  // Applied after keepOffline, so a test's own host or promotion value replaces the default.
  for (const auto& [key, value] : settings)
    platform.setSetting(key, value);
  world_.module<engine::Input>();
  world_.module<engine::UiSystem>();
  world_.module<engine::AssetManager>();
  if (boot) {
    RuntimeInitializeApplication(world_);
    world_.scenes().loadImmediately("PreTitleScene");
  }
}

GameHarness::~GameHarness() {
  engine::Log::setCapture(false);
  // With an error code, remove_all reports a failed removal there and does not throw from the
  // destructor.
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

bool GameHarness::bakeOnWorker() {
  // A world without a navigation module counts as not baking.
  const engine::Navigation* nav = world_.findModule<engine::Navigation>();
  return nav && nav->bakesOnWorkers() > 0;
}

void GameHarness::frames(int n, float dt) {
  for (int i = 0; i < n; ++i)
    world_.frame(dt);
}

int GameHarness::logIndex(const std::string& text, int from) {
  const auto& log = engine::Log::captured();
  // A negative from is treated as 0; one past the end skips the loop and gives -1.
  for (std::size_t i = static_cast<std::size_t>(std::max(0, from)); i < log.size(); ++i)
    if (log[i].find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

int GameHarness::logCount(const std::string& text) {
  int n = 0;
  for (const auto& e : engine::Log::captured())
    if (e.find(text) != std::string::npos) ++n;
  return n;
}
