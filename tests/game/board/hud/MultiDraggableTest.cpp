/*
 * Plays finger and wheel gestures on a MultiDraggable and checks how the content pans, glides,
 * stops at its edges and zooms. Drag builds the scene and turns stage coordinates into pixels, so
 * the tests can speak in stage units. Its press, move and release helpers each run one frame,
 * which makes one call one frame of input. Results are read back from the content's position and
 * the holder's scale.
 */
#include <gtest/gtest.h>

#include "app/MainEngine.h"
#include "board/hud/MultiDraggable.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "support/GameHarness.h"

namespace {

/// A content of a given size in a scaled holder at the centre of a 640 x 1120 screen, dragged with
/// the default view (0..640 x 0..1120, overshoot 100) and one interface button at the bottom.
struct Drag {
  GameHarness h{640, 1120, false};
  MultiDraggable* d = nullptr;
  engine::GameObject* content = nullptr;
  engine::GameObject* button = nullptr;

  explicit Drag(glm::vec2 size) {
    // The stage fills the screen one unit a pixel, as the start-up measures it for this screen.
    MainEngine::stageScale = 1;
    // These are static fields shared by the whole test program, so each Drag sets them before it
    // builds its canvas.
    MainEngine::displayWidth = 640;
    MainEngine::displayHeight = 1120;
    engine::GameObject* canvas = engine::ui::canvas(h.world(), "dragCanvas", 100);
    engine::GameObject* root = engine::ui::fill(canvas, "drag");
    // Zooming scales the holder and panning moves the content inside it, so the two can be read
    // apart. The content's position is therefore in the holder's units, not in stage units.
    engine::GameObject* holder = engine::ui::node(root, "holder", {0, 0}, {1, 1});
    content =
        &engine::ui::image(holder, "content", engine::Color(0.2f, 0.4f, 0.6f), {0, 0}, size)->gameObject();
    content->setLayer("Default");
    // The button is centred 60 units above the bottom edge at y = -560, so a press at (0, -500)
    // lands in its middle.
    button = &engine::ui::image(root, "button", engine::Color(1, 0, 0), {0, -500}, {200, 80})->gameObject();
    d = root->addComponent<MultiDraggable>();
    d->MoveTargetObj = engine::Ref<engine::GameObject>(content);
    d->ScaleTargetObj = engine::Ref<engine::GameObject>(holder);
    // One frame runs with the scene complete before a test sends its first touch.
    h.frames(1);
  }
  engine::Input& input() { return h.world().module<engine::Input>(); }
  glm::vec2 pixel(glm::vec2 stage) { return h.world().module<engine::UiSystem>().pixelFromStage(stage); }
  void down(int f, glm::vec2 s) {
    input().pointerDown(f, pixel(s));
    h.frames(1);
  }
  void move(int f, glm::vec2 s) {
    input().pointerMove(f, pixel(s));
    h.frames(1);
  }
  void up(int f, glm::vec2 s) {
    input().pointerUp(f, pixel(s));
    h.frames(1);
  }
  glm::vec2 at() const { return glm::vec2(content->transform().localPosition()); }
  float scale() const { return d->ScaleTargetObj->transform().localScale().x; }
};

}  // namespace

TEST(MultiDraggable, OneFingerDragsThenGlidesLosingATenthAFrame) {
  Drag g({2000, 3000});
  g.down(0, {0, 0});
  for (int i = 1; i <= 4; ++i)
    g.move(0, {10.0f * i, 0});
  EXPECT_NEAR(g.at().x, 40, 1e-3) << "the content follows the finger";
  // The control value has the opposite sign to the finger: a step of 10 to the right gives -10,
  // and one decay by 0.9 leaves -9.
  EXPECT_NEAR(g.d->positionControl.x, -9, 1e-3) << "the last step, already decayed once";
  // The release frame still counts a finger: the speed decays once more without a glide.
  g.up(0, {40, 0});
  EXPECT_NEAR(g.at().x, 40, 1e-3);
  float x = g.at().x;
  // The release frame has taken the speed from 9 to 8.1. The loop decays before it moves, so the
  // first glide step is 7.29, to x = 47.29, and the next is 6.561, to 53.851.
  float speed = 8.1f;
  for (int i = 0; i < 5; ++i) {
    g.h.frames(1);
    speed *= 0.9f;
    x += speed;
    EXPECT_NEAR(g.at().x, x, 1e-2) << "frame " << i;
  }
}

TEST(MultiDraggable, ASlowLastStepStopsDeadAndAFingerOnTheInterfaceDragsNothing) {
  Drag g({2000, 3000});
  g.down(0, {0, 0});
  g.move(0, {20, 0});
  // The last step is only 0.6 units after one of 20. It is the last step that decides the glide,
  // so the earlier fast one must not carry the content on.
  g.move(0, {20.6f, 0});
  g.up(0, {20.6f, 0});
  const glm::vec2 stopped = g.at();
  g.h.frames(10);
  EXPECT_EQ(g.at(), stopped);

  // The press starts on the button and moves 120 units away from there. The content must stay put
  // for the whole gesture, including the frames after the release.
  g.down(0, {0, -500});
  g.move(0, {60, -500});
  g.move(0, {120, -500});
  g.up(0, {120, -500});
  g.h.frames(3);
  EXPECT_EQ(g.at(), stopped);
}

