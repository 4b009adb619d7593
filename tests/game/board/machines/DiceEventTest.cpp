/*
 * Steps the dice throw of a real board scene frame by frame and checks what the scene, the camera
 * and the save data hold after each step. diceEvent carries the throw: 1 with the controls open, 2
 * and 3 around a launch, 4 while the dice come to rest, 5 once they are read, 0 when the throw is
 * left. A test sets its stock first, opens the controls, presses a button bit and then lets frames
 * run, because states and fades advance only with frames. The two rest tests skip the cannon and
 * put a die straight into state 4.
 */
#include <gtest/gtest.h>

#include "../DiceFixture.h"
#include "board/camera/CameraViewer.h"
#include "board/events/DougaMissPop.h"
#include "board/events/TicketKakuninPop.h"
#include "board/events/TicketPop.h"
#include "board/hud/Header.h"
#include "board/progression/KayakuKaifukuPop.h"
#include "board/world/Cannon.h"
#include "board/world/Dice6.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "services/VideoRewards.h"
#include "support/VideoService.h"

namespace {

// A null view counts as not shown, so expecting false also passes for a popup that does not exist.
bool shown(const engine::Component* view) {
  return view && view->gameObject().activeInHierarchy();
}

// A die made from the board's physics template, put into the throw by hand and held still (no
// simulation moves a kinematic body); the machine is then in its rest test.
Dice* stillDie(DiceFixture& b, glm::vec3 at) {
  // The die enters the scene's lists without a launch, so no gunpowder, counter or camera changes;
  // the caller moves it through its transform and sets the state itself.
  GameScene& s = *b.scene;
  engine::GameObject* g = b.h.world().instantiate(*s.diceTemplate, s.dorvalin.get());
  g->transform().setLocalScale(Dice::DICE_SCALE);
  g->transform().setPosition(at);
  Dice* d = g->getComponent<Dice>();
  d->gameScene = engine::Ref<GameScene>(&s);
  g->getComponent<engine::Rigidbody>()->setKinematic(true);
  s.dices.emplace_back(d);
  // These four lists run parallel to dices, one entry per die, and hold the pose of the frame
  // before; a die added without them would have nothing to be compared with.
  s.dicePositionKakos.emplace_back(0);
  s.diceEulerAngleXKakos.push_back(0);
  s.diceEulerAngleYKakos.push_back(0);
  s.diceEulerAngleZKakos.push_back(0);
  return d;
}

// Zeroes both clocks, so the second of stillness and the 15 second limit are counted from the next
// frame on.
void restTest(GameScene& s) {
  s.diceEvent = 4;
  s.diceEventKeikaTime = 0;
  s.diceTimeOut = 0;
}

}  // namespace

TEST(DiceEvent, TheFirstFiveSingleShotsShowFourTwoThreeSixOneAndTheSixthRollsFreely) {
  DiceFixture b;
  // One fixture serves the whole loop: the scripted face depends on how many single shots the save
  // data has counted, so a new board per shot would show 4 each time.
  const int32_t expected[] = {4, 2, 3, 6, 1};
  for (int32_t face : expected) {
    SCOPED_TRACE(face);
    const std::vector<int32_t> read = b.singleShot();
    EXPECT_EQ(read, std::vector<int32_t>{face});
  }
  EXPECT_EQ(b.st().mokuhyouTasseiJoukyous[1], 5);
  // Refills the stock so that the sixth shot cannot be refused for want of gunpowder.
  b.st().kayaku = 10;
  b.openControls();
  b.press(1);
  b.frame(2);
  ASSERT_EQ(b.scene->dices.size(), 1u);
  Dice& sixth = *b.scene->dices[0];
  EXPECT_FALSE(sixth.animator->enabled()) << "no scripted roll";
  EXPECT_FALSE(sixth.rb->isKinematic()) << "the simulation moves it";
  // The face of a free roll is not known beforehand, so the result, the step count and the log
  // line are compared with the die's own reading.
  ASSERT_TRUE(b.untilRead());
  ASSERT_EQ(b.scene->diceResults.size(), 1u);
  EXPECT_EQ(b.scene->diceResults[0], sixth.getResult()) << "read from the face that lies up";
  EXPECT_EQ(b.scene->masCount, sixth.getResult());
  EXPECT_GE(b.h.logIndex("サイコロの目：" + std::to_string(sixth.getResult())), 0);
}

