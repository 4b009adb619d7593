#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "board/scene/GameScene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Capture.h"
#include "services/SharePop.h"
#include "support/BenchGame.h"

namespace {

// The photo's frame on a 1080 x 2340 board: the world and the canvases drawn offscreen, the rows
// of the stage's proportions read back and scaled to 640 x 1120, as the shutter does it.
void BM_SharePhotoCaptureFrame(benchmark::State& state) {
  BenchGame b(BenchGame::Screen::Offscreen, 1080, 2340);
  b.enterBoard();
  const engine::PixelBlock clip = SharePop::clipRect(1080, 2340);
  for (auto _ : state) {
    engine::Bitmap capture = engine::Capture::screen(b.world(), clip);
    engine::Bitmap photo = engine::Capture::scaled(capture, 640, 1120);
    benchmark::DoNotOptimize(photo.pixels().data());
  }
}
BENCHMARK(BM_SharePhotoCaptureFrame)->Unit(benchmark::kMillisecond);

// The share file: a 640 x 1120 photo encoded as PNG and moved into place (off the frame in play).
void BM_SharePngWrite(benchmark::State& state) {
  BenchGame b(BenchGame::Screen::Offscreen);
  b.enterBoard();
  const engine::Bitmap photo =
      engine::Capture::scaled(engine::Capture::screen(b.world()), 640, 1120);
  const std::string path = b.world().module<engine::Platform>().dataDir() + "/myImage.png";
  std::string error;
  for (auto _ : state)
    if (!engine::Capture::writePng(photo, path, error)) state.SkipWithError(error.c_str());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_SharePngWrite)->Unit(benchmark::kMillisecond);

}  // namespace
