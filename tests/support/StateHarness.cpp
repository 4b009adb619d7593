/*
 * Runs the game's application object and player state without loading a scene. The constructor
 * sets clock, data directory and offline hosts before it makes MainEngine, whose first frame opens
 * the store; store() and boot() rely on that order. The directory belongs to the caller and
 * outlives the harness, which lets a second one load what the first saved.
 */
#include "support/StateHarness.h"

#include <cassert>

#include "app/MainEngine.h"
#include "data/StatusManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"
#include "support/Offline.h"

StateHarness::StateHarness(const std::string& dataDir, long long clockTicks) {
  engine::Log::setCapture(true);
  engine::Log::clearCaptured();
  // A tick count of 0 stands for the default time.
  world_.clock().setManual(clockTicks ? clockTicks : engine::WallClock::ticksOf(2026, 12, 26, 9, 0, 0));
  engine::Platform& platform = world_.module<engine::Platform>();
  platform.setHeadless(true);
  platform.setDataDir(dataDir);
  testing_support::keepOffline(platform);
  world_.module<engine::Input>();
  world_.module<engine::UiSystem>();
  world_.module<engine::AssetManager>();
  MainEngine::Instance();
  frames(1);
  assert(MainEngine::Instance()->so && "the save store opens on the application's first frame");
}

StateHarness::~StateHarness() {
  engine::Log::setCapture(false);
}

MySQL& StateHarness::store() {
  return *MainEngine::Instance()->so;
}

StatusManager& StateHarness::boot() {
  StatusManager* state = StatusManager::Instance();
  // Stops as soon as the game is loaded, after at most 10 frames; a state already loaded runs
  // none.
  for (int i = 0; i < 10 && !state->dataLoadCompleteFlg; ++i)
    frames(1);
  assert(state->dataLoadCompleteFlg);
  return *state;
}

void StateHarness::frames(int n) {
  for (int i = 0; i < n; ++i)
    world_.frame(1.0f / 60);
}

void StateHarness::shiftClock(double seconds) {
  world_.clock().shift(seconds);
}
