#include <chrono>

#include <benchmark/benchmark.h>

#include "board/events/RouletteEnsyutsu.h"
#include "board/scene/GameScene.h"
#include "engine/render/RenderSystem.h"
#include "support/BenchGame.h"

namespace {

/// The board with the roulette screen open over it, faded in.
struct RouletteWorld : BenchGame {
  RouletteEnsyutsu* r = nullptr;
  RouletteWorld() : BenchGame(Screen::Offscreen) {
    enterBoard();
    r = scene->rouletteEnsyutsu.get();
    r->open();
    runUntil([this] { return !r->thisSequence || !r->thisSequence->isActive(); });
  }
  /// A spin of thousands of degrees, restarted whenever it ends.
  void keepSpinning() {
    if (r->rouletteFlg == 1) return;
    r->rouletteFlg = 0;
    r->rouletteBoardRollStart(RouletteEnsyutsu::ROULETTE_POWER_MAX);
  }
};

// One board frame (no drawing) while the wheel spins, and the same with the wheel shown and still:
// the difference is the screen's own frame during a spin (counter spin_extra_ms).
void BM_RouletteSpinFrame(benchmark::State& state) {
  RouletteWorld b;
  using Clock = std::chrono::steady_clock;
  double still = 0;
  for (int i = 0; i < 300; ++i) {
    const auto t0 = Clock::now();
    b.frame();
    still += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  }
  still /= 300;
  double spin = 0;
  for (auto _ : state) {
    b.keepSpinning();
    const auto t0 = Clock::now();
    b.frame();
    spin += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  }
  spin /= static_cast<double>(state.iterations());
  state.counters["frame_ms"] = spin;
  state.counters["still_frame_ms"] = still;
  state.counters["spin_extra_ms"] = spin - still;
}
BENCHMARK(BM_RouletteSpinFrame)->Unit(benchmark::kMillisecond);

// The spinning screen's frame drawn and presented over the board.
void BM_RouletteSpinFrameDrawn(benchmark::State& state) {
  RouletteWorld b;
  for (auto _ : state) {
    b.keepSpinning();
    b.frame();
    b.render()->render();
    b.render()->present();
  }
}
BENCHMARK(BM_RouletteSpinFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