TEST(DiceEvent, ASingleShotSpendsOneGunpowderAndRestartsTheRecoveryClockAtAnyCount) {
  // With 1 held the shot empties the stock, with 5 it leaves 4; the recovery clock must start anew
  // in both cases.
  for (int32_t held : {1, 5}) {
    SCOPED_TRACE(held);
    DiceFixture b;
    b.st().kayaku = held;
    b.st().kayakuInterval = 123;
    b.openControls();
    EXPECT_EQ(b.scene->diceEvent, 1);
    EXPECT_EQ(b.rig().cameraState, 2) << "behind the cannon";
    EXPECT_TRUE(b.rig().cameraControlFlg);
    EXPECT_FALSE(b.scene->footer->buttonEnable) << "the footer is leaving";
    b.press(1);
    EXPECT_EQ(b.st().kayaku, held - 1);
    EXPECT_EQ(b.st().kayakuInterval, StatusManager::KAYAKU_INTERVAL_MAX);
    EXPECT_EQ(b.st().mokuhyouTasseiJoukyous[1], 1);
    EXPECT_EQ(b.scene->dices.size(), 1u);
    EXPECT_EQ(&b.scene->dices[0]->gameObject().parent()->transform(), &b.scene->cannon->mawasu->transform())
        << "fired dice ride on the turret";
    EXPECT_EQ(b.rig().cameraState, 3) << "the camera follows the die";
    EXPECT_EQ(b.scene->diceEvent, 3) << "the cannon fired in the same frame";
    EXPECT_FALSE(b.scene->header->buttonEnable) << "the header is leaving";
    // Both bars lose their buttons at once but need this time to slide out before they count as
    // hidden.
    b.seconds(0.6);
    EXPECT_FALSE(shown(b.scene->footer.get()));
    EXPECT_FALSE(shown(b.scene->header.get()));
  }
}

TEST(DiceEvent, WithNoGunpowderTheLaunchButtonAsksForTheRecoveryPopupAndFiresNothing) {
  DiceFixture b;
  b.st().kayaku = 0;
  // Not refilled by the next tick.
  b.st().kayakuInterval = 900;
  b.openControls();
  // The play count is static and may already hold earlier sounds, so only its growth is tested.
  const int before = DiceFixture::played("ボタン決定音_プニッ");
  b.press(1);
  b.frame();
  EXPECT_TRUE(shown(b.scene->kayakuKaifukuPop.get()));
  EXPECT_TRUE(b.scene->dices.empty());
  EXPECT_EQ(b.scene->diceEvent, 1);
  EXPECT_EQ(b.st().kayaku, 0);
  EXPECT_EQ(b.st().mokuhyouTasseiJoukyous[1], 0);
  EXPECT_GT(DiceFixture::played("ボタン決定音_プニッ"), before);
}

TEST(DiceEvent, TheRestTestReadsAfterOneSecondOfStillnessAndAMoveStartsItAgain) {
  DiceFixture b;
  GameScene& s = *b.scene;
  // Left unrotated, the die has face 1 up, which is the result expected at the end.
  stillDie(b, {-500, 3, 20});
  restTest(s);
  // The first frame compares with the zero entries: a move.
  b.frame(59);
  // 58 frames are about 0.97 s, just short of the second that ends the test.
  EXPECT_EQ(s.diceEvent, 4) << "58 still frames";
  s.dices[0]->transform().setPosition({-500, 3.2f, 20});
  // The nudge restarts the clock: the frame that sees it, then one second of still frames (the
  // sum of 60 frame times may fall a hair short of 1 s, which costs one more frame).
  int frames = 0;
  // The frame limit makes a rest test that never ends fail instead of hang.
  while (s.diceEvent == 4 && frames < 200) {
    b.frame();
    ++frames;
  }
  // Had the clock run on through the nudge, the read would have come after about two more frames.
  EXPECT_GE(frames, 61);
  EXPECT_LE(frames, 62);
  EXPECT_EQ(s.diceEvent, 5);
  EXPECT_EQ(s.diceResults, std::vector<int32_t>{1});
}

TEST(DiceEvent, ADieThatNeverRestsIsRead15SecondsAfterItsLaunch) {
  DiceFixture b;
  GameScene& s = *b.scene;
  Dice* d = stillDie(b, {-500, 3, 20});
  // A quarter turn about z puts face 3 up; it rocks by 0.2 degrees every frame.
  d->transform().setEulerAngles({0, 0, 90});
  restTest(s);
  for (int frame = 1; s.diceEvent == 4 && frame < 2000; ++frame) {
    // Odd frames turn by -0.2 degrees and even ones by +0.2, so the pose changes each frame
    // without drifting away from face 3. The limit is 15 * 60 = 900 frames, and the bounds in the
    // loop leave a frame or so for rounding in the summed times.
    d->transform().rotate({0, 0.2f * (frame % 2 == 0 ? 1.0f : -1.0f), 0}, engine::Space::World);
    b.frame();
    if (s.diceEvent == 4)
      EXPECT_LT(frame, 15 * 60 + 2);
    else
      EXPECT_GE(frame, 15 * 60 - 1);
  }
  EXPECT_EQ(s.diceEvent, 5);
  EXPECT_EQ(s.diceResults, std::vector<int32_t>{3}) << "read as it lies";
}

