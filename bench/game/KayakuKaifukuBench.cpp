#include <chrono>

#include <benchmark/benchmark.h>

#include "board/progression/KayakuKaifukuPop.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/ui/Image.h"
#include "support/BenchGame.h"

namespace {

using Clock = std::chrono::steady_clock;

bool allPuffsUp(const KayakuKaifukuPop& p) {
  for (const auto* puff : {&p.fogImage, &p.fogImage2, &p.fogImage3, &p.fogImage4})
    if (!(*puff)->gameObject().activeSelf()) return false;
  return p.aseImage->gameObject().activeSelf();
}

// The recovery popup open on a long wait, its frame tapped so the pump runs fast with the sweat
// drop, and run until all four puffs and the drop are up. Each iteration is the popup's own work
// of one frame (the pump, a puff started or restarted at the bottom of a push, the sweat); the
// frame between iterations advances their tweens. Counter: the whole board frame with the popup
// open, not drawn.
void BM_KayakuKaifukuPopFrame(benchmark::State& state) {
  BenchGame b;
  b.enterBoard([](StatusManager& st) {
    st.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
    st.kayaku = 0;
  });
  KayakuKaifukuPop& pop = *b.scene->kayakuKaifukuPop;
  StatusManager::Instance()->kayakuInterval = StatusManager::KAYAKU_INTERVAL_MAX;
  pop.open();
  pop.wakuTap();
  b.runUntil([&] {
    if (!pop.wakuTapFlg) pop.wakuTap();
    return allPuffsUp(pop);
  });
  double frameMs = 0;
  int64_t puffsUp = 0;
  for (auto _ : state) {
    pop.animationStep();
    state.PauseTiming();
    puffsUp += allPuffsUp(pop);
    // Keeps the wait from ending and the fast pump going.
    StatusManager::Instance()->kayakuInterval = StatusManager::KAYAKU_INTERVAL_MAX;
    if (!pop.wakuTapFlg) pop.wakuTap();
    const auto t0 = Clock::now();
    b.frame();
    frameMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    state.ResumeTiming();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["board_frame_ms"] = frameMs / n;
  state.counters["all_puffs_up"] = static_cast<double>(puffsUp) / n;
}
BENCHMARK(BM_KayakuKaifukuPopFrame)->Unit(benchmark::kMillisecond);

}  // namespace