TEST(MultiDraggable, ALargeContentIsHeldBackAtItsEdgesAndSpringsToCoverTheView) {
  Drag g({2000, 3000});
  // Drag far to the right: the content's left edge may come at most 100 content units inside.
  g.down(0, {-300, 0});
  // At scale 1 the left edge starts at 320 - 1000 = -680. The finger travels 1200 units, which
  // would take the edge to 520 if nothing held it at 100.
  for (int i = 1; i <= 20; ++i)
    g.move(0, {-300 + 60.0f * i, 0});
  const float left = g.d->getLeft();
  EXPECT_NEAR(left, 100, 1e-2) << "held at the hard edge";
  g.up(0, {900, 0});
  // From the release on, each frame's edge is compared with the frame before, so a bounce away
  // from the view would be caught even if the end position were right.
  float gap = g.d->getLeft();
  for (int i = 0; i < 30; ++i) {
    g.h.frames(1);
    const float now = g.d->getLeft();
    EXPECT_LE(now, gap + 1e-3f) << "frame " << i << ": only ever back towards the view's edge";
    gap = now;
  }
  EXPECT_LT(gap, 10);
  EXPECT_GE(g.d->getRight(), 640);
}

TEST(MultiDraggable, ASmallContentMayOvershootThenSpringsBackInside) {
  Drag g({300, 300});
  g.down(0, {0, 0});
  // At scale 1 the left edge starts at 320 - 150 = 170, and a drag of 500 to the left would take
  // it to -330 without the limit at -100.
  for (int i = 1; i <= 10; ++i)
    g.move(0, {-50.0f * i, 0});
  EXPECT_NEAR(g.d->getLeft(), -100, 1e-2) << "the hard limit";
  g.up(0, {-500, 0});
  float prev = g.d->getLeft();
  for (int i = 0; i < 60; ++i) {
    g.h.frames(1);
    EXPECT_GE(g.d->getLeft(), prev - 1e-3f);
    prev = g.d->getLeft();
  }
  EXPECT_NEAR(g.d->getLeft(), 0, 1);
}

TEST(MultiDraggable, PinchZoomsWithinItsHardLimitsAndSpringsBackIntoRange) {
  Drag g({2000, 3000});
  g.down(0, {-50, 0});
  g.down(1, {50, 0});
  // Spreading the fingers 40 units a frame: +0.08 of scale a frame.
  for (int i = 1; i <= 40; ++i) {
    // The first finger's move is sent without running a frame, and move() for the second one then
    // runs it. Both moves land in the same frame, which a pinch needs; two move() calls would
    // spread them over two.
    g.input().pointerMove(0, g.pixel({-50.0f - 20 * i, 0}));
    g.move(1, {50.0f + 20 * i, 0});
    EXPECT_LE(g.scale(), 3.25f + 1e-4f);
  }
  EXPECT_FLOAT_EQ(g.scale(), 3.25f) << "the hard limit";
  EXPECT_EQ(g.d->nowState, MultiDraggable::State::Pinch);
  g.up(1, {850, 0});
  g.up(0, {-850, 0});
  // The release leaves the scale at 3.25, above the range. The frames let the spring bring it back
  // to 3, where the second half of the test starts.
  for (int i = 0; i < 120; ++i)
    g.h.frames(1);
  EXPECT_NEAR(g.scale(), 3, 0.01) << "springs back to the top of the range";

  // Both fingers the same way: neither pan nor zoom.
  const glm::vec2 at = g.at();
  const float s = g.scale();
  g.down(0, {-50, 0});
  g.down(1, {50, 0});
  // Both fingers go 10 units right per frame, so their distance stays 100 and there is nothing to
  // zoom.
  for (int i = 1; i <= 5; ++i) {
    g.input().pointerMove(0, g.pixel({-50.0f + 10 * i, 0}));
    g.move(1, {50.0f + 10 * i, 0});
  }
  EXPECT_EQ(g.d->nowState, MultiDraggable::State::Default);
  EXPECT_NEAR(g.scale(), s, 1e-3);
  EXPECT_NEAR(g.at().x, at.x, 1e-3);
}

TEST(MultiDraggable, AfterAPinchTheFirstFingerStaysStillUntilPressedAgain) {
  Drag g({2000, 3000});
  g.down(0, {-50, 0});
  g.down(1, {50, 0});
  g.input().pointerMove(0, g.pixel({-80, 0}));
  g.move(1, {80, 0});
  ASSERT_EQ(g.d->nowState, MultiDraggable::State::Pinch);
  g.up(1, {80, 0});
  // Anything still moving after the pinch gets time to settle, so that a later change of position
  // can come only from the remaining finger.
  g.h.frames(30);
  const glm::vec2 at = g.at();
  g.move(0, {0, 0});
  g.move(0, {60, 0});
  EXPECT_NEAR(g.at().x, at.x, 1e-3) << "still pinching: the drag does not start";
  g.up(0, {60, 0});
  g.down(0, {0, 0});
  g.move(0, {30, 0});
  g.move(0, {60, 0});
  // The bound is far below the finger's 60 units because the check asks only whether dragging
  // works again after a new press, not how far it goes.
  EXPECT_GT(g.at().x, at.x + 20);
}

TEST(MultiDraggable, TheWheelZoomsInAndOutWithinTheSameLimits) {
  Drag g({2000, 3000});
  const float start = g.scale();
  g.input().wheel(2);
  g.h.frames(30);
  EXPECT_GT(g.scale(), start + 0.3f) << "away from the user zooms in";
  EXPECT_LE(g.scale(), g.d->SCALE_MAX);
  // A turn this large would overshoot any limit. One frame later the scale may lie below SCALE_MIN
  // but not below SCALE_MIN_OVER, and the following frames spring it back.
  g.input().wheel(-200);
  g.h.frames(1);
  EXPECT_GE(g.scale(), g.d->SCALE_MIN_OVER) << "never past the hard limit";
  g.h.frames(120);
  EXPECT_NEAR(g.scale(), g.d->SCALE_MIN, 0.01f) << "and springs back into range";
}