TEST(DiceEvent, ThreeDiceAfterAWatchedVideoLaunchAtHalfSecondStepsAndAddUp) {
  DiceFixture b([](StatusManager& st) {
    for (int n = 1; n <= 3; ++n)
      st.stationLevels[n] = 1;
  });
  GameScene& s = *b.scene;
  engine::Mediation& video = awakenVideoService(b.h.world());
  video.steer(engine::Mediation::Outcome::Watched);
  b.st().kayaku = 2;
  b.openControls();
  // This bit selects three dice; the launch button then starts the video instead of a single shot.
  b.press(0x10);
  ASSERT_TRUE(b.ui().dice3SelectFlg);
  b.press(1);
  EXPECT_TRUE(s.dices.empty()) << "nothing before the video ends";
  ASSERT_TRUE(b.h.until([&] { return !s.dices.empty(); }, 120));
  EXPECT_EQ(s.dices.size(), 1u);
  EXPECT_FALSE(b.rig().cameraControlFlg) << "the camera stays on the cannon";
  EXPECT_EQ(b.rig().cameraState, 2);
  // Each later die, 0.5 s after the one before, puts the machine back to 2 and restarts the time-out.
  std::vector<int> launchFrames;
  // 90 frames are 1.5 s, enough for the launches due near frames 30 and 60. The first die is
  // already out, so launchFrames records only the two later ones.
  for (int frame = 1; frame <= 90; ++frame) {
    const std::size_t before = s.dices.size();
    b.frame();
    if (s.dices.size() > before) {
      launchFrames.push_back(frame);
      EXPECT_EQ(s.diceEvent, 2);
    }
    // Two frames after a launch the machine has passed from 2 through 3 to 4. The time-out then
    // holds at most about 2/60 = 0.033 s, which shows that it was reset by this die and not by the
    // first.
    if (!launchFrames.empty() && frame == launchFrames.back() + 2) {
      EXPECT_EQ(s.diceEvent, 4);
      EXPECT_LT(s.diceTimeOut, 0.05f);
    }
  }
  ASSERT_EQ(launchFrames.size(), 2u);
  EXPECT_NEAR(launchFrames[0], 30, 1);
  EXPECT_NEAR(launchFrames[1], 60, 1);
  EXPECT_EQ(s.dices.size(), 3u);
  ASSERT_TRUE(b.untilRead());
  ASSERT_EQ(s.diceResults.size(), 3u);
  EXPECT_EQ(s.masCount, s.diceResults[0] + s.diceResults[1] + s.diceResults[2]);
  for (const engine::Ref<Dice>& d : s.dices)
    EXPECT_FALSE(d->animator->enabled()) << "three dice roll freely";
  EXPECT_EQ(b.st().kayaku, 2) << "no gunpowder spent";
  // The three launches count as one three-dice throw.
  EXPECT_EQ(b.st().mokuhyouTasseiJoukyous[4], 1);
  EXPECT_EQ(b.st().rewardDice3HasshaLog, 1);
  EXPECT_EQ(b.st().logEventNames.back(), "動画：サイコロ3発");
  EXPECT_EQ(b.st().logEventLevels.back(), "1");
}

TEST(DiceEvent, AFailedVideoFiresNothingAndTheNextWatchedOneFiresThreeDiceOnce) {
  DiceFixture b([](StatusManager& st) {
    for (int n = 1; n <= 3; ++n)
      st.stationLevels[n] = 1;
  });
  GameScene& s = *b.scene;
  engine::Mediation& video = awakenVideoService(b.h.world());
  video.setStock(false);
  b.openControls();
  b.press(0x20);
  b.press(1);
  EXPECT_TRUE(shown(s.dougaMissPop.get())) << "no video in stock";
  // Closes the popup as its button would; the half second lets it go before the next press.
  s.dougaMissPop->onButtonFlg = 2;
  b.seconds(0.5);
  video.setStock(true);
  video.steer(engine::Mediation::Outcome::Failed);
  // The three-dice choice outlives the failed attempt, so the launch button alone asks for the
  // next video.
  b.press(1);
  b.seconds(1.5);
  EXPECT_TRUE(shown(s.dougaMissPop.get()));
  EXPECT_GE(b.h.logIndex("再生失敗"), 0);
  EXPECT_TRUE(s.dices.empty());
  EXPECT_EQ(s.diceEvent, 1);
  EXPECT_TRUE(b.ui().buttonEnable) << "the controls are back";
  s.dougaMissPop->onButtonFlg = 2;
  b.seconds(0.5);
  video.steer(engine::Mediation::Outcome::Watched);
  b.press(1);
  // Covers the video and the two half-second steps. Three dice and counters at 1 show that the two
  // failed attempts left no grant behind.
  b.seconds(3);
  EXPECT_EQ(s.dices.size(), 3u);
  EXPECT_EQ(b.st().rewardDice3HasshaLog, 1);
  EXPECT_EQ(b.st().mokuhyouTasseiJoukyous[4], 1);
}

