/*
 * Runs a recycling list, its depth meter and a plain scroller through simulated drags and checks
 * the positions that result, often frame by frame. The scene helper builds the list and its
 * references by hand and then lets two frames pass; its down, move and up calls run one frame
 * each. Rows store the data number they are told to show, and the tests compare these with the
 * list's current item number to see that nine row objects stand in for a longer range.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DepthManager.h"
#include "app/INode.h"
#include "app/MyClickManager.h"
#include "app/MyInfiniteScroll.h"
#include "app/Scroll.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "support/GameHarness.h"

using engine::GameObject;

namespace {

/// A row that remembers what it shows and counts its taps (it bubbles, so drags reach the list).
class TestRow : public engine::Component, public INode {
  ENGINE_COMPONENT(TestRow)
 public:
  int index = 0;
  int range = 0;
  int taps = 0;
  void OnUpdateData(int i, int r) override {
    index = i;
    range = r;
  }

 protected:
  void onStart() override {
    MyClickManager* cm = MyClickManager::Instance();
    cm->addEventListener(&gameObject(), [this](const MouseEvent&) { ++taps; });
    cm->setIsBubbleEvent(&gameObject(), true);
  }
};

/// A screen list's start: scrolled to the top, its size rule given by the case.
struct TopRule {
  // When false, the content's width comes out as 0 instead of 500.
  bool keepWidth;
  // Moves the top stop down: 300 with an inset of 10 gives a MIN_Y of 290.
  float inset;
  // Extra travel past the last row, added to MAX_Y.
  float runOut;
};

class TopList : public MyInfiniteScroll {
  ENGINE_COMPONENT(TopList)
 public:
  // Must be set before the component's first frame, because both overrides read it when the list
  // starts.
  TopRule rule{};
  void Start() override { startFromTop(rule.keepWidth); }
  void SetSize() override { setSizeWithInset(rule.inset, rule.runOut); }
};

constexpr float kRowHeight = 100;
constexpr float kViewportHeight = 600;

/// A 500 x 600 list at the stage centre with 100-unit rows and a depth meter to its right.
struct ListScene {
  GameHarness& h;
  MyInfiniteScroll* list = nullptr;
  GameObject* bar = nullptr;
  GameObject* upButton = nullptr;

  ListScene(GameHarness& harness, int range, bool meter = false, std::optional<TopRule> top = {}) : h(harness) {
    using namespace engine;
    GameObject* canvas = ui::canvas(h.world(), "UILayer", 0);
    Image* viewport = ui::image(canvas, "list", Color(0, 0, 0, 0), {0, 0}, {500, kViewportHeight});
    GameObject* content = ui::node(&viewport->gameObject(), "content", {0, 0}, {500, 0});
    // Top anchors and a top pivot make the content and its rows hang from the upper edge, so a
    // row's slot is simply minus its position times the row height.
    content->rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
    content->rectTransform()->setPivot({0.5f, 1});
    content->rectTransform()->setAnchoredPosition({0, 0});
    Image* row = ui::image(content, "row", Color(1, 1, 1, 0.2f), {0, 0}, {480, kRowHeight});
    row->gameObject().rectTransform()->setAnchors({0.5f, 1}, {0.5f, 1});
    row->gameObject().rectTransform()->setPivot({0.5f, 1});
    row->gameObject().addComponent<TestRow>();
    if (top) {
      auto* topList = viewport->gameObject().addComponent<TopList>();
      topList->rule = *top;
      list = topList;
    } else {
      list = viewport->gameObject().addComponent<MyInfiniteScroll>();
    }
    // These references and the range have to be in place before the frames at the end, in which
    // the list builds its rows.
    list->targetObj = Ref<GameObject>(content);
    list->rowTemplate = Ref<GameObject>(&row->gameObject());
    list->Range = range;
    if (meter) {
      Image* area = ui::image(canvas, "meterArea", Color(0, 0, 0, 0.3f), {290, 0}, {40, 400});
      bar = &ui::image(canvas, "meterBar", Color(), {290, 200}, {40, 20})->gameObject();
      // The bar lies on top of the area; as no hit target it lets presses through, so the area
      // receives the drag.
      bar->getComponent<Image>()->setRaycastTarget(false);
      upButton = &ui::image(canvas, "meterUp", Color(), {290, 260}, {40, 40})->gameObject();
      GameObject* down = &ui::image(canvas, "meterDown", Color(), {290, -260}, {40, 40})->gameObject();
      list->depthMeterEventArea = Ref<GameObject>(&area->gameObject());
      list->depthMeterCurrentPosition = Ref<GameObject>(bar);
      list->depthMeterUpButton = Ref<GameObject>(upButton);
      list->depthMeterDownButton = Ref<GameObject>(down);
    }
    h.frames(2);
  }

  // The content hangs from the viewport's upper edge, 300 above its centre, so this is the
  // anchored offset plus 300. At the top it reads 300 while offset() reads 0.
  float y() const { return list->targetObj->rectTransform()->localPosition().y; }
  float offset() const { return list->targetObj->rectTransform()->anchoredPosition().y; }
  // Reads the rows in list order. Data numbers start at 1, whereas the list's current item number
  // starts at 0.
  std::vector<int> shown() const {
    std::vector<int> out;
    for (const auto& row : list->itemList)
      out.push_back(row->getComponent<TestRow>()->index);
    return out;
  }
  glm::vec2 pixel(glm::vec2 stage) const {
    return h.world().module<engine::UiSystem>().pixelFromStage(stage);
  }
  engine::Input& input() { return h.world().module<engine::Input>(); }
  void down(float x, float stageY) { input().pointerDown(0, pixel({x, stageY})), h.frames(1); }
  void move(float x, float stageY) { input().pointerMove(0, pixel({x, stageY})), h.frames(1); }
  void up(float x, float stageY) { input().pointerUp(0, pixel({x, stageY})), h.frames(1); }
  /// A drag on the list from one stage y to another in equal steps, one per frame.
  void drag(float from, float to, int steps, bool release = true) {
    // drag(-100, 0, 5) presses at -100 and then moves to -80, -60, -40, -20 and 0. The step count
    // must not be zero, and the step size sets the speed left over at the release.
    down(0, from);
    for (int i = 1; i <= steps; ++i)
      move(0, from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
    // Lifts at the last point, so the release adds no distance of its own.
    if (release) up(0, to);
  }
  /// The rows' invariants: in order, consecutive data rows, placed at their slots.
  void expectRowsInPlace() const {
    // With a current item number of 11 the rows must show 12 to 20 and sit at -1100 to -1900. The
    // list's own running position must then be -1100.
    int k = 0;
    for (const auto& row : list->itemList) {
      EXPECT_EQ(row->getComponent<TestRow>()->index, list->currentItemNo + k + 1);
      EXPECT_FLOAT_EQ(row->rectTransform()->anchoredPosition().y,
                      -kRowHeight * static_cast<float>(list->currentItemNo + k));
      ++k;
    }
    EXPECT_FLOAT_EQ(list->diffPreFramePosition, -kRowHeight * static_cast<float>(list->currentItemNo));
  }
};

}  // namespace

TEST(MyInfiniteScroll, MakesNineRowsWhateverTheRangeAndSizesItself) {
  struct Case {
    int range;
    // For 20 rows: 2000 units of content less half the viewport, 300, gives 1700.
    float maxY;
  } cases[] = {{3, 301}, {20, 1700}, {5, 301}};  // 300 (MIN_Y) + 1 when shorter than the viewport
  for (const auto& c : cases) {
    GameHarness h(640, 1120, false);
    ListScene s(h, c.range);
    // Nine rows exist even for a range of 3, so the range alone does not limit what the row
    // objects are numbered.
    EXPECT_EQ(s.shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(s.list->itemList.front()->name(), "0");
    // The template is switched off after copying, otherwise it would be seen as one more row.
    EXPECT_FALSE(s.list->rowTemplate->activeSelf());
    EXPECT_FLOAT_EQ(s.list->MIN_Y, kViewportHeight / 2);
    EXPECT_FLOAT_EQ(s.list->MAX_Y, c.maxY);
    EXPECT_FLOAT_EQ(s.y(), s.list->MIN_Y);
    for (const auto& row : s.list->itemList)
      EXPECT_EQ(row->getComponent<TestRow>()->range, c.range);
  }
}

TEST(MyInfiniteScroll, ScreenListsStartAtTheTopUnderTheirOwnSizeRule) {
  // MAX_Y is the content height less MIN_Y plus the run-out: 2000 - 290 + 40 = 1750. For the short
  // list 300 - 200 would give 100, above its own top stop, so 200 is used.
  struct Case {
    int range;
    TopRule rule;
    float width, minY, maxY;
  } cases[] = {
      {20, {true, 0, 0}, 500, 300, 1700},
      {20, {false, 10, 40}, 0, 290, 2000 - 290 + 40},
      {3, {true, 100, 0}, 500, 200, 200},  // a short list's bottom stays at its top
  };
  for (const auto& c : cases) {
    GameHarness h(640, 1120, false);
    ListScene s(h, c.range, false, c.rule);
    EXPECT_EQ(s.shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FLOAT_EQ(s.list->TargetTrans()->size().x, c.width);
    EXPECT_FLOAT_EQ(s.list->TargetTrans()->size().y, kRowHeight * static_cast<float>(c.range));
    EXPECT_FLOAT_EQ(s.list->MIN_Y, c.minY);
    EXPECT_FLOAT_EQ(s.list->MAX_Y, c.maxY);
    EXPECT_FLOAT_EQ(s.y(), c.minY);
  }
}

TEST(MyInfiniteScroll, SmallMovesDoNotScrollAndLeaveTheTapToTheRow) {
  struct Case {
    // Movement below 11 units is ignored. From 11 on the whole distance counts, not just the part
    // beyond the threshold.
    float distance;
    float expectedShift;
    int taps;
  } cases[] = {{10, 0, 1}, {10.9f, 0, 1}, {11, 11, 1}, {-11, -11, 1}, {40, 40, 1}};
  for (const auto& c : cases) {
    GameHarness h(640, 1120, false);
    ListScene s(h, 50);
    // Starting halfway leaves room in both directions, so neither stop affects the measured shift.
    s.list->orderDepth(0.5f);
    h.frames(1);
    const float start = s.y();
    // 30 units into a row, clear of the row edges.
    s.drag(130, 130 + c.distance, 1);
    EXPECT_FLOAT_EQ(s.y() - start, c.expectedShift) << c.distance;
    EXPECT_EQ(s.list->mouseDownFlg, 0);
    // The tap is summed over the rows, since the row under the finger depends on where the list
    // stands.
    int taps = 0;
    for (const auto& row : s.list->itemList)
      taps += row->getComponent<TestRow>()->taps;
    EXPECT_EQ(taps, c.taps) << "a bubbling row still gets its click; the tap rule belongs to the row";
  }
}

TEST(MyInfiniteScroll, BouncesBackFromPastTheTop) {
  GameHarness h(640, 1120, false);
  {
    // Released still: eases back by 11.5 % of what is left each frame and rests within 2 units.
    ListScene s(h, 50);
    // Pulling from 100 to 40 moves the content 60 below its top stop.
    s.drag(100, 40, 1, false);
    s.move(0, 40);  // held still: the last step is 0
    s.up(0, 40);
    ASSERT_FLOAT_EQ(s.y(), s.list->MIN_Y - 60);
    float left = 60;
    for (int i = 0; i < 5; ++i) {
      h.frames(1);
      const float now = s.list->MIN_Y - s.y();
      // An eighth of the rest times 0.92 is 11.5 %, so 0.885 remains: 60, then 53.1, then about
      // 47.
      EXPECT_NEAR(now, left * (1 - 0.125f * 0.92f), 1e-3f);
      left = now;
    }
    h.frames(200);
    // This way of returning stops just short of the limit and does not snap to it, hence a range
    // and not an equality.
    EXPECT_GT(s.list->MIN_Y - s.y(), 0);
    EXPECT_LT(s.list->MIN_Y - s.y(), 2);
    EXPECT_EQ(s.list->zeroFlg, 0);
  }
  {
    // Released while moving: a step of an eighth shrinking by 8 % a frame snaps on the 15th frame.
    GameHarness h2(640, 1120, false);
    ListScene s(h2, 50);
    s.drag(100, 40, 1);
    ASSERT_FLOAT_EQ(s.y(), s.list->MIN_Y - 60);
    int frames = 0;
    // The first step is 60 / 8 * 0.92 = 6.9. The shrinking steps add up to about 59.4 after 14
    // frames and 61.6 after 15, which passes the 60. The bound of 100 keeps a list that never
    // arrives from hanging the test.
    while (s.y() != s.list->MIN_Y && frames < 100) {
      h2.frames(1);
      ++frames;
    }
    EXPECT_EQ(frames, 15);
  }
}

TEST(MyInfiniteScroll, DragsStopAtTheOuterLimitAndEndWhenTheFingerLeaves) {
  GameHarness h(640, 1120, false);
  ListScene s(h, 50);
  s.drag(200, -200, 4, false);  // pull the top down by 400
  // Of the 400 pulled only 100 show: the content goes no further than that past its stop, however
  // far the finger travels.
  EXPECT_FLOAT_EQ(s.y(), s.list->MIN_Y - 100);
  s.up(0, -200);
  h.frames(300);
  EXPECT_NEAR(s.y(), s.list->MIN_Y, 2);

  // Leaving the list ends the drag: the inertia carries on, coming back does not grab it again.
  s.list->orderDepth(0.5f);
  h.frames(1);
  s.drag(-100, 0, 5, false);  // 20 units a frame upwards
  s.move(0, 400);             // off the list (it ends at y = 300)
  EXPECT_EQ(s.list->mouseDownFlg, 0);
  const float afterLeave = s.y();
  // The speed of the last step survives the end of the drag, which is why the content keeps moving
  // with no finger on it.
  EXPECT_GT(s.list->loopMovementY, 0);
  s.move(0, 100);
  s.move(0, 50);
  h.frames(1);
  EXPECT_EQ(s.list->mouseDownFlg, 0);
  EXPECT_GT(s.y(), afterLeave) << "the content kept gliding up";
  s.up(0, 50);
}

TEST(MyInfiniteScroll, RecyclesRowsWithinTheRange) {
  GameHarness h(640, 1120, false);
  ListScene s(h, 20);
  // A long fling upwards, then back down, checking the rows every frame.
  s.down(0, -250);
  // Ten steps of 50 go from -250 to 250, which stays inside the viewport's 300 either way, so the
  // drag is not cut short.
  for (int i = 1; i <= 10; ++i) {
    s.move(0, -250 + 50.0f * static_cast<float>(i));
    s.expectRowsInPlace();
  }
  s.up(0, 250);
  for (int i = 0; i < 120; ++i) {
    h.frames(1);
    s.expectRowsInPlace();
    const float s0 = s.offset();
    // Outside this span the content is pulled past an end, where the distance to the first row
    // says nothing about recycling.
    if (s0 >= 0 && s0 <= s.list->DISTANCE) {
      // The height of rows hidden above the viewport: an offset of 450 with a current item number
      // of 3 gives 150.
      const float above = s0 - kRowHeight * static_cast<float>(s.list->currentItemNo);
      // The limit of two hidden rows holds only while there are data rows left to bring in. At
      // number 11 the last nine are shown, and at the full offset of 1400 some 300 units are
      // hidden.
      if (s.list->currentItemNo + 9 < 20) {
        EXPECT_LE(above, 2 * kRowHeight + 1e-3f);
      }
      EXPECT_GE(above, -1e-3f);
    }
  }
  // 20 data rows less 9 row objects leaves 11 as the highest current item number.
  s.list->orderDepth(1);
  h.frames(2);
  EXPECT_EQ(s.list->currentItemNo, 11) << "the first row shows at most data row 12";
  EXPECT_EQ(s.shown().back(), 20);
  s.expectRowsInPlace();
  s.list->orderDepth(0);
  h.frames(2);
  EXPECT_EQ(s.shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  s.expectRowsInPlace();
}

TEST(MyInfiniteScroll, RefreshKeepsTheFirstRowAndToTopBringsTheRowsBack) {
  GameHarness h(640, 1120, false);
  ListScene s(h, 40);
  s.list->orderDepth(0.5f);
  h.frames(2);
  // Remembered to show that neither the new range nor the jump to the top changes it straight
  // away.
  const int first = s.list->currentItemNo;
  ASSERT_GT(first, 0);
  // No frame runs before the checks below, so the rows and the limit must take the new range
  // within the call: 30 * 100 - 300 gives a MAX_Y of 2700.
  s.list->ResetRange(30, false);
  s.expectRowsInPlace();
  EXPECT_EQ(s.list->itemList.front()->getComponent<TestRow>()->range, 30);
  EXPECT_FLOAT_EQ(s.list->MAX_Y, 30 * kRowHeight - kViewportHeight / 2);
  s.list->ReUpdateDatas(true);
  EXPECT_FLOAT_EQ(s.y(), s.list->MIN_Y);
  EXPECT_EQ(s.list->currentItemNo, first) << "the next frame brings the rows back";
  h.frames(1);
  EXPECT_EQ(s.list->currentItemNo, 0);
  s.expectRowsInPlace();
}

TEST(DepthManager, FollowsTheListAndScrollsIt) {
  GameHarness h(640, 1120, false);
  ListScene s(h, 50, true);
  ASSERT_NE(s.list->depthManager, nullptr);
  DepthManager& meter = *s.list->depthManager;
  // The limits are half of the area's height of 400 on either side of its centre.
  EXPECT_FLOAT_EQ(meter.MIN_Y, -200);
  EXPECT_FLOAT_EQ(meter.MAX_Y, 200);
  EXPECT_FLOAT_EQ(s.list->getNowPercent(), 0);

  // The up button at the top stays at the top; the down button steps 5 %.
  s.down(290, 260);
  s.up(290, 260);
  EXPECT_FLOAT_EQ(s.list->getNowPercent(), 0);
  s.down(290, -260);
  s.up(290, -260);
  EXPECT_NEAR(s.list->getNowPercent(), 0.05f, 1e-5f);
  // The bar follows the list one frame later: 5 % of its 400 units of travel puts it at 180.
  h.frames(1);
  EXPECT_NEAR(s.bar->rectTransform()->localPosition().y, 200 - 400 * 0.05f, 1e-3f);

  // Dragging the bar to the bottom of its area (and beyond) shows the end of the list.
  s.down(290, 0);
  // The bar goes to the finger's height, here 150 below the centre, wherever it stood before.
  s.move(290, -150);
  EXPECT_FLOAT_EQ(s.bar->rectTransform()->localPosition().y, -150);
  s.move(290, -200);
  s.move(290, -300);  // off the area: it gets MOUSE_OUT, the bar stays
  s.up(290, -300);
  h.frames(3);
  EXPECT_FLOAT_EQ(s.list->getNowPercent(), 1);
  EXPECT_EQ(s.shown().back(), 50);
  EXPECT_FLOAT_EQ(s.bar->rectTransform()->localPosition().y, -200);

  // The list keeps its place when the meter goes; only the link between them ends.
  s.list->toEjectDepthMeter();
  EXPECT_EQ(s.list->depthManager, nullptr);
  s.down(290, 260);
  s.up(290, 260);
  EXPECT_FLOAT_EQ(s.list->getNowPercent(), 1) << "the ejected meter's buttons do nothing";
}

TEST(Scroll, MovesAPlainContentBetweenItsLimits) {
  using namespace engine;
  GameHarness h(640, 1120, false);
  GameObject* canvas = ui::canvas(h.world(), "UILayer", 0);
  Image* area = ui::image(canvas, "area", Color(0, 0, 0, 0), {0, 0}, {400, 400});
  GameObject* content = ui::node(&area->gameObject(), "content", {0, 0}, {400, 800});
  Scroll* scroll = area->gameObject().addComponent<Scroll>();
  scroll->targetObj = Ref<GameObject>(content);
  // A plain scroller has no rows to measure, so its limits are given by hand, before its first
  // frame.
  scroll->MIN_Y = 0;
  scroll->MAX_Y = 400;
  h.frames(2);
  UiSystem& ui = h.world().module<UiSystem>();
  Input& in = h.world().module<Input>();
  in.pointerDown(0, ui.pixelFromStage({0, -100}));
  h.frames(1);
  in.pointerMove(0, ui.pixelFromStage({0, 100}));
  h.frames(1);
  // The finger rose from -100 to 100, and the content follows it one to one.
  EXPECT_FLOAT_EQ(content->transform().localPosition().y, 200);
  in.pointerMove(0, ui.pixelFromStage({0, 190}));
  h.frames(1);
  in.pointerUp(0, ui.pixelFromStage({0, 190}));
  h.frames(1);
  // The last step was 190 - 100 = 90, and the glide starts with half of it.
  EXPECT_FLOAT_EQ(scroll->loopMovementY, 45);
  // Released at 290 and moving up, the content overshoots 400. The frames are enough for it to
  // turn round and settle within 2 units of the limit, on the outer side.
  h.frames(400);
  EXPECT_GE(content->transform().localPosition().y, 400);
  EXPECT_LT(content->transform().localPosition().y, 402) << "glided past the end and came back";
}
