// The previous generation's save import: the AMF3 reader alone, and a whole old save brought into
// a new store (constructor to loaded store) on a file-backed database.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "data/MySQLLegacyImport.h"
#include "data/MySqlLiteManager.h"
#include "data/StatusSaveKeys.h"
#include "engine/amf/Amf3Reader.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "tests/support/Amf3Writer.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::Amf3Writer;

/// An old save with every player-state key: integer lists of 300 numbers, text lists of 100 texts.
std::string oldSave() {
  Amf3Writer w;
  w.dynamicObject();
  for (const StatusSaveKeys::Key& key : StatusSaveKeys::all()) {
    w.name(key.name);
    // The type of the member pointer held in key.field picks the encoding, so each name is
    // followed by a value of the kind its field stores. Types not tested for here fall to the last
    // branch and are written as the integer 1.
    if (std::holds_alternative<std::vector<int32_t> StatusManager::*>(key.field)) {
      w.arrayHead(300).endMembers();
      for (int i = 0; i < 300; ++i)
        w.integer(i % 7);
    } else if (std::holds_alternative<std::vector<std::string> StatusManager::*>(key.field)) {
      w.arrayHead(100).endMembers();
      for (int i = 0; i < 100; ++i)
        w.string("駅" + std::to_string(i));
    } else if (std::holds_alternative<double StatusManager::*>(key.field)) {
      w.number(1234.5);
    } else {
      w.integer(1);
    }
  }
  return w.endMembers().bytes();
}

void BM_LegacyImportIntoNewStore(benchmark::State& state) {
  testing_support::TempDir root;
  const std::string legacy = root.file("jp.quillmont.dorvalin/Local Store/");
  std::filesystem::create_directories(legacy);
  // The old save is written once and stays outside the data directory, so clearing that directory
  // leaves it in place for each import.
  testing_support::writeBytes(legacy + "game_dorvalin_prim", oldSave());
  const std::string data = root.file("data");
  for (auto _ : state) {
    state.PauseTiming();
    // Without this, later iterations would find the store filled by the one before instead of a
    // new one.
    std::filesystem::remove_all(data);
    auto world = std::make_unique<engine::World>();
    world->module<engine::Platform>().setDataDir(data);
    // The hook has to be in place before getLocal, the timed call that opens the store.
    MySqlLiteManager::Instance()->legacyImport = MySQLLegacyImport::hook(data, "dorvalin");
    state.ResumeTiming();
    MySQL* store = MySqlLiteManager::getLocal("SQLManager", "game_dorvalin", false);
    // Only the number of keys is compared, not their values; a missing store is caught first.
    if (!store || store->data.size() != StatusSaveKeys::all().size()) state.SkipWithError("nothing imported");
    state.PauseTiming();
    // The world goes away untimed, and before the next pass deletes the directory its database
    // lives in.
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LegacyImportIntoNewStore)->Unit(benchmark::kMillisecond);

void BM_Amf3ReadOneMebibyte(benchmark::State& state) {
  Amf3Writer w;
  w.dynamicObject();
  // The size is tested before each key, so the data ends past 1 MiB by no more than one key's
  // entry and the closing bytes.
  for (int k = 0; w.bytes().size() < (1u << 20); ++k) {
    w.name("key" + std::to_string(k)).arrayHead(64).endMembers();
    // Of 64 elements, 16 are texts, 16 doubles and 32 integers. The number k * 64 + i is different
    // for each text (k = 2 starts at text128), so no text could be stored as a reference to an
    // earlier one.
    for (int i = 0; i < 64; ++i)
      if (i % 4 == 0)
        w.string("text" + std::to_string(k * 64 + i));
      else if (i % 4 == 1)
        w.number(i * 0.5);
      else
        w.integer(k * i);
  }
  const std::vector<std::uint8_t> bytes = testing_support::amfBytes(w.endMembers().bytes());
  for (auto _ : state) {
    auto result = engine::amf::read(bytes);
    if (!result.ok()) state.SkipWithError(result.error.c_str());
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Amf3ReadOneMebibyte)->Unit(benchmark::kMillisecond);

}  // namespace
