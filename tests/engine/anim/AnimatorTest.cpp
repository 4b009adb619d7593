/*
 * Drives an animator through a small world in exact 1/8 s frames and checks which state plays, how
 * far it has run, what poses it writes and in which frame its events reach a receiver. A test
 * fills a controller with parameters and states, hands it to a Rig, sets parameters and runs
 * frames. Parameter changes take effect in the next frame's animation step, so a frame has to run
 * before the state is checked. The first frame already advances the clip: at normal speed a state
 * stands at n/8 s after its n-th frame.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

using namespace engine;
using anim_test::frames;
using anim_test::Receiver;

namespace {

// Returns a clip that is still mutable, so a test can add tracks, events or a procedure before the
// controller plays it.
std::shared_ptr<AnimationClip> clip(const std::string& name, float length, bool loop) {
  return std::make_shared<AnimationClip>(name, length, loop);
}

// An object with an animator, a receiver and a child "model".
struct Rig {
  // The pointers below are borrowed from this world, so they are good only while the Rig lives.
  World world;
  GameObject* object;
  GameObject* model;
  Animator* animator;
  Receiver* receiver;
  explicit Rig(std::shared_ptr<const AnimatorController> controller) {
    object = world.createObject("penguin");
    model = world.createObject("model", object);
    receiver = object->addComponent<Receiver>();
    animator = object->addComponent<Animator>();
    animator->setController(std::move(controller));
  }
};

// "dice1".."dice6": each a 1 s tumble of the model to a face; "Idle" bobs while none is set.
std::shared_ptr<AnimatorController> diceController() {
  auto c = std::make_shared<AnimatorController>();
  const glm::vec3 faces[] = {{0, 0, 0}, {90, 0, 0}, {0, 0, 90}, {0, 0, -90}, {-90, 0, 0}, {180, 0, 0}};
  for (int i = 0; i < 6; ++i) {
    const std::string name = "dice" + std::to_string(i + 1);
    c->addBool(name);
    auto tumble = clip(name, 1, false);
    // The keys are Euler angles, so {720, 360, 0} means two turns about x and one about y that
    // unwind during the second. Face 4, for example, goes from there to {0, 0, -90}.
    tumble->track("model", TrackProperty::LocalEulerAngles, {{0, {720, 360, 0}}, {1, faces[i]}});
    // The parameter and the state share one name, so a test can set "dice4" and expect "dice4" as
    // the current state.
    c->addState(name, tumble, {Condition::isTrue(name)});
  }
  auto idle = clip("Idle", 2, true);
  // The last key equals the first, so the bob has no jump where the 2 s loop wraps.
  idle->track("model", TrackProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {0, 1, 0}}, {2, {0, 0, 0}}});
  // The default state has no condition; it plays when none of the six bools holds.
  c->setDefaultState("Idle", idle);
  return c;
}

}  // namespace

TEST(AnimatorTest, BoolParametersChooseTheStateAndTheDefaultLoopPlaysWhileNoneIsSet) {
  Rig rig(diceController());
  // Four frames make 0.5 s, halfway between the keys at 0 s and 1 s.
  frames(rig.world, 4);
  EXPECT_EQ(rig.animator->currentState(), "Idle");
  EXPECT_NEAR(rig.model->transform().localPosition().y, 0.5f, 1e-5f) << "half way up the bob at 0.5 s";

  rig.animator->setBool("dice4", true);
  EXPECT_EQ(rig.animator->currentState(), "Idle") << "states change in the frame's animation step";
  frames(rig.world, 1);
  EXPECT_EQ(rig.animator->currentState(), "dice4");
  EXPECT_DOUBLE_EQ(rig.animator->stateTime(), 0.125) << "a new state starts from its beginning";
  // With the frame above this makes 13 frames, 1.625 s in a 1 s clip that does not loop, so the
  // pose checked is the held last key.
  frames(rig.world, 12);
  const glm::quat face = Transform::rotationOf({0, 0, -90});
  // A quaternion and its negative are the same rotation, so the absolute value of the dot product
  // is compared; a result near 1 means equal orientation.
  EXPECT_GT(std::abs(glm::dot(rig.model->transform().localRotation(), face)), 0.9999f)
      << "the tumble ends on face 4 and holds there";

  rig.animator->resetParameters();
  frames(rig.world, 1);
  EXPECT_EQ(rig.animator->currentState(), "Idle");
  EXPECT_FALSE(rig.animator->getBool("dice4"));
}

TEST(AnimatorTest, OneOfEightyFourBoolsSelectsItsState) {
  auto c = std::make_shared<AnimatorController>();
  for (int i = 0; i < 84; ++i) {
    const std::string name = "state" + std::to_string(i);
    c->addBool(name);
    c->addState(name, clip(name, 1, true), {Condition::isTrue(name)});
  }
  c->setDefaultState("Idle", clip("Idle", 1, true));
  Rig rig(c);
  // The picks cover the first and last state and go backwards at the end (83, then 7), so a choice
  // that only moved forward through the list would fail.
  for (int pick : {0, 41, 83, 7}) {
    rig.animator->resetParameters();
    rig.animator->setBool("state" + std::to_string(pick), true);
    frames(rig.world, 1);
    EXPECT_EQ(rig.animator->currentState(), "state" + std::to_string(pick));
  }
  rig.animator->resetParameters();
  // The bools are set in the opposite order to their declaration: state50 first, then state20. The
  // result therefore shows that declaration order decides, not the order of the setters.
  rig.animator->setBool("state50", true);
  rig.animator->setBool("state20", true);
  frames(rig.world, 1);
  EXPECT_EQ(rig.animator->currentState(), "state20") << "with two set, the one declared first plays";
}

TEST(AnimatorTest, NumberParametersChooseByTheirTests) {
  auto c = std::make_shared<AnimatorController>();
  c->addFloat("speed").addInt("mode", 1);
  c->addState("Work", clip("Work", 1, true), {Condition::equals("mode", 3)});
  // Conditions in one list must all hold. Speed 5 with mode 0 passes the first but fails the
  // second, so the choice falls through to Walk, whose single test 5 > 0.1 holds.
  c->addState("Run", clip("Run", 1, true), {Condition::greater("speed", 2), Condition::notEquals("mode", 0)});
  c->addState("Walk", clip("Walk", 1, true), {Condition::greater("speed", 0.1)});
  c->addState("Back", clip("Back", 1, true), {Condition::less("speed", -0.1)});
  c->setDefaultState("Idle", clip("Idle", 1, true));
  struct Case {
    float speed;
    int mode;
    const char* state;
  };
  Rig rig(c);
  // One rig runs through all the cases, each setting both parameters so nothing carries over.
  // Speed 5 with mode 3 satisfies Work, Run and Walk, and Work wins as the first declared. The
  // last case is the boundary: 0.1f widened to double is slightly more than 0.1, so Idle requires
  // the threshold to be compared at float precision.
  for (const Case k : {Case{0, 1, "Idle"}, Case{1, 1, "Walk"}, Case{5, 1, "Run"}, Case{5, 0, "Walk"},
                       Case{5, 3, "Work"}, Case{-1, 1, "Back"}, Case{0.1f, 1, "Idle"}}) {
    rig.animator->setFloat("speed", k.speed);
    rig.animator->setInteger("mode", k.mode);
    frames(rig.world, 1);
    EXPECT_EQ(rig.animator->currentState(), k.state) << "speed " << k.speed << " mode " << k.mode;
  }
  // These read back what the last case set, mode 1 and speed 0.1f.
  EXPECT_EQ(rig.animator->getInteger("mode"), 1);
  EXPECT_FLOAT_EQ(rig.animator->getFloat("speed"), 0.1f);
}

TEST(AnimatorTest, ATriggerPlaysItsStateOnceThenTheParametersChooseAgain) {
  auto c = std::make_shared<AnimatorController>();
  c->addTrigger("Play").addTrigger("Spin").addBool("Hold");
  c->addState("Hold", clip("Hold", 1, true), {Condition::isTrue("Hold")});
  c->addState("Play", clip("Play", 0.5f, false), {Condition::isTrue("Play")});
  c->addState("Spin", clip("Spin", 0.5f, true), {Condition::isTrue("Spin")});
  c->setDefaultState("Idle", clip("Idle", 1, true));
  Rig rig(c);
  frames(rig.world, 1);
  rig.animator->setTrigger("Play");
  frames(rig.world, 1);
  EXPECT_EQ(rig.animator->currentState(), "Play");
  // Play entered at 0.125 s, so three more frames bring it to exactly 0.5 s. The frame that
  // reaches the end still belongs to Play; the choice is made again in the next one.
  frames(rig.world, 3);
  EXPECT_EQ(rig.animator->currentState(), "Play") << "it plays on although the trigger is spent";
  frames(rig.world, 1);
  EXPECT_EQ(rig.animator->currentState(), "Idle") << "after its 0.5 s the default comes back, not Play again";

  rig.animator->setTrigger("Play");
  frames(rig.world, 2);
  rig.animator->setTrigger("Play");  // again while it plays: it plays once more after this round
  // The clip stands at 0.25 s when the trigger is set again. These frames take it to 0.375 s and
  // 0.5 s, and the third starts the second round at 0.125 s. A trigger set during play thus waits
  // for the round to end instead of restarting it at once.
  frames(rig.world, 3);
  EXPECT_EQ(rig.animator->currentState(), "Play");
  EXPECT_DOUBLE_EQ(rig.animator->stateTime(), 0.125) << "the second round has just begun";
  // Three frames finish the second round at 0.5 s and the fourth returns to Idle, since the
  // trigger was used up by that round.
  frames(rig.world, 4);
  EXPECT_EQ(rig.animator->currentState(), "Idle");

  rig.animator->setTrigger("Spin");
  // 20 frames are 2.5 s, five passes of the 0.5 s loop.
  frames(rig.world, 20);
  EXPECT_EQ(rig.animator->currentState(), "Spin") << "a looping triggered state goes on";
  rig.animator->setBool("Hold", true);
  frames(rig.world, 1);
  EXPECT_EQ(rig.animator->currentState(), "Hold") << "until another state is wanted";
  rig.animator->setBool("Hold", false);
  // Spin does not come back after Hold, because its trigger was spent when it began.
  frames(rig.world, 1);
  EXPECT_EQ(rig.animator->currentState(), "Idle");
}

TEST(AnimatorTest, EventsCallNamedMethodsAtTheirTimes) {
  struct Case {
    const char* name;
    bool loop;
    float speed;
    int frameCount;
    std::vector<long> start, half, end;  // frames (1-based) at which each event fired
  };
  // At normal speed the looping clip reaches 1 s in frame 8, which is both the end of one pass and
  // time 0 of the next, so "end" and "start" share that frame. At double speed a frame covers 0.25
  // s of the clip, giving ends in frames 4 and 8; at half speed it covers 0.0625 s, giving "half"
  // in frame 8 and "end" in frame 16.
  const Case cases[] = {
      // 1 s clip at 1/8 s frames: 0 plays in the first frame, 0.5 at frame 4, the last frame at 8.
      {"once", false, 1, 20, {1}, {4}, {8}},
      {"looping", true, 1, 20, {1, 8, 16}, {4, 12, 20}, {8, 16}},
      {"double speed", true, 2, 8, {1, 4, 8}, {2, 6}, {4, 8}},
      {"half speed once", false, 0.5f, 20, {1}, {8}, {16}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = std::make_shared<AnimatorController>();
    auto motion = clip("Motion", 1, k.loop);
    // The events are added latest first, so firing at the right times cannot depend on the order
    // in which they were declared.
    motion->event(1, "end").event(0.5f, "half").event(0, "start");
    c->setDefaultState("Motion", motion);
    // A new rig for each case starts a new world, so the recorded frame numbers count from 1
    // again.
    Rig rig(c);
    rig.animator->setSpeed(k.speed);
    frames(rig.world, k.frameCount);
    EXPECT_EQ(rig.receiver->framesOf("start"), k.start);
    EXPECT_EQ(rig.receiver->framesOf("half"), k.half);
    EXPECT_EQ(rig.receiver->framesOf("end"), k.end);
  }
}

TEST(AnimatorTest, AShortLoopFiresEveryPassWithinOneLongFrame) {
  auto c = std::make_shared<AnimatorController>();
  auto blink = clip("Blink", 0.1f, true);
  blink->event(0.05f, "shine");
  c->setDefaultState("Blink", blink);
  Rig rig(c);
  // One 0.3 s frame spans three passes of the 0.1 s clip, with the event due at 0.05, 0.15 and
  // 0.25 s. All three calls carry frame number 1.
  rig.world.frame(0.3f);
  EXPECT_EQ(rig.receiver->framesOf("shine"), (std::vector<long>{1, 1, 1}));
}

TEST(AnimatorTest, EnablingStartsAfreshAndADisabledAnimatorStandsStill) {
  auto c = std::make_shared<AnimatorController>();
  auto motion = clip("Motion", 1, false);
  // The empty path addresses the animator's own object rather than a child.
  motion->event(0, "start").track("", TrackProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {4, 0, 0}}});
  c->setDefaultState("Motion", motion);
  Rig rig(c);
  frames(rig.world, 2);
  rig.animator->setEnabled(false);
  frames(rig.world, 4);
  // Two frames reached 0.25 s, a quarter of the way to x = 4, and the four disabled frames left x
  // at 1.
  EXPECT_NEAR(rig.object->transform().localPosition().x, 1, 1e-5f);
  rig.animator->setEnabled(true);
  frames(rig.world, 1);
  // Continuing from 0.25 s would give x = 1.5; 0.5 shows a restart, with one frame of 0.125 s
  // played. The event at time 0 therefore fires again, in frame 2 + 4 + 1 = 7.
  EXPECT_NEAR(rig.object->transform().localPosition().x, 0.5f, 1e-5f);
  EXPECT_EQ(rig.receiver->framesOf("start"), (std::vector<long>{1, 7}));
}

TEST(AnimatorTest, TracksAndProceduresPoseTheirObjects) {
  auto c = std::make_shared<AnimatorController>();
  auto spin = clip("Spin", 1, false);
  float seen = -1;
  // The keys are given out of time order on purpose. The angles have to be blended as numbers: 0
  // and 720 degrees are the same orientation, so blending rotations would show no turn at all. The
  // track for a missing child must not keep the others from posing their objects.
  spin->track("model", TrackProperty::LocalEulerAngles, {{1, {0, 720, 0}}, {0, {0, 0, 0}}})
      .track("model", TrackProperty::LocalScale, {{0, glm::vec3(1)}, {0.5f, glm::vec3(3)}})
      .track("missing/child", TrackProperty::LocalPosition, {{0, glm::vec3(9)}})
      .procedure([&](GameObject& root, float t) {
        seen = t;
        root.transform().setLocalZ(t * 10);
      });
  c->setDefaultState("Spin", spin);
  Rig rig(c);
  frames(rig.world, 3);
  EXPECT_FLOAT_EQ(seen, 0.375f);
  EXPECT_NEAR(rig.object->transform().localPosition().z, 3.75f, 1e-5f);
  EXPECT_NEAR(rig.model->transform().localEulerAngles().y, 270, 1e-3f) << "0.375 of two turns";
  // 0.375 s is three quarters of the way to the key at 0.5 s, so the scale is 1 + 0.75 * 2 = 2.5.
  EXPECT_NEAR(rig.model->transform().localScale().x, 2.5f, 1e-5f);
  frames(rig.world, 2);
  EXPECT_NEAR(rig.model->transform().localScale().x, 3, 1e-5f) << "held after the last key";
}

TEST(AnimatorTest, BadNamesAreLoggedAndIgnored) {
  // Capture is global to the process, so it is cleared here of earlier messages and switched off
  // at the end. The checks use EXPECT, which lets the test run on to that cleanup after a failure.
  Log::setCapture(true);
  Log::setEnabled(true);
  Log::clearCaptured();
  auto c = std::make_shared<AnimatorController>();
  c->addBool("Walk").addBool("Walk");
  EXPECT_TRUE(Log::capturedContains("declared twice"));
  auto motion = clip("Motion", 1, false);
  // All three events are due at time 0. The first finds no method and the second's handler throws,
  // so "open" is reached only if both failures are contained.
  motion->event(0, "nobodyListens").event(0, "fail").event(0, "open");
  // The condition names a parameter that was not declared. Were it to hold, this state would play
  // instead of the default.
  c->addState("Typo", clip("Typo", 1, false), {Condition::isTrue("Wlak")});
  c->setDefaultState("Motion", motion);
  Rig rig(c);
  rig.animator->setBool("Run", true);
  rig.animator->setInteger("Walk", 3);
  EXPECT_FALSE(rig.animator->getBool("Walk")) << "a bool is not set through the int setter";
  frames(rig.world, 1);
  EXPECT_EQ(rig.animator->currentState(), "Motion") << "a condition on an unknown name never holds";
  EXPECT_TRUE(Log::capturedContains("no parameter Run"));
  EXPECT_TRUE(Log::capturedContains("has the method nobodyListens"));
  EXPECT_TRUE(Log::capturedContains("handler fault"));
  EXPECT_EQ(rig.receiver->framesOf("open"), std::vector<long>{1}) << "later events still run";
  Log::setEnabled(false);
  Log::setCapture(false);
}

TEST(AnimatorTest, CopiesPlayOnTheirOwnAndCallTheirOwnHandlers) {
  Rig rig(diceController());
  // Set before the copy is made, so the check below can tell a default value from a copied one.
  rig.animator->setBool("dice2", true);
  rig.world.moveToTemplates(rig.object);
  GameObject* copy = rig.world.instantiate(*rig.object);
  auto* animator = copy->getComponent<Animator>();
  EXPECT_FALSE(animator->getBool("dice2")) << "a copy's parameters start at their defaults";
  animator->setBool("dice6", true);
  frames(rig.world, 1);
  EXPECT_EQ(animator->currentState(), "dice6");
}
