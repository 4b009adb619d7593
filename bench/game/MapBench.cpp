// The map overlay on the board of a late game, as a player uses it: opened, filled, dragged,
// glided, pinched in and out, its squares tapped for their counts, closed. Every frame is timed;
// the slowest and the median frame of each stage are reported, in ms of the main thread's processor
// time, beside the board's own frames without the map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "board/hud/MapUI.h"
#include "board/hud/MasCountFukidashi.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "support/BenchGame.h"

namespace {

/// This thread's processor time in ms: on a loaded machine the wall clock of a frame mostly
/// counts the time the thread waited for a processor.
double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

/// A late game's board (every rail and gate open, every station built at rank 5, the twenty
/// animals) with the train at its start; `drawn` draws and shows every frame offscreen.
struct MapSession : BenchGame {
  explicit MapSession(bool drawn) : BenchGame(drawn ? Screen::Offscreen : Screen::None, 640, 1120) {
    enterBoard(&BenchGame::lateGame);
    // The residents stroll a while, as on a board that has been played.
    for (int i = 0; i < 5 * 60; ++i)
      world().frame(1.0f / 60);
  }

  /// The frames of one stage, in ms of processor time: the frame without its drawing (the update and
  /// the end of the frame, where what was destroyed goes), and the whole frame (drawn and shown too
  /// when drawing).
  struct Stage {
    std::vector<double> update, whole;
  };

  /// One frame; `before` runs first inside the timing (what the frame's input makes happen).
  void timedFrame(Stage& stage, const std::function<void()>& before = {}) {
    const double t0 = threadMs();
    if (before) before();
    world().update(1.0f / 60);
    const double frameOnly = threadMs() - t0;
    if (render()) {
      render()->render();
      render()->present();
      render()->finish();
    }
    const double t1 = threadMs();
    world().endFrame();
    const double t2 = threadMs();
    stage.update.push_back(frameOnly + (t2 - t1));
    stage.whole.push_back(t2 - t0);
  }

  engine::Input& input() { return world().module<engine::Input>(); }
  MapUI& map() { return *scene->mapUI; }
};

// The argument: 0 the frames' update only, 1 drawn and shown offscreen at 640 x 1120 (software).
void BM_MapSessionSlowestFrame(benchmark::State& state) {
  MapSession b(state.range(0) == 1);
  if (state.range(0) == 1 && !b.render()) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  MapSession::Stage board, open, fill, drag, glide, pinch, tap, closing;
  const glm::vec2 centre{320, 560};
  std::size_t squares = 0;
  for (auto _ : state) {
    // The board alone, as it runs under the map.
    for (int i = 0; i < 60; ++i)
      b.timedFrame(board);
    // Opened from the header as the player does: the open itself runs in the frame's update.
    b.timedFrame(open, [&] { b.map().open(); });
    while (!b.map().addList.empty())
      b.timedFrame(fill);
    for (int i = 0; i < 40; ++i)
      b.timedFrame(fill);  // the fade in and the destination panel
    // A drag across the map, then its glide.
    b.input().pointerDown(0, centre);
    b.timedFrame(drag);
    for (int i = 1; i <= 40; ++i) {
      b.input().pointerMove(0,
                            centre + glm::vec2(-6.0f * static_cast<float>(i), 4.0f * static_cast<float>(i)));
      b.timedFrame(drag);
    }
    b.input().pointerUp(0, centre + glm::vec2(-240, 160));
    for (int i = 0; i < 60; ++i)
      b.timedFrame(glide);
    // Pinched out to the closest zoom and back in to the widest.
    for (int leg = 0; leg < 2; ++leg) {
      const float from = leg == 0 ? 40.0f : 300.0f, to = leg == 0 ? 300.0f : 20.0f;
      b.input().pointerDown(0, centre - glm::vec2(from, 0));
      b.input().pointerDown(1, centre + glm::vec2(from, 0));
      b.timedFrame(pinch);
      for (int i = 1; i <= 40; ++i) {
        const float spread = from + (to - from) * static_cast<float>(i) / 40.0f;
        b.input().pointerMove(0, centre - glm::vec2(spread, 0));
        b.input().pointerMove(1, centre + glm::vec2(spread, 0));
        b.timedFrame(pinch);
      }
      b.input().pointerUp(1, centre + glm::vec2(to, 0));
      b.input().pointerUp(0, centre - glm::vec2(to, 0));
      for (int i = 0; i < 40; ++i)
        b.timedFrame(pinch);
    }
    // Twenty of the squares a player can tap, spread over the map: each opens its bubble with the
    // squares to run there.
    std::vector<int32_t> tappable;
    for (std::size_t k = 0; k < b.map().mapMasItemImages.size(); ++k)
      if (const engine::Image* icon = b.map().mapMasItemImages[k].get();
          icon && !icon->gameObject().children().empty())
        tappable.push_back(static_cast<int32_t>(k));
    squares = tappable.size();
    for (std::size_t k = 0; k < 20 && !tappable.empty(); ++k) {
      b.timedFrame(tap, [&] {
        b.map().onButtonFlg |= 4;
        b.map().onButtonNo = tappable[k * tappable.size() / 20];
      });
      for (int i = 0; i < 5; ++i)
        b.timedFrame(tap);
    }
    b.timedFrame(closing, [&] { b.map().close(); });
    for (int i = 0; i < 40 && b.map().gameObject().activeSelf(); ++i)
      b.timedFrame(closing);
    state.PauseTiming();
    b.runUntil([&] { return !b.map().gameObject().activeSelf(); });
    state.ResumeTiming();
  }
  // The slowest and the median frame of each stage.
  const auto report = [&](const char* name, MapSession::Stage& s) {
    const auto put = [&](const std::string& key, std::vector<double>& v) {
      if (v.empty()) return;
      std::sort(v.begin(), v.end());
      state.counters[key + "_max"] = v.back();
      state.counters[key + "_med"] = v[v.size() / 2];
    };
    put(std::string(name) + "_update", s.update);
    if (b.render()) put(name, s.whole);
  };
  report("board", board);
  report("open", open);
  report("fill", fill);
  report("drag", drag);
  report("glide", glide);
  report("pinch", pinch);
  report("tap", tap);
  report("close", closing);
  state.counters["tappable"] = static_cast<double>(squares);
}
BENCHMARK(BM_MapSessionSlowestFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Hit tests over the filled map of a late board, as a touch's handlers ask them, at 64 points spread
// over the screen each iteration: the argument 0 walks every graphic, 1 uses the hit index.
void BM_MapHitTest(benchmark::State& state) {
  MapSession b(false);
  b.map().open();
  b.runUntil([&] { return b.map().addList.empty(); });
  for (int i = 0; i < 40; ++i)
    b.world().frame(1.0f / 60);
  const engine::UiSystem& ui = b.world().module<engine::UiSystem>();
  std::size_t hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (std::size_t k = 0; k < 64; ++k) {
      const glm::vec2 p{static_cast<float>(37 + (k * 53) % 560), static_cast<float>(220 + (k * 97) % 700)};
      hits += (state.range(0) == 1 ? ui.raycastAll(p) : ui.raycastAllWalked(p)).size();
    }
  }
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["per_test_us"] = benchmark::Counter(static_cast<double>(state.iterations()) * 64,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MapHitTest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
