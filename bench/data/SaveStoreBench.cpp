// Save store flush and load on a file-backed database in the system's temporary folder, with the
// store's durable settings (write-ahead log, a full sync at every commit). flush() is timed to the
// end of its commit; the FlushInBackground cases time what the frame waits for (the changed rows
// handed to the writer thread), each commit waited for outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "data/MySqlLiteManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace {

/// A directory that is removed with its content.
struct BenchDir {
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dorvalin-bench-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~BenchDir() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  std::string path;
};

std::string commaText(int count, int seed) {
  std::string out;
  for (int i = 0; i < count; ++i)
    out += (i ? "," : "") + std::to_string((i * 7 + seed) % 1000);
  return out;
}

/// A game-sized image: 65 keys, five of them comma texts of a few hundred numbers; version v
/// differs from v + 1 in the first 60 keys.
MySQL::Image gameImage(int v) {
  MySQL::Image image;
  for (int k = 0; k < 60; ++k) {
    const std::string key = "key" + std::to_string(k);
    if (k < 5)
      image[key] = commaText(300, v + k);
    else if (k % 3 == 0)
      image[key] = 1234.5 * (v + k);
    else if (k % 3 == 1)
      image[key] = SaveList<std::string>(3, std::to_string(v));
    else
      image[key] = std::int32_t{v * 100 + k};
  }
  for (int k = 60; k < 65; ++k)
    image["key" + std::to_string(k)] = std::int32_t{k};
  return image;
}

/// A world with the game's store opened on a fresh file and the first image flushed.
struct OpenStore {
  OpenStore() {
    world.module<engine::Platform>().setDataDir(dir.path);
    store = MySqlLiteManager::getLocal("SQLManager", "game_dorvalin", false);
    store->data = gameImage(0);
    if (!store->flush().ok()) std::abort();
  }
  BenchDir dir;
  engine::World world;
  MySQL* store = nullptr;
};

void FlushSixtyChanged(benchmark::State& state) {
  OpenStore open;
  const MySQL::Image images[] = {gameImage(1), gameImage(2)};
  int turn = 0;
  // Every key written one by one, as the game saves (timed with the flush); 60 of them change.
  for (auto _ : state) {
    for (const auto& [key, value] : images[turn ^= 1]) open.store->data.insert_or_assign(key, value);
    if (!open.store->flush().ok()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(FlushSixtyChanged)->Unit(benchmark::kMillisecond);

void FlushNothingChanged(benchmark::State& state) {
  OpenStore open;
  for (auto _ : state)
    if (!open.store->flush().ok()) state.SkipWithError("flush failed");
}
BENCHMARK(FlushNothingChanged)->Unit(benchmark::kMillisecond);

// The same sixty rows written as separate statements, each committed on its own.
void FlushSixtyChangedOneCommitPerStatement(benchmark::State& state) {
  OpenStore open;
  const MySQL::Image images[] = {gameImage(1), gameImage(2)};
  int turn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    open.store->data = images[turn ^= 1];
    state.ResumeTiming();
    for (int k = 0; k < 60; ++k)
      if (!open.store->UpdateRecord(open.store->createRecord("key" + std::to_string(k))).ok())
        state.SkipWithError("update failed");
  }
}
BENCHMARK(FlushSixtyChangedOneCommitPerStatement)->Unit(benchmark::kMillisecond);

/// 4,160 keys: the game-sized image 64 times over, under distinct key names.
MySQL::Image largeImage() {
  MySQL::Image image;
  for (int copy = 0; copy < 64; ++copy)
    for (auto& [key, value] : gameImage(copy)) image[key + "_" + std::to_string(copy)] = value;
  return image;
}

/// The store holding the 4,160 keys, flushed. write() sets the keys one by one, as the game saves:
/// 60 keys of one copy change each time.
struct LargeStore : OpenStore {
  LargeStore() {
    store->data = largeImage();
    if (!store->flush().ok()) std::abort();
  }
  void write() {
    for (const auto& [key, value] : versions[turn ^= 1]) store->data.insert_or_assign(key + "_0", value);
  }
  const MySQL::Image versions[2] = {gameImage(1), gameImage(2)};
  int turn = 0;
};

void FlushNothingChangedOf4160Keys(benchmark::State& state) {
  LargeStore open;
  for (auto _ : state)
    if (!open.store->flush().ok()) state.SkipWithError("flush failed");
  state.counters["keys"] = static_cast<double>(open.store->data.size());
}
BENCHMARK(FlushNothingChangedOf4160Keys)->Unit(benchmark::kMillisecond);

// The keys written (timed with the flush) and committed.
void FlushSixtyChangedOf4160Keys(benchmark::State& state) {
  LargeStore open;
  for (auto _ : state) {
    open.write();
    if (!open.store->flush().ok()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(FlushSixtyChangedOf4160Keys)->Unit(benchmark::kMillisecond);

// What the game's save costs the frame: the keys written and the changed rows handed over; the
// commit on the writer thread is waited for outside the timing, as the next save finds it done.
void FlushInBackgroundSixtyChangedOf4160Keys(benchmark::State& state) {
  LargeStore open;
  for (auto _ : state) {
    open.write();
    if (!open.store->flushInBackground().ok()) state.SkipWithError("flush failed");
    state.PauseTiming();
    if (!open.store->waitForFlushes().ok()) state.SkipWithError("commit failed");
    state.ResumeTiming();
  }
}
BENCHMARK(FlushInBackgroundSixtyChangedOf4160Keys)->Unit(benchmark::kMillisecond);

// Saves faster than the writer commits: none waits for the commit in flight, they join the next.
void FlushInBackgroundBackToBackOf4160Keys(benchmark::State& state) {
  LargeStore open;
  for (auto _ : state) {
    open.write();
    if (!open.store->flushInBackground().ok()) state.SkipWithError("flush failed");
  }
  if (!open.store->waitForFlushes().ok()) state.SkipWithError("commit failed");
}
BENCHMARK(FlushInBackgroundBackToBackOf4160Keys)->Unit(benchmark::kMillisecond);

void FlushInBackgroundNothingChangedOf4160Keys(benchmark::State& state) {
  LargeStore open;
  for (auto _ : state)
    if (!open.store->flushInBackground().ok()) state.SkipWithError("flush failed");
}
BENCHMARK(FlushInBackgroundNothingChangedOf4160Keys)->Unit(benchmark::kMillisecond);

// The same, the write map replaced as a whole: every key is compared.
void FlushWholeImageSixtyChangedOf4160Keys(benchmark::State& state) {
  OpenStore open;
  MySQL::Image images[] = {largeImage(), largeImage()};
  for (auto& [key, value] : gameImage(1)) images[1][key + "_0"] = value;
  open.store->data = images[0];
  if (!open.store->flush().ok()) std::abort();
  int turn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    open.store->data = images[turn ^= 1];
    state.ResumeTiming();
    if (!open.store->flush().ok()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(FlushWholeImageSixtyChangedOf4160Keys)->Unit(benchmark::kMillisecond);

void LoadGameSizedTable(benchmark::State& state) {
  OpenStore open;
  for (auto _ : state)
    if (!open.store->load().ok()) state.SkipWithError("load failed");
}
BENCHMARK(LoadGameSizedTable)->Unit(benchmark::kMillisecond);

}  // namespace
