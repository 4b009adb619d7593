/*
 * Runs a loaded board frame by frame and checks what the scene works out again as it goes: the
 * busy flags, the popup queue, the buttons over the train, the signboard marks, the sky and light,
 * and the main layer's input bits. Each test makes its own BoardFixture, writes state straight
 * into the scene or StatusManager, then runs frames before reading the result, because these
 * values follow the state only when a frame has passed. The counts of frames and seconds are
 * therefore part of what is tested.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/camera/CameraUI.h"
#include "board/events/ItemGetPop.h"
#include "board/events/MiniGameMasPop.h"
#include "board/events/TakaraGetPop.h"
#include "board/events/WarpEventMasPop.h"
#include "board/hud/Header.h"
#include "board/hud/Tutorial.h"
#include "board/hud/UILayerController.h"
#include "board/progression/AnimalGetPop.h"
#include "board/progression/StationKaihouJoukenTasseiPop.h"
#include "board/progression/StationList.h"
#include "board/world/KanbanMark.h"
#include "board/world/Station.h"
#include "board/world/Train1.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLook.h"
#include "engine/vcam/VirtualCamera.h"

namespace {

// A null object counts as hidden, and so does an active one under an inactive parent.
bool shown(const engine::GameObject* g) {
  return g && g->activeInHierarchy();
}
// An empty Ref reads as not shown, so a false result does not prove that the popup exists.
template <class T>
bool shownPop(const engine::Ref<T>& pop) {
  return pop && pop->gameObject().activeInHierarchy();
}

}  // namespace

// Three flags are watched because they differ in what raises them: a machine in the table raises
// all three, while the cases after the loop raise only some.
TEST(GameSceneFrameLoop, EveryMachineButTheGoldWhaleMakesTheBoardBusy) {
  BoardFixture b;
  GameScene& s = *b.scene;
  struct Case {
    const char* name;
    // A pointer to member lets one loop write each machine's state in the same scene.
    int32_t GameScene::*state;
  } cases[] = {
      {"dice", &GameScene::diceEvent},
      {"stationKaihouJoukenTassei", &GameScene::stationKaihouJoukenTasseiEvent},
      {"stationKaihou", &GameScene::stationKaihouEvent},
      {"stationZouchiku", &GameScene::stationZouchikuEvent},
      {"animalGet", &GameScene::animalGetEvent},
      {"animalRankUp", &GameScene::animalRankUpEvent},
      {"takaraGet", &GameScene::takaraGetEvent},
      {"trainWarp", &GameScene::trainWarpEvent},
      {"penguinMoney", &GameScene::penguinMoneyEvent},
      {"takaraBigSmall", &GameScene::takaraBigSmallEvent},
      {"roulette", &GameScene::rouletteEvent},
      {"slot", &GameScene::slotEvent},
      {"ojamaKaihouOshirase", &GameScene::ojamaKaihouOshiraseEvent},
      {"ojamaKaihou", &GameScene::ojamaKaihouEvent},
      {"coinHeartNejiMas", &GameScene::coinHeartNejiMasEvent},
      {"rewardMas", &GameScene::rewardMasEvent},
      {"kansyasaiMas", &GameScene::kansyasaiMasEvent},
      {"penguinBankMas", &GameScene::penguinBankMasEvent},
      {"miniGameEventMas", &GameScene::miniGameEventMasEvent},
      {"warpEventMas", &GameScene::warpEventMasEvent},
      {"mokuhyouTassei", &GameScene::mokuhyouTasseiEvent},
      {"trainCustom", &GameScene::trainCustomEvent},
  };
  // The baseline: with nothing running all three flags must be down, or the checks in the loop
  // would prove nothing.
  b.frame();
  EXPECT_FALSE(s.ensyutsuFlgKyoutsuu || s.ensyutsuFlgSkill2EventSkip || s.ensyutsuFlg);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.*c.state = 3;
    b.frame();
    EXPECT_TRUE(s.ensyutsuFlgKyoutsuu);
    EXPECT_TRUE(s.ensyutsuFlgSkill2EventSkip);
    EXPECT_TRUE(s.ensyutsuFlg);
    // Back to 0 before the next machine, so that a flag seen up can only come from the machine
    // named in the trace.
    s.*c.state = 0;
    b.frame();
    EXPECT_FALSE(s.ensyutsuFlg);
  }
  // The exception: skill2Event raises ensyutsuFlg alone, so code that asks either of the other two
  // flags does not see it.
  s.skill2Event = 1;
  b.frame();
  EXPECT_FALSE(s.ensyutsuFlgKyoutsuu);
  EXPECT_FALSE(s.ensyutsuFlgSkill2EventSkip);
  EXPECT_TRUE(s.ensyutsuFlg);
  s.skill2Event = 0;
  s.tutorial->tutorialOpeningEvent = 2;
  b.frame();
  EXPECT_TRUE(s.ensyutsuFlgKyoutsuu);
  s.tutorial->tutorialOpeningEvent = 0;
  s.cameraUI->open();
  b.frame();
  EXPECT_TRUE(s.ensyutsuFlgKyoutsuu);
  s.cameraUI->gameObject().setActive(false);
  // The station list is the reverse case: it raises the skip flag while ensyutsuFlg stays down, so
  // neither flag can stand in for the other.
  s.uiLayerController->stationList->gameObject().setActive(true);
  b.frame();
  EXPECT_FALSE(s.ensyutsuFlgKyoutsuu);
  EXPECT_TRUE(s.ensyutsuFlgSkill2EventSkip);
  EXPECT_FALSE(s.ensyutsuFlg);
}

TEST(GameSceneFrameLoop, QueuedPopupsOpenInOrderOnlyOnceTheItemGetPopupIsGone) {
  BoardFixture b;
  GameScene& s = *b.scene;
  // All three requests are made before any frame runs, so they compete in the same queue.
  s.setItemGetPopOpenFlg();
  s.setRouletteEventStartFlg();
  s.setTakaraGetPopOpenFlg();
  // The item-get popup opens after 1.5 s (the 90th or 91st frame, as the sum of the frame times
  // rounds); the others wait while it is queued or shown.
  b.frame(89);
  // 89 frames at 60 a second are 1.483 s, just short of the delay.
  EXPECT_FALSE(shownPop(s.itemGetPop));
  EXPECT_TRUE(s.rouletteEventStartFlg);
  // Two more make 91 frames, 1.517 s, which is past the delay whichever way the sum rounds.
  b.frame(2);
  EXPECT_TRUE(shownPop(s.itemGetPop));
  EXPECT_FALSE(s.itemGetPopOpenFlg);
  EXPECT_FLOAT_EQ(s.itemGetPopOpenDelayTime, 0);
  EXPECT_TRUE(s.rouletteEventStartFlg);
  EXPECT_FALSE(shownPop(s.takaraGetPop));
  // A further second shows that the roulette waits for the popup itself and not for a timer of its
  // own.
  b.frame(60);
  EXPECT_TRUE(s.rouletteEventStartFlg);
  s.itemGetPop->close();
  // The popup takes time to go after close(), so the test waits for it to be hidden instead of
  // counting frames.
  ASSERT_TRUE(b.h.until([&] { return !shownPop(s.itemGetPop); }));
  EXPECT_TRUE(s.rouletteEventStartFlg) << "the close's own frame still held the queue";
  b.frame();
  EXPECT_FALSE(s.rouletteEventStartFlg);
  EXPECT_EQ(s.rouletteEvent, 1) << "the roulette has started";
  EXPECT_TRUE(shownPop(s.takaraGetPop));

  // Several requests of one frame all open in that frame; the warp square keeps its number.
  s.setAnimalGetPopOpenFlg();
  s.setMiniGameEventMasPopOpenFlg();
  s.setWarpEventMasPopOpenFlg(7);
  b.frame();
  EXPECT_TRUE(shownPop(s.animalGetPop));
  EXPECT_TRUE(shownPop(s.miniGameMasPop));
  EXPECT_TRUE(shownPop(s.warpEventMasPop));
  EXPECT_EQ(s.warpEventMasNo, 7);
}

TEST(GameSceneFrameLoop, AStationSquareMarksItsConditionMetAndClosesTheHeadersLowerRow) {
  BoardFixture b;
  GameScene& s = *b.scene;
  StatusManager& st = *StatusManager::Instance();
  Header& h = *s.header;
  // Both lower rows are opened first, so that finding them closed later means the station square
  // closed them.
  h.headerUnderFocusOpen();
  h.headerUnderCameraOpen();
  const std::size_t logs = st.logEventNames.size();
  s.setStationKaihouJoukenTasseiPopOpenFlg(5);  // station 5's square item is its own number
  // Read before any frame: the call itself sets the level and writes the log entry, and only the
  // popup and the header wait for the next frame.
  EXPECT_EQ(st.stationLevels[5], 0);
  ASSERT_EQ(st.logEventNames.size(), logs + 1);
  EXPECT_EQ(st.logEventLevels.back(), "0");
  b.frame();
  EXPECT_TRUE(shownPop(s.stationKaihouJoukenTasseiPop));
  EXPECT_EQ(s.stationKaihouJoukenTasseiPop->stationNo, 5);
  EXPECT_FALSE(h.headerUnderFocusOpened);
  EXPECT_FALSE(h.headerUnderCameraOpened);
  // A number that names no item is refused without touching the state.
  s.stationKaihouJoukenTasseiPop->gameObject().setActive(false);
  s.setStationKaihouJoukenTasseiPopOpenFlg(9999);
  EXPECT_FALSE(s.stationKaihouJoukenTasseiPopOpenFlg);
}

TEST(GameSceneFrameLoop, TheRewardButtonShowsForThirtySecondsAndHidesWhileBusy) {
  BoardFixture b;
  GameScene& s = *b.scene;
  StatusManager& st = *StatusManager::Instance();
  Train1& train = *s.train1;
  // The bit is added with OR so that the tutorial bits already set stay as they are.
  st.tutorialFlg |= StatusManager::TUTORIAL_TRAIN_CUSTOM_END;
  st.trainRewardButtonFlg = true;
  st.trainRewardButtonTime = 0;
  b.frame();
  EXPECT_TRUE(shown(train.customButton.get()));
  EXPECT_TRUE(shown(train.rewardButton.get()));
  EXPECT_EQ(train.customButton->transform().localPosition(), glm::vec3(0, 11, -2));
  EXPECT_NEAR(train.rewardButton->transform().localPosition().z, -2.1f, 1e-5f);
  // Busy: both hide in the same frame; the reward clock keeps running.
  s.diceEvent = 1;
  // 600 frames are 10 s of the button's 30. Were the clock to stop while busy, the button would
  // still show at the later check.
  b.frame(600);
  EXPECT_FALSE(shown(train.customButton.get()));
  EXPECT_FALSE(shown(train.rewardButton.get()));
  s.diceEvent = 0;
  b.frame();
  EXPECT_TRUE(shown(train.rewardButton.get()));
  // With the 602 frames before it this makes 1802, or 30.03 s, just past the limit.
  b.seconds(20);
  EXPECT_FALSE(shown(train.rewardButton.get())) << "30 s after entering the board";
  EXPECT_TRUE(shown(train.customButton.get()));
  // The overhead view moves the button over the middle of the train.
  s.cameraViewMode = 1;
  b.frame();
  EXPECT_NEAR(train.customButton->transform().position().y, 11, 0.5f);
}

TEST(GameSceneFrameLoop, SignboardMarksShowAtATwentyDegreeViewOrCloserWhenNothingRuns) {
  BoardFixture b;
  GameScene& s = *b.scene;
  CameraViewer& r = b.rig();
  const auto marks = [&] {
    int n = 0;
    // Stations are numbered from 1, so slot 0 is skipped.
    for (std::size_t k = 1; k < s.stations.size(); ++k)
      n += shown(&s.stations[k]->kanbanMark->gameObject());
    return n;
  };
  r.cameraControlFlg = false;  // the rig's springs must not move the field of view
  // 20.01 and 20 lie on either side of the limit and show that 20 itself still counts as close
  // enough.
  r.virtualCameras[0]->setFieldOfView(20.01f);
  b.frame();
  EXPECT_EQ(marks(), 0);
  EXPECT_FALSE(s.kanbanMarkActiveFlg);
  r.virtualCameras[0]->setFieldOfView(20);
  b.frame();
  EXPECT_EQ(marks(), 20);
  EXPECT_TRUE(s.kanbanMarkActiveFlg);
  // The field of view is still 20 here, so only the running event can hide the marks.
  s.animalGetEvent = 1;
  b.frame();
  EXPECT_EQ(marks(), 0);
}

TEST(GameSceneFrameLoop, TheSkillLookComesAndGoesWithTheSpecUpSkillButNotDuringCustomising) {
  BoardFixture b;
  GameScene& s = *b.scene;
  StatusManager& st = *StatusManager::Instance();
  engine::SceneLook& look = b.h.world().module<engine::SceneLook>();
  EXPECT_EQ(look.skybox(), s.skybox1);
  s.trainCustomEvent = 1;
  st.skillSpecUpTime = 30;
  // Longer than the 1.05 s in which the look changes below, so an unchanged sky means the change
  // is held back and not merely late.
  b.seconds(1.2);
  EXPECT_EQ(look.skybox(), s.skybox1) << "customising keeps its own look";
  s.trainCustomEvent = 0;
  b.seconds(1.05);
  EXPECT_EQ(look.skybox(), s.skybox2);
  EXPECT_EQ(look.fogColor(), engine::Color::rgb255(255, 158, 100));
  EXPECT_FLOAT_EQ(s.directionalLight->intensity(), 2);
  // The two water planes are swapped, so both are checked: one left active beside the other would
  // show here.
  EXPECT_TRUE(s.waterPlane2->activeSelf());
  EXPECT_FALSE(s.waterPlane1->activeSelf());
  st.skillSpecUpTime = 0;
  b.seconds(1.05);
  EXPECT_EQ(look.skybox(), s.skybox1);
  EXPECT_EQ(s.directionalLight->color(), engine::Color::rgb255(237, 248, 255));
}

TEST(GameSceneFrameLoop, TheMainLayerBitsAreClearedEveryFrameUnread) {
  BoardFixture b;
  UILayerController& layer = *b.scene->uiLayerController;
  b.down(0, {320, 560});
  b.frame();
  EXPECT_EQ(layer.onButtonFlg, 0);
  // The press is kept in onButtonDownFlg through its own frame, while onButtonFlg is already back
  // at 0 when the frame ends.
  EXPECT_EQ(layer.onButtonDownFlg, 1);
  b.up(0, {320, 560});
  b.frame();
  EXPECT_EQ(layer.onButtonFlg, 0);
  EXPECT_EQ(layer.onButtonDownFlg, 0);
}
