/*
 * Drives tweens through a World in fixed steps of a sixtieth of a second and compares the
 * Transform, or counters kept by callbacks, with values worked out by hand. A tween is started by
 * a tweens call, configured through the handle it returns, and advanced by the world's frames.
 * Each test builds its own World, so tweens of one test cannot reach another. Callbacks capture
 * locals by reference, so those locals must outlive the frames that run them.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60;
void run(World& w, float seconds) {
  // Adding a half before the cast rounds to the nearest whole frame, so 0.25 seconds gives 15
  // frames even when the division lands just under 15.
  for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
    w.frame(kFrame);
}
}  // namespace

TEST(Tween, MovesToItsEndAndCompletesOnce) {
  World world;
  Transform& t = world.createObject("t")->transform();
  int completed = 0;
  tweens::moveLocalY(t, 10, 0.5f)->setEase(Ease::Linear).onComplete([&] { ++completed; });
  run(world, 0.25f);
  // Linear motion covers a third of a unit per frame here, so a tolerance of 0.2 leaves no room
  // for one frame too many or too few.
  EXPECT_NEAR(t.localPosition().y, 5, 0.2f);
  // This runs to 0.75 seconds in all, well past the end at 0.5, so the extra frames would show an
  // overshoot or a second completion.
  run(world, 0.5f);
  EXPECT_FLOAT_EQ(t.localPosition().y, 10);
  EXPECT_EQ(completed, 1);
}

TEST(Tween, ACallbackThatKillsEveryTweenEndsTheFramesTweenUpdate) {
  World world;
  Transform& a = world.createObject("a")->transform();
  Transform& b = world.createObject("b")->transform();
  // The tween on a is made first and writes its value before its onUpdate runs, so a has moved
  // when everything is killed. The tween on b must not be stepped afterwards in that same frame,
  // hence its exact 0 below.
  tweens::moveLocalY(a, 10, 1)->onUpdate([&] { world.tweens().killAll(); });
  tweens::moveLocalY(b, 10, 1);
  world.frame(kFrame);
  world.frame(kFrame);
  EXPECT_GT(a.localPosition().y, 0);
  EXPECT_FLOAT_EQ(b.localPosition().y, 0);
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST(Tween, KillLeavesTheValueAndTheNextTweenStartsFromIt) {
  World world;
  Transform& t = world.createObject("t")->transform();
  int completed = 0;
  auto a = tweens::scale(t, 1.2f, 0.2f);
  a->setEase(Ease::Linear).onComplete([&] { ++completed; });
  run(world, 0.1f);
  a->kill();
  const float mid = t.localScale().x;
  EXPECT_GT(mid, 1.0f);
  EXPECT_LT(mid, 1.2f);
  run(world, 0.2f);
  EXPECT_FLOAT_EQ(t.localScale().x, mid);
  EXPECT_EQ(completed, 0);
  auto b = tweens::scale(t, 0.0f, 0.2f);
  b->setEase(Ease::Linear);
  world.frame(kFrame);
  // One frame is a twelfth of 0.2 seconds, so from about 1.1 the scale falls to about 1.008.
  // Starting from the original 1 would give about 0.917 instead.
  EXPECT_NEAR(t.localScale().x, mid * (1 - kFrame / 0.2f), 1e-3f);
}

TEST(Tween, SequenceChildrenReadStartValuesWhenReachedAndCallbacksFire) {
  World world;
  Transform& t = world.createObject("t")->transform();
  std::vector<float> atCallback;
  auto seq = tweens::sequence(world, &t.gameObject());
  seq->append(tweens::moveLocalX(t, 10, 0.5f))
      .appendCallback([&] { atCallback.push_back(t.localPosition().x); })
      .append(tweens::moveLocalX(t, 4, 0.5f));
  run(world, 1.2f);
  // Comparing the whole vector checks two things: the callback ran once, and it ran when the first
  // leg had reached exactly 10 and the second had not begun.
  EXPECT_EQ(atCallback, std::vector<float>({10.0f}));
  EXPECT_FLOAT_EQ(t.localPosition().x, 4);
}

TEST(Tween, EndlessRestartLoopReplaysBothLegs) {
  World world;
  Transform& t = world.createObject("t")->transform();
  t.setLocalY(321);
  auto seq = tweens::sequence(world, &t.gameObject());
  seq->append(tweens::moveLocalY(t, 336, 1)).append(tweens::moveLocalY(t, 321, 1));
  seq->setLoops(-1);
  run(world, 1.0f);
  EXPECT_NEAR(t.localPosition().y, 336, 0.5f);
  run(world, 1.0f);
  EXPECT_NEAR(t.localPosition().y, 321, 0.5f);
  run(world, 1.0f);
  EXPECT_NEAR(t.localPosition().y, 336, 0.5f);
  EXPECT_TRUE(seq->isActive());
}

TEST(Tween, DiesWithItsTargetAndNeverCallsIntoIt) {
  World world;
  GameObject* g = world.createObject("t");
  int calls = 0;
  tweens::moveLocalX(g->transform(), 5, 1)->onComplete([&] { ++calls; });
  tweens::delayedCall(
      world, 0.2f, [&] { ++calls; }, g);
  world.destroy(g);
  run(world, 1.5f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST(Tween, RotationTakesTheShortWayOrTheFullDifference) {
  World world;
  Transform& t = world.createObject("t")->transform();
  t.setLocalEulerAngles({0, 0, 350});
  tweens::rotateLocal(t, {0, 0, 10}, 1)->setEase(Ease::Linear);
  run(world, 0.5f);
  // From 350 to 10 the short way is 20 degrees upwards, so halfway is 360, read back as about 0.
  // The plain difference of -340 would be at 180 here.
  EXPECT_NEAR(t.localEulerAngles().z, 0.0f, 1.0f);
  run(world, 0.6f);
  EXPECT_NEAR(t.localEulerAngles().z, 10.0f, 0.01f);
  // A swing to a negative angle crosses 0 downwards and rests at that angle.
  t.setLocalEulerAngles({0, 0, 5});
  float highest = 0;
  auto swing = tweens::rotateLocal(t, {0, 0, -4}, 1);
  swing->setEase(Ease::Linear).onUpdate([&] {
    const float z = t.localEulerAngles().z;
    // Angles read back in [0, 360), so those above 180 are folded to negatives: 356 counts as -4
    // and does not pass for a high point of the swing.
    highest = std::max(highest, z > 180 ? z - 360 : z);
  });
  run(world, 0.5f);
  EXPECT_NEAR(t.localEulerAngles().z, 0.5f, 0.2f);
  run(world, 0.6f);
  EXPECT_NEAR(t.localEulerAngles().z, 356.0f, 0.01f);
  EXPECT_LE(highest, 5.01f) << "never the long way round through 180";
  float turned = 0;
  tweens::value(world, 0, 1, 1, [&](float) {})->setEase(Ease::Linear);
  auto spin = tweens::rotateLocal(t, {0, 0, 720}, 1, RotateMode::FastBeyond360);
  spin->setEase(Ease::Linear).onUpdate([&] { turned = std::max(turned, t.localEulerAngles().z); });
  run(world, 1.2f);
  EXPECT_GT(turned, 300.0f) << "the full-difference spin passes every angle";
}

// The roulette's spin: thousands of degrees the whole way round, resting at the end angle reduced
// into [0, 360), and an angle of 0 set reads back as 0, never 360.
TEST(Tween, AFullDifferenceSpinTurnsThousandsOfDegreesAndRestsReduced) {
  World world;
  Transform& t = world.createObject("t")->transform();
  t.setLocalEulerAngles({0, 0, 30});
  float last = 30, turned = 0;
  auto spin = tweens::rotateLocal(t, {0, 0, 3000}, 8, RotateMode::FastBeyond360);
  spin->setEase(Ease::Linear).onUpdate([&] {
    float z = t.localEulerAngles().z;
    float d = z - last;
    // A frame turns about 6.2 degrees, so a large negative difference can only be the wrap at 360:
    // from 358 to 4 gives -354, corrected to 6.
    if (d < -180) d += 360;
    turned += d;
    last = z;
  });
  run(world, 8.5f);
  EXPECT_NEAR(turned, 2970, 2) << "from 30 to 3000, no short way";
  // 3000 is eight whole turns and 120 degrees over.
  EXPECT_NEAR(t.localEulerAngles().z, 120, 0.01f);
  for (float z : {0.0f, 360.0f, -360.0f, 720.0f}) {
    t.setLocalEulerAngles({0, 0, z});
    EXPECT_EQ(t.localEulerAngles().z, 0.0f) << z;
  }
}

// The roulette's hand hint: one ease over a whole looping sequence, each pass from the start.
TEST(Tween, AnEasedSequenceLoopsFromItsStartEachPass) {
  World world;
  Transform& t = world.createObject("t")->transform();
  t.setLocalX(95);
  SequenceHandle seq = tweens::sequence(world);
  seq->append(tweens::moveLocalX(t, -80, 2));
  seq->setEase(Ease::InSine);
  seq->setLoops(-1, LoopType::Restart);
  // The sequence's in-sine bends its timeline; the move keeps its own default ease (out-quad).
  const auto at = [](float f) {
    const float inSine = 1 - std::cos(f * 3.14159265f / 2);
    // The 175 is the distance from 95 to -80. Halfway through a pass in-sine gives 0.293, out-quad
    // turns that into 0.5, and x is 7.5; a quarter through, x is about 69.4.
    return 95 - 175 * (1 - (1 - inSine) * (1 - inSine));
  };
  run(world, 1.0f);
  EXPECT_NEAR(t.localPosition().x, at(0.5f), 1);
  // Now 2.5 seconds in, which is half a second into the second pass of two seconds.
  run(world, 1.5f);
  EXPECT_NEAR(t.localPosition().x, at(0.25f), 1) << "the second pass starts at 95 again";
  run(world, 4.0f);
  EXPECT_TRUE(seq->isActive());
}
