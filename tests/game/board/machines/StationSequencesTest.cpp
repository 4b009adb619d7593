/*
 * Drives the board's station sequences frame by frame and checks which stage steps they ask for,
 * in what order and at what simulated time. Sequences builds a board around station 2 and puts a
 * Recorder in place of the real stage, so each requested step becomes a time-stamped entry. A test
 * starts a sequence through the scene, runs frames until an event counter reaches a state or
 * returns to 0, then compares the records with what it expects. Two Recorder flags work the other
 * way: moving and kanryouShown are answers the sequences poll, and tests use them to hold a
 * sequence in a waiting state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../BoardFixture.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "board/hud/Header.h"
#include "board/hud/TutorialPop.h"
#include "board/machines/StationSequences.h"
#include "board/progression/StationKaihouJoukenTasseiPop.h"
#include "board/progression/StationZouchikuPop.h"
#include "board/world/Station.h"
#include "board/world/Train1.h"
#include "engine/core/Log.h"

namespace {

using SM = StatusManager;

/// Records what the sequences ask of the stations and presentations, with the board's time.
struct Recorder : StationStage {
  struct Call {
    double at;
    std::string what;
    int32_t station;
  };
  // Must be set before the first recorded step, because add reads the clock through it.
  engine::World* world = nullptr;
  std::vector<Call> calls;
  bool moving = false;
  bool kanryouShown = false;

  void add(const std::string& what, int32_t n) { calls.push_back({world->time().time, what, n}); }
  int count(const std::string& what) const {
    int c = 0;
    for (const Call& call : calls)
      c += call.what == what;
    return c;
  }
  // Gives the time of the first match only, so a step that occurs twice, such as remove, reports
  // its earlier time. A step that was not recorded gives -1.
  double at(const std::string& what) const {
    for (const Call& call : calls)
      if (call.what == what) return call.at;
    return -1;
  }
  std::vector<std::string> order() const {
    std::vector<std::string> out;
    for (const Call& c : calls)
      out.push_back(c.what);
    return out;
  }

  // The rank becomes part of the step's name, so an order check covers it too: rank 2 is recorded
  // as ashiba2.
  void stationAshibaFall(int32_t n, int32_t rank) override { add("ashiba" + std::to_string(rank), n); }
  void juukiFall(int32_t n) override { add("juuki", n); }
  void penguinChousaFall(int32_t n) override { add("chousa", n); }
  void setPenguinDaiku(int32_t n) override { add("daiku", n); }
  void startTontenkanten(int32_t n, int32_t rank) override { add("tontenkanten" + std::to_string(rank), n); }
  void changeTontenkantenPoint(int32_t n) override { add("change", n); }
  void playWhiteOutParticle(int32_t n, int32_t rank) override { add("whiteOut" + std::to_string(rank), n); }
  void setSyunkoushiki(int32_t n) override { add("syunkoushiki", n); }
  void kusudamaWaru(int32_t n) override { add("kusudama", n); }
  void remove(int32_t n) override { add("remove", n); }
  bool penguinDaikuMoving(int32_t) override { return moving; }
  // Clearing the flag ends the simulated walk, so the next poll finds the carpenters at rest and
  // the hammering can start.
  void penguinDaikuToWorkPoints(int32_t n) override {
    add("toWorkPoints", n);
    moving = false;
  }
  engine::GameObject* penguinDaikuC(int32_t) override { return nullptr; }
  void stationKaihouKanryouOpen(int32_t n) override {
    add("kaihouKanryou", n);
    // Stays set until a test clears it; no recorded step closes the presentation.
    kanryouShown = true;
  }
  void stationZouchikuKanryouOpen(int32_t n) override { add("zouchikuKanryou", n); }
  bool stationKaihouKanryouShown() override { return kanryouShown; }
};

/// A board with station 2 at the given level and rank and the tutorial's station chapter done,
/// its station steps recorded.
struct Sequences {
  // Declared before g, since members are initialised in declaration order and g binds to the scene
  // that b provides.
  BoardFixture b;
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
  GameScene& g;

  explicit Sequences(int32_t level = 0, int32_t rank = 0, bool tutorialDone = true)
      : b([=](SM& s) {
          s.stationLevels[2] = level;
          s.stationRanks[2] = rank;
          // The flag is set or cleared explicitly, so neither case depends on what the fixture
          // starts with.
          if (tutorialDone) s.tutorialFlg |= SM::TUTORIAL_STATION_KAIHOU_END;
          else s.tutorialFlg &= ~SM::TUTORIAL_STATION_KAIHOU_END;
        }),
        g(*b.scene) {
    // The clock goes in before the recorder becomes the stage, so no step can reach the recorder
    // without one.
    rec->world = &b.h.world();
    g.stationSequences.stage = rec;
  }
  double now() { return b.h.world().time().time; }
  /// Runs frames until the condition holds; the seconds it took.
  template <class F>
  double until(F&& done, double limit = 120) {
    // The limit is in seconds and becomes frames at 60 per second, 120 giving 7200. Running out of
    // frames marks the test failed but does not stop it, and the elapsed time is still returned.
    const double start = now();
    EXPECT_TRUE(b.h.until(std::forward<F>(done), static_cast<int>(limit * 60)));
    return now() - start;
  }
  /// The unlock bought for station 2 from the build confirmation.
  void buyUnlock() {
    // Level and rank are already 1 when the event starts, so the sequence plays with the bought
    // state in place; no tap on the popup is simulated.
    SM& s = *SM::Instance();
    s.stationLevels[2] = 1;
    s.stationRanks[2] = 1;
    g.stationKaihouEnjoPop->stationNo = 2;
    g.stationKaihouEventStart();
  }
};

}  // namespace

TEST(StationSequences, DecliningPlaysTheSiteOnceInFiveAndAHalfSecondsAndLeavesTheStationWaiting) {
  Sequences q;
  q.g.stationKaihouJoukenTasseiStationNo = 2;
  // This flag carries the player's choice: false leaves the station unbuilt, while true, as in the
  // next test, chains into the unlock.
  q.g.stationDoujiKaihouFlg = false;
  q.g.stationKaihouJoukenTasseiEventStart();
  EXPECT_FALSE(q.g.stations[2]->kensetsuYoteichiKanban->activeSelf());
  EXPECT_FALSE(q.g.header->buttonEnable);
  const double took = q.until([&] { return q.g.stationKaihouJoukenTasseiEvent == 0; });
  // Each of the five steps may end a frame late.
  EXPECT_NEAR(took, 5.6 + 2.5 / 60, 3.0 / 60);
  EXPECT_EQ(q.rec->order(), (std::vector<std::string>{"ashiba0", "juuki", "chousa", "remove"}));
  EXPECT_EQ(SM::Instance()->stationLevels[2], 0);
  EXPECT_EQ(q.g.stationKaihouEvent, 0);
  EXPECT_TRUE(q.g.header->buttonEnable);
  EXPECT_TRUE(q.g.cameraViewer->cameraControlFlg);
}

TEST(StationSequences, BuildingFromTheConditionPopupChainsTheUnlockOneSecondAfterTheHandOver) {
  Sequences q;
  q.g.stationKaihouJoukenTasseiStationNo = 2;
  q.g.stationKaihouEnjoPop->stationNo = 2;
  q.g.stationDoujiKaihouFlg = true;
  q.g.stationKaihouJoukenTasseiEventStart();
  EXPECT_FALSE(q.g.train1->gameObject().activeSelf()) << "the cars leave the stage at once";
  q.until([&] { return q.g.stationKaihouEvent > 0; });
  // Taken when the unlock counter first leaves 0, so the second measured below excludes the time
  // spent on the site sequence.
  const double handOver = q.now();
  EXPECT_EQ(q.g.stationKaihouJoukenTasseiEvent, 0);
  EXPECT_EQ(q.rec->count("remove"), 0) << "the site stays up for the construction";
  EXPECT_FALSE(q.g.stationDoujiKaihouFlg);
  q.until([&] { return q.rec->count("daiku") == 1; });
  EXPECT_NEAR(q.rec->at("daiku") - handOver, 1.0, 2.0 / 60);
}

TEST(StationSequences, AnUnlockHammersTwiceUnderTheWhiteOutThenTheCeremonyAndThePresentation) {
  Sequences q(1, 1);
  // The second pass shows that a finished unlock leaves nothing behind that alters the next one.
  // The records are cleared because at reports the first match, which would otherwise come from
  // the first pass.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    q.rec->calls.clear();
    q.rec->kanryouShown = false;
    q.buyUnlock();
    EXPECT_EQ(q.rec->count("daiku"), 0) << "state 1 waits for nothing but its preset second";
    q.until([&] { return q.g.stationKaihouEvent == 0; });
    EXPECT_EQ(q.rec->count("change"), 2);
    EXPECT_EQ(q.rec->order(),
              (std::vector<std::string>{"daiku", "tontenkanten1", "change", "change", "whiteOut1", "remove",
                                        "syunkoushiki", "kusudama", "kaihouKanryou", "remove"}));
    // The ball breaks once the white-out has faded; the presentation comes 1 + 3 + 3 + 1 + 2 s later.
    EXPECT_NEAR(q.rec->at("kaihouKanryou") - q.rec->at("kusudama"), 9.0 + 2.5 / 60, 3.0 / 60);
    EXPECT_FALSE(q.g.whiteOutEnsyutsu->isShown());
    EXPECT_TRUE(q.g.train1->gameObject().activeSelf()) << "the board is restored behind the presentation";
    EXPECT_TRUE(q.g.header->buttonEnable);
    q.b.seconds(0.6);
    EXPECT_TRUE(q.g.header->gameObject().activeInHierarchy());
  }
}

TEST(StationSequences, TheHammeringWaitsForWalkingCarpentersUpToItsBound) {
  Sequences q(1, 1);
  q.rec->moving = true;
  q.buyUnlock();
  // State 4 is where the sequence polls the carpenters before it lets the hammering begin.
  q.until([&] { return q.g.stationKaihouEvent == 4; });
  q.b.seconds(10);
  EXPECT_EQ(q.rec->count("tontenkanten1"), 0) << "no hammering while a carpenter walks";
  q.rec->moving = false;
  q.b.frame();
  EXPECT_EQ(q.rec->count("tontenkanten1"), 1);
  // The carpenters arrived by themselves, so the forced placement must not have been used.
  EXPECT_EQ(q.rec->count("toWorkPoints"), 0);

  // A walk that never ends: the carpenters are put on their work points after the bound.
  Sequences stuck(1, 1);
  stuck.rec->moving = true;
  stuck.buyUnlock();
  stuck.until([&] { return stuck.g.stationKaihouEvent == 4; });
  // Measured from the entry into state 4, so the earlier steps do not count towards the bound.
  const double waited = stuck.until([&] { return stuck.rec->count("tontenkanten1") == 1; });
  EXPECT_NEAR(waited, StationSequences::DAIKU_MOVE_TIME_LIMIT, 2.0 / 60);
  EXPECT_EQ(stuck.rec->count("toWorkPoints"), 1);
  bool logged = false;
  for (const std::string& line : engine::Log::captured())
    logged |= line.find("carpenters still walking") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST(StationSequences, UnlockingStationTwoHidesStationFoursSign) {
  Sequences q;
  GameScene& g = q.g;
  // Stations 4 and 5 are indexed below, so a shorter list has to stop the test here.
  ASSERT_GE(g.stations.size(), 6u);
  // Level -1 lets the signs show after stationUpdate. Without the assertion on sign 4, the later
  // check that it is hidden could pass on a sign that never appeared.
  SM::Instance()->stationLevels[4] = -1;
  SM::Instance()->stationLevels[5] = -1;
  g.stationUpdate();
  ASSERT_TRUE(g.stations[4]->kensetsuYoteichiKanban->activeSelf());
  // Station 3 serves as the control: only the call for station 2 may hide sign 4, and sign 5 must
  // survive both calls.
  g.stationKaihouEventSyougaibutsuDeactive(3);
  EXPECT_TRUE(g.stations[4]->kensetsuYoteichiKanban->activeSelf());
  g.stationKaihouEventSyougaibutsuDeactive(2);
  EXPECT_FALSE(g.stations[4]->kensetsuYoteichiKanban->activeSelf());
  EXPECT_TRUE(g.stations[5]->kensetsuYoteichiKanban->activeSelf());
}

TEST(StationSequences, TheObstacleNoticeWaitsForThePresentationToClose) {
  Sequences q(1, 1);
  q.buyUnlock();
  // A non-zero index marks a notice as pending. The recorder keeps reporting the presentation as
  // shown, so state 14 lasts until the test clears kanryouShown.
  q.g.ojamaKaihouOshiraseRailIndex = 7;
  q.until([&] { return q.g.stationKaihouEvent == 14; });
  q.b.seconds(3);
  EXPECT_EQ(q.g.stationKaihouEvent, 14);
  EXPECT_EQ(q.g.ojamaKaihouOshiraseRailIndex, 7) << "no notice while the presentation is shown";
  q.rec->kanryouShown = false;
  q.b.frame();
  EXPECT_EQ(q.g.stationKaihouEvent, 0);
  EXPECT_EQ(q.g.ojamaKaihouOshiraseRailIndex, 0) << "the notice has taken its obstacle";
}

TEST(StationSequences, ThePresentationWaitsForTheTutorialsStationChapter) {
  Sequences q(1, 1, false);
  q.buyUnlock();
  q.until([&] { return q.g.stationKaihouEvent == 12; });
  TutorialPop& pop = *q.g.tutorialPop;
  q.until([&] { return pop.isShown(); });
  // The chapter speaks; the presentation waits for its taps however long they take.
  q.b.seconds(10);
  EXPECT_EQ(q.g.stationKaihouEvent, 12);
  EXPECT_EQ(q.rec->count("kaihouKanryou"), 0);
  // The number of taps is left open: the loop runs until the chapter sets its end flag. Each tap
  // waits for the popup to accept one, and two frames let it be handled.
  while (!(SM::Instance()->tutorialFlg & SM::TUTORIAL_STATION_KAIHOU_END)) {
    ASSERT_GT(q.until([&] { return pop.getNextOK(); }, 5), -1);
    pop.onButtonFlg = 1;
    q.b.frame(2);
  }
  q.b.frame();
  EXPECT_EQ(q.rec->count("kaihouKanryou"), 1) << "the presentation opens once the chapter ends";
}

TEST(StationSequences, AnExtensionBuildsTheNewRankAndRestoresTheBoard) {
  // The rank is already the new one when the event starts, which is why the expected step names
  // carry a 2.
  Sequences q(210, 2);
  q.g.stationZouchikuPop->stationNo = 2;
  q.g.stationZouchikuEventStart();
  EXPECT_FALSE(q.g.train1->gameObject().activeSelf());
  const double took = q.until([&] { return q.g.stationZouchikuEvent == 0; });
  EXPECT_EQ(q.rec->order(), (std::vector<std::string>{"ashiba2", "juuki", "chousa", "daiku", "tontenkanten2",
                                                      "change", "change", "whiteOut2", "remove", "zouchikuKanryou",
                                                      "remove"}));
  // 2 + 0.3 + 0.3 + 1 + 1 + 4 s, two hammer steps, 2 + 1 s, the fade, 3 + 1 s.
  EXPECT_NEAR(took, 8.6 + 2 + 3 + 1 + 4 + 7.0 / 60, 8.0 / 60);
  EXPECT_TRUE(q.g.train1->gameObject().activeSelf());
  EXPECT_TRUE(q.g.header->buttonEnable);
}
