/*
 * Times a long list being swiped by a scripted finger. The world, the viewport, its content and a
 * row template are built once before the timing; each iteration then replays the same 600 frames
 * of input through the list, whose rows show their index by way of BenchRow.
 */
#include <algorithm>
#include <string>

#include <benchmark/benchmark.h>

#include "app/INode.h"
#include "app/MyInfiniteScroll.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace {

class BenchRow : public engine::Component, public INode {
  ENGINE_COMPONENT(BenchRow)
 public:
  void OnUpdateData(int index, int range) override {
    // An index past the range clears the label, so the row does not keep its former number.
    if (auto* t = gameObject().getComponentInChildren<engine::Text>(true))
      t->setText(index <= range ? std::to_string(index) : std::string());
  }
};

// A list of 1 000 rows of 100 units in a 600-unit viewport. One iteration is 600 frames: twenty
// swipes up, each 12 frames of 45 units, a release and 17 frames of gliding.
void BM_InfiniteScroll600Frames(benchmark::State& state) {
  using namespace engine;
  World world;
  world.screen() = {1080, 2340};
  world.module<Input>();
  UiSystem& ui = world.module<UiSystem>();
  GameObject* canvas = ui::canvas(world, "UILayer", 0);
  Image* viewport = ui::image(canvas, "list", Color(0, 0, 0, 0), {0, 0}, {500, 600});
  GameObject* content = ui::node(&viewport->gameObject(), "content", {0, 0}, {500, 0});
  content->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
  content->rectTransform()->setPivot({0.5f, 1});
  Image* row = ui::image(content, "row", Color(1, 1, 1, 0.2f), {0, 0}, {480, 100});
  row->gameObject().rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
  row->gameObject().rectTransform()->setPivot({0.5f, 1});
  // The rows stay out of hit tests, which leaves the finger to the transparent viewport image that
  // carries the list.
  row->setRaycastTarget(false);
  ui::text(&row->gameObject(), "label", "", 32, Color(), {0, 0}, {400, 80});
  row->gameObject().addComponent<BenchRow>();
  MyInfiniteScroll* list = viewport->gameObject().addComponent<MyInfiniteScroll>();
  list->targetObj = Ref<GameObject>(content);
  list->rowTemplate = Ref<GameObject>(&row->gameObject());
  list->Range = 1000;
  world.frame(1.0f / 60);
  Input& input = world.module<Input>();
  for (auto _ : state) {
    list->orderDepth(0);
    for (int f = 0; f < 600; ++f) {
      const int step = f % 30;
      // The finger goes from -250 to 290, staying within the viewport's 300 units either side of
      // its centre. That is 540 units a swipe, so twenty swipes drag 10800 units, or 108 rows,
      // before any gliding.
      const glm::vec2 finger = ui.pixelFromStage({0, -250 + 45.0f * static_cast<float>(std::min(step, 12))});
      if (step == 0)
        input.pointerDown(0, finger);
      else if (step <= 12)
        input.pointerMove(0, finger);
      else if (step == 13)
        input.pointerUp(0, finger);
      world.frame(1.0f / 60);
    }
  }
  benchmark::DoNotOptimize(list->currentItemNo);
  // The inverted rate is seconds per frame: an iteration of 3 ms gives 5 microseconds.
  state.counters["ns_per_frame"] =
      benchmark::Counter(600, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["first_row_at_end"] = list->currentItemNo;
}
BENCHMARK(BM_InfiniteScroll600Frames)->Unit(benchmark::kMillisecond);

}  // namespace
