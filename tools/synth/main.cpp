// Writes every sound clip of the game as WAV into <content dir>/bundles/<bundle>/<name>.wav.
// Usage: dorvalin_synth CONTENT_DIR

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ClipTable.h"

namespace fs = std::filesystem;

namespace {

// Renders one clip and masters it. The fade for looped effects comes after master(), which treats
// them as seamless and adds no fades of its own.
synth::Buffer make(const synth::ClipRecipe& recipe) {
  synth::Buffer b = recipe.make();
  synth::master(b, recipe.peakDb, recipe.kind != synth::ClipKind::Effect);
  // Replayed effects meet a frame's gap between plays: soft edges keep it from clicking.
  if (recipe.kind == synth::ClipKind::LoopedEffect) synth::fadeEdges(b, 0.003, 0.003);
  return b;
}

// Sound files of the sound bundles that the table no longer makes.
void removeStale(const fs::path& bundles, const std::set<fs::path>& written) {
  // With the error code, a directory that cannot be opened gives an empty loop instead of an
  // exception.
  std::error_code ec;
  for (const auto& dir : fs::directory_iterator(bundles, ec)) {
    const std::string name = dir.path().filename().string();
    // Directories without one of these two prefixes are passed over, so WAV files elsewhere under
    // bundles stay.
    if (name.rfind("bgmresources_", 0) != 0 && name.rfind("seresources_", 0) != 0) continue;
    for (const auto& file : fs::directory_iterator(dir.path(), ec))
      if (file.path().extension() == ".wav" && !written.count(file.path())) fs::remove(file.path(), ec);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CONTENT_DIR\n", argv[0]);
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const fs::path bundles = fs::path(argv[1]) / "bundles";
  const auto table = synth::clipTable();

  // Each clip is independent: render them side by side.
  std::vector<synth::Buffer> rendered(table.size());
  std::vector<std::thread> workers;
  // hardware_concurrency() may return 0 when the count is unknown; the max() still gives one
  // worker.
  const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  for (unsigned w = 0; w < threads; ++w)
    workers.emplace_back([&, w] {
      // Workers take clips in strides: with 8 threads, worker 2 makes clips 2, 10, 18 and so on.
      // No two write the same element and the vector keeps its size, so no lock is needed.
      for (std::size_t i = w; i < table.size(); i += threads)
        rendered[i] = make(table[i]);
    });
  for (auto& t : workers)
    t.join();

  // All clips are checked before the first file is written, so a bad one ends the run with the old
  // files untouched. A clip counts as silent when no sample exceeds 0.001.
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& b = rendered[i];
    const bool finite = std::all_of(b.begin(), b.end(), [](float x) { return std::isfinite(x); });
    const bool audible = std::any_of(b.begin(), b.end(), [](float x) { return std::abs(x) > 1e-3f; });
    if (!finite || !audible) {
      std::fprintf(stderr, "synth: %s came out %s\n", table[i].name, finite ? "silent" : "broken");
      return 1;
    }
  }

  std::set<fs::path> written;
  double seconds = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // A clip is rendered once but written for each of its scenes, so there can be more files than
    // clips.
    for (const char* scene : table[i].scenes) {
      const fs::path dir = bundles / synth::bundleName(table[i].kind, scene);
      fs::create_directories(dir);
      const fs::path file = dir / (std::string(table[i].name) + ".wav");
      if (!synth::writeWav(file.string(), rendered[i])) {
        std::fprintf(stderr, "synth: cannot write %s\n", file.c_str());
        return 1;
      }
      written.insert(file);
    }
    seconds += double(rendered[i].size()) / synth::kRate;
  }
  // Reached after all writes have succeeded; `written` must be complete by now, or current files
  // would be deleted as stale.
  removeStale(bundles, written);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  std::printf("synth: %zu clips (%.0f s of sound) in %zu files, %lld ms\n", table.size(), seconds,
              written.size(), static_cast<long long>(ms.count()));
  return 0;
}