TEST(DiceEvent, AVideoClosedEarlyGrantsNothing) {
  DiceFixture b([](StatusManager& st) {
    for (int n = 1; n <= 3; ++n)
      st.stationLevels[n] = 1;
  });
  engine::Mediation& video = awakenVideoService(b.h.world());
  video.steer(engine::Mediation::Outcome::Closed);
  b.openControls();
  b.press(0x10);
  b.press(1);
  b.seconds(2);
  EXPECT_GE(b.h.logIndex("全部見てない"), 0);
  EXPECT_TRUE(b.scene->dices.empty());
  EXPECT_EQ(b.st().rewardDice3HasshaLog, 0);
  // Still in the throw, with the controls open for another attempt.
  EXPECT_EQ(b.scene->diceEvent, 1);
}

TEST(DiceEvent, ATicketDieCountsItsNumberWhateverFaceIsUp) {
  // Item 266 is the ticket numbered 6, the only one this test hands out.
  DiceFixture b([](StatusManager& st) { st.items[266] = 1; });
  GameScene& s = *b.scene;
  const int32_t kayaku = b.st().kayaku;
  b.openControls();
  b.press(4);
  ASSERT_TRUE(shown(s.ticketPop.get()));
  b.seconds(0.5);
  // The number is set before the flag, since the popup acts on the flag in the next frame.
  // Refusing 3 leaves the popup open, so 6 can be chosen straight away.
  s.ticketPop->onButtonNo = 3;
  s.ticketPop->onButtonFlg = 4;
  b.frame();
  EXPECT_FALSE(shown(s.ticketKakuninPop.get())) << "no ticket 3 held";
  s.ticketPop->onButtonNo = 6;
  s.ticketPop->onButtonFlg = 4;
  b.frame();
  ASSERT_TRUE(shown(s.ticketKakuninPop.get()));
  EXPECT_EQ(s.ticketKakuninPop->ticketNo, 6);
  b.seconds(0.5);
  s.ticketKakuninPop->onButtonFlg = 2;
  b.frame();
  EXPECT_EQ(b.st().items[266], 0);
  EXPECT_EQ(b.st().mokuhyouTasseiJoukyous[6], 1);
  EXPECT_EQ(b.st().kayaku, kayaku) << "no gunpowder spent";
  ASSERT_EQ(s.dices.size(), 1u);
  EXPECT_NE(dynamic_cast<Dice6*>(s.dices[0].get()), nullptr);
  // A ticket die hangs directly under the scene's dorvalin object, not on the turret as a fired
  // die does.
  EXPECT_EQ(s.dices[0]->gameObject().parent(), s.dorvalin.get());
  ASSERT_TRUE(b.untilRead());
  EXPECT_EQ(s.masCount, 6);
}

TEST(DiceEvent, TheReturnButtonLeavesTheThrowAndTheBarsComeBack) {
  DiceFixture b;
  b.openControls();
  b.press(2);
  // The state falls back to 0 at once, while the dice controls still need their fade.
  EXPECT_EQ(b.scene->diceEvent, 0);
  EXPECT_TRUE(shown(b.scene->footer.get()));
  EXPECT_EQ(b.rig().cameraState, 0);
  EXPECT_TRUE(b.rig().cameraControlFlg);
  b.seconds(0.6);
  EXPECT_FALSE(shown(b.scene->diceUI.get())) << "faded out";
  EXPECT_FALSE(b.scene->ensyutsuFlg);
}

TEST(DiceEvent, AReadThrowHandsTheTotalToTheRouteSearchAndClearsItsDice) {
  DiceFixture b;
  b.st().kayaku = 3;
  b.openControls();
  b.press(1);
  ASSERT_TRUE(b.untilRead());
  // The first single shot of a new board is scripted to show 4.
  EXPECT_EQ(b.scene->masCount, 4);
  b.frame();
  EXPECT_FALSE(b.rig().cameraControlFlg) << "state 5: the squares are being marked";
  b.frame();
  // Dice and their remembered poses are dropped together, which keeps the lists parallel for the
  // next throw.
  EXPECT_TRUE(b.scene->dices.empty());
  EXPECT_TRUE(b.scene->dicePositionKakos.empty());
}
