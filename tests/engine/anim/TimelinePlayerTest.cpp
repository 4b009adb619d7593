/*
 * Plays short timelines in a small world and checks when cues and clip events reach their
 * receivers, where tracks pose the barrel, and where the playhead stands afterwards. A Stage wires
 * the player to its cannon and barrel; a test then calls play() and steps frames of mostly 1/8 s.
 * The first frame after play() both fires what is due at time 0 and advances the playhead, so a
 * cue at t seconds comes in frame 8t of that run, and one at 0 in its first frame.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimReceiver.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Log.h"

using namespace engine;
using anim_test::frames;
using anim_test::Receiver;

namespace {

// A 1 s firing sequence on "cannon": cues at 0, 0.5 and 1 s on the cannon, a recoil clip on its
// child "barrel" from 0.25 s to 0.75 s with its own event at its end.
struct Stage {
  // The pointers below are borrowed from this world and are good only while the Stage lives.
  World world;
  GameObject* cannon;
  GameObject* barrel;
  Receiver* onCannon;
  Receiver* onBarrel;
  TimelinePlayer* player;
  Stage() {
    cannon = world.createObject("cannon");
    barrel = world.createObject("barrel", cannon);
    onCannon = cannon->addComponent<Receiver>();
    onBarrel = barrel->addComponent<Receiver>();
    auto recoil = std::make_shared<AnimationClip>("recoil", 0.5f, false);
    // The empty path is relative to the object the timeline gives the clip to, here the barrel.
    recoil->track("", TrackProperty::LocalPosition, {{0, {0, 0, 0}}, {0.5f, {0, 0, -2}}})
        .event(0.5f, "shine");
    auto timeline = std::make_shared<Timeline>(1.0f);
    // Cues are added out of time order, so the expected order has to come from their times. The
    // clip starts at 0.25 s and its event sits at 0.5 s within it, which puts "shine" at 0.75 s on
    // the timeline.
    timeline->cue(1, "end").cue(0, "start").cue(0.5f, "fire").track("barrel", recoil, 0.25f);
    player = cannon->addComponent<TimelinePlayer>();
    player->setTimeline(timeline);
  }
};

}  // namespace

TEST(TimelinePlayerTest, CuesCallNamedMethodsAtTheirTimesThenThePlayerStops) {
  Stage stage;
  EXPECT_DOUBLE_EQ(stage.player->duration(), 1);
  frames(stage.world, 2);
  EXPECT_TRUE(stage.onCannon->calls.empty()) << "nothing plays before play()";
  stage.player->setTime(0);
  stage.player->play();
  EXPECT_TRUE(stage.player->isPlaying());
  frames(stage.world, 12);
  // Played from frame 3: 0 s in frame 3, 0.5 s in frame 6, the last frame (1 s) in frame 10.
  EXPECT_EQ(stage.onCannon->calls, (std::vector<std::string>{"start@3", "fire@6", "end@10"}));
  // 0.75 s is six frames into a run that began in frame 3, hence frame 8.
  EXPECT_EQ(stage.onBarrel->calls, std::vector<std::string>{"shine@8"}) << "the clip's event at its end";
  EXPECT_FALSE(stage.player->isPlaying());
  // Reaching the end rewinds the playhead, which is why the next play() needs no setTime(0).
  EXPECT_DOUBLE_EQ(stage.player->time(), 0);

  stage.player->play();
  // 14 frames have passed, so this run covers frames 15 to 22, with 1 s reached in the last one.
  frames(stage.world, 8);
  EXPECT_EQ(stage.onCannon->framesOf("start"), (std::vector<long>{3, 15}))
      << "play() after the end starts over";
  EXPECT_EQ(stage.onCannon->framesOf("end"), (std::vector<long>{10, 22}));
}

TEST(TimelinePlayerTest, SettingTheTimeAndStoppingMoveThePlayhead) {
  Stage stage;
  stage.player->play();
  frames(stage.world, 5);  // 0.625 s
  EXPECT_DOUBLE_EQ(stage.player->time(), 0.625);
  stage.player->setTime(0);
  frames(stage.world, 1);
  EXPECT_EQ(stage.onCannon->framesOf("start"), (std::vector<long>{1, 6}))
      << "time 0 plays again, with its cue";
  // The jump skips the cue at 0.5 s without calling it. The next frame goes from 0.9 s past the
  // end at 1 s, so "end" fires and the player stops.
  stage.player->setTime(0.9);
  frames(stage.world, 1);
  EXPECT_EQ(stage.onCannon->framesOf("end"), std::vector<long>{7}) << "nothing between 0.125 and 0.9 played";
  EXPECT_EQ(stage.onCannon->framesOf("fire"), std::vector<long>{4});

  // Needed because the player stopped at the end above; stop() has to be tried on one that is
  // playing.
  stage.player->play();
  frames(stage.world, 2);
  stage.player->stop();
  EXPECT_FALSE(stage.player->isPlaying());
  EXPECT_DOUBLE_EQ(stage.player->time(), 0);
  const auto before = stage.onCannon->calls;
  // Ten frames are 1.25 s, longer than the whole timeline, so a player still running would have
  // called something.
  frames(stage.world, 10);
  EXPECT_EQ(stage.onCannon->calls, before) << "a stopped player calls nothing";
}

TEST(TimelinePlayerTest, TracksAnimateTheirObjectsWithinTheirRange) {
  Stage stage;
  stage.barrel->transform().setLocalPosition({0, 1, 0});
  stage.player->play();
  // 0.125 s lies before the clip's start at 0.25 s.
  frames(stage.world, 1);
  EXPECT_EQ(stage.barrel->transform().localPosition(), glm::vec3(0, 1, 0)) << "untouched before its start";
  frames(stage.world, 3);  // 0.5 s: half through the recoil
  // The keys are absolute positions: 0.25 s into the 0.5 s clip gives z = -1, halfway to -2.
  EXPECT_NEAR(stage.barrel->transform().localPosition().z, -1, 1e-5f);
  frames(stage.world, 3);  // 0.875 s: past its end
  // The clip ended at 0.75 s, between two checks, and its last pose has still been written.
  EXPECT_NEAR(stage.barrel->transform().localPosition().z, -2, 1e-5f);
  // A position the clip would not produce, so the next frame shows whether the finished track
  // still writes to the barrel.
  stage.barrel->transform().setLocalPosition({0, 0, 5});
  frames(stage.world, 1);
  EXPECT_EQ(stage.barrel->transform().localPosition(), glm::vec3(0, 0, 5)) << "a finished track lets go";
}

TEST(TimelinePlayerTest, ALoopingPlayerRunsTheCuesEveryRound) {
  Stage stage;
  stage.player->setLoop(true);
  stage.player->play();
  frames(stage.world, 20);
  // Frame 8 reaches 1 s, which ends one round and begins the next, so "end" and "start" both come
  // in it. After 20 frames, 2.5 s, the playhead is at 0.5 s of the third round.
  EXPECT_EQ(stage.onCannon->framesOf("start"), (std::vector<long>{1, 8, 16}));
  EXPECT_EQ(stage.onCannon->framesOf("end"), (std::vector<long>{8, 16}));
  EXPECT_TRUE(stage.player->isPlaying());
  EXPECT_DOUBLE_EQ(stage.player->time(), 0.5);
}

TEST(TimelinePlayerTest, CallsWithinOneFrameComeInTimeOrderAcrossObjects) {
  Stage stage;
  std::vector<std::string> order;
  // Both receivers append to one list, since their separate lists cannot show who was called first
  // within a frame.
  stage.onCannon->shared = stage.onBarrel->shared = &order;
  auto flash = std::make_shared<AnimationClip>("flash", 0.2f, false);
  flash->event(0.15f, "shine");
  auto quick = std::make_shared<Timeline>(0.3f);
  // The due times are start 0, fire 0.1, shine 0.05 + 0.15 = 0.2, open 0.25 and end 0.3 s. The
  // clip event has to be sorted in among the cues by its time on the timeline. The third argument
  // sends "open" to the barrel instead of the player's own object.
  quick->cue(0.3f, "end")
      .cue(0.1f, "fire")
      .track("barrel", flash, 0.05f)
      .cue(0, "start")
      .cue(0.25f, "open", "barrel");
  stage.player->setTimeline(quick);
  stage.player->play();
  stage.world.frame(1.0f / 3);  // the world's longest frame holds it all
  EXPECT_EQ(order, (std::vector<std::string>{"cannon.start", "cannon.fire", "barrel.shine", "barrel.open",
                                             "cannon.end"}));
}

TEST(TimelinePlayerTest, PlayingWithoutATimelineIsLogged) {
  World world;
  auto* player = world.createObject("empty")->addComponent<TimelinePlayer>();
  Log::setCapture(true);
  Log::clearCaptured();
  // With nothing to play, the call leaves the player stopped and logs the reason instead of
  // throwing.
  player->play();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(Log::capturedContains("no timeline"));
  Log::setCapture(false);
}
