// The player state's 1-second tick, its save (encoding and one flush to a file-backed database with
// the store's durable settings) and the idle catch-up after 30 days away, on a late-game state:
// twenty stations open, every item, rail and goal entry set, a play log of 500 entries. Nothing
// leaves the machine: the outside hosts are a closed loopback port.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/MainEngine.h"
#include "app/MyUtil.h"
#include "data/MySQL.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace {

/// A booted player state in a world of its own on a temporary data directory.
struct LateGame {
  LateGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dorvalin-bench-XXXXXX").string();
    dir = mkdtemp(pattern.data()) ? pattern : std::string();
    engine::Log::setEnabled(false);
    world = std::make_unique<engine::World>();
    world->clock().setManual(engine::WallClock::ticksOf(2026, 12, 26, 9, 0, 0));
    engine::Platform& platform = world->module<engine::Platform>();
    platform.setDataDir(dir);
    platform.setSetting("domain", "127.0.0.1:1");
    platform.setSetting("attribution_domain", "127.0.0.1:1");
    platform.setSetting("full_screen_promotion", "off");
    platform.setSetting("video_key_url", "https://127.0.0.1:1/api_v1/get_kestrim.php");
    world->module<engine::AssetManager>();
    MainEngine::Instance();
    world->frame(1.0f / 60);
    state = StatusManager::Instance();
    for (int i = 0; i < 10 && !state->dataLoadCompleteFlg; ++i)
      world->frame(1.0f / 60);
    if (!state->dataLoadCompleteFlg) std::abort();
    fill();
  }
  ~LateGame() {
    world.reset();
    std::error_code error;
    std::filesystem::remove_all(dir, error);
  }

  void fill() {
    StatusManager& s = *state;
    for (std::size_t i = 1; i < s.items.size(); ++i)
      s.items[i] = static_cast<int32_t>(i % 4);
    for (std::size_t st = 1; st < s.stationLevels.size(); ++st) {
      s.stationLevels[st] = static_cast<int32_t>(100 + 37 * st);
      s.stationRanks[st] = 1 + static_cast<int32_t>(st % 5);
    }
    std::fill(s.railKaihouFlg.begin(), s.railKaihouFlg.end(), 1);
    std::fill(s.railItemGetFlg.begin(), s.railItemGetFlg.end(), 1);
    std::fill(s.mokuhyouTasseiJoukyous.begin(), s.mokuhyouTasseiJoukyous.end(), 123456);
    std::fill(s.mokuhyouTasseiStarNums.begin(), s.mokuhyouTasseiStarNums.end(), 7);
    for (int i = 0; i < 500; ++i)
      s.addLog("駅解放", std::to_string(i));
    s.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
    s.kayakuInterval = 900;
    s.gachaNum = 0;
    s.gachaInterval = 300;
    s.setTotalSpec();
    s.dataSave();
  }

  std::string dir;
  std::unique_ptr<engine::World> world;
  StatusManager* state = nullptr;
};

void BM_OneSecondTick(benchmark::State& bench) {
  LateGame game;
  for (auto _ : bench) {
    game.state->oneSecondUpdate();
    benchmark::DoNotOptimize(game.state->money);
  }
}
BENCHMARK(BM_OneSecondTick)->Unit(benchmark::kMicrosecond);

// As between two real saves, the second ticks change money, play time and timers. The frame's
// share: the commit on the writer thread is waited for outside the timing.
void BM_DataSave(benchmark::State& bench) {
  LateGame game;
  MySQL& so = *MainEngine::Instance()->so;
  for (auto _ : bench) {
    game.state->oneSecondUpdate();
    game.state->dataSave();
    bench.PauseTiming();
    if (!so.waitForFlushes().ok()) bench.SkipWithError("commit failed");
    bench.ResumeTiming();
  }
}
BENCHMARK(BM_DataSave)->Unit(benchmark::kMillisecond);

// The same to the end of the commit.
void BM_DataSaveCommitted(benchmark::State& bench) {
  LateGame game;
  MySQL& so = *MainEngine::Instance()->so;
  for (auto _ : bench) {
    game.state->oneSecondUpdate();
    game.state->dataSave();
    if (!so.waitForFlushes().ok()) bench.SkipWithError("commit failed");
  }
}
BENCHMARK(BM_DataSaveCommitted)->Unit(benchmark::kMillisecond);

// The stamps stay 30 days old: houchiEnd reads them and does not move them.
void BM_HouchiEndAfter30Days(benchmark::State& bench) {
  LateGame game;
  const int64_t monthAgo = MyUtil::GetMsec() - 30LL * 24 * 3600 * 1000;
  MySQL& so = *MainEngine::Instance()->so;
  so.data.insert_or_assign("deactiveTime_money", monthAgo);
  so.data.insert_or_assign("deactiveTime_other", monthAgo);
  for (auto _ : bench)
    benchmark::DoNotOptimize(game.state->houchiEnd());
}
BENCHMARK(BM_HouchiEndAfter30Days)->Unit(benchmark::kMicrosecond);

}  // namespace
