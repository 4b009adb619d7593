/*
 * Walks single residents over a small baked network and compares the state, turn, point index and
 * pause timer that an arrival or a pause leaves behind. In the fixture's tests a world frame moves
 * the agent first and a Routine::update call then reacts to where it stands, so the two must run
 * in that order. Two further tests query the routine's row table without a world. The last two
 * load the whole board, to match the table against the residents placed there and to let one of
 * them stroll.
 */
#include <random>

#include <gtest/gtest.h>

#include "board/layout/PenguinModel.h"
#include "board/world/Penguin.h"
#include "board/world/StationPenguinRoutine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "support/NavNetworks.h"

namespace {

using S = Penguin::State;
using Routine = StationPenguinRoutine;
// Seconds become step counts by dividing by this and cutting off the fraction, so 9.9 s is about
// 594 steps. Float rounding can cost a step, so the waits keep clear of the exact moment a timer
// runs out.
constexpr float kDt = 1.0f / 60;

// A resident on the L network's first leg with five walk points along it, 6 units apart; the
// routine is stepped by hand after each frame (the penguin has no board of its own).
class StationPenguinRoutineTest : public testing::Test {
 protected:
  StationPenguinRoutineTest() {
    world.time().fixedDeltaTime = kDt;
    EXPECT_TRUE(
        world.module<engine::Navigation>().bakeGeometry(0, navtest::railSettings(), navtest::lNetwork()).ok);
    root = world.createObject("root");
  }
  // The three numbers choose the resident's row, so they are set before an update can run. It
  // starts on point 0, and the default five points lie at x = 2, 8, 14, 20 and 26. Calling this
  // again adds another resident and leaves the earlier ones in the world.
  Penguin* resident(int32_t station, int32_t rank, int32_t no, int points = 5) {
    engine::GameObject* g = PenguinModel::build(root, "resident", 0);
    g->transform().setPosition({2, 0, 0});
    Penguin* p = g->getComponent<Penguin>();
    p->stationNo = station, p->stationRankNo = rank, p->penguinNo = no;
    std::vector<engine::Ref<engine::GameObject>> list;
    for (int i = 0; i < points; ++i) {
      engine::GameObject* point = world.createObject("point" + std::to_string(i), root);
      point->transform().setPosition({2.0f + 6.0f * static_cast<float>(i), 0, 0});
      list.emplace_back(point);
    }
    p->setStationPenguinPoint(list);
    return p;
  }
  void step(Penguin& p, int n = 1) {
    for (int i = 0; i < n; ++i) {
      world.frame(kDt);
      Routine::update(p);
    }
  }
  // The draw of 1 to 10 the next random call makes.
  int nextDraw() {
    // Draws from a copy, so peeking leaves the world's own generator where it was. The number
    // matches the routine's only while the first draw of its update uses the same 1 to 10
    // distribution; another draw put ahead of it would break the fall test.
    std::mt19937_64 copy = world.random().generator();
    return std::uniform_int_distribution<int>(1, 10)(copy);
  }
  // Sends the resident to point `index` in `walk` and steps until its state changes; returns the
  // draw the arrival's step had ahead of it, and keeps the yaw the agent had given it before.
  int walkTo(Penguin& p, int32_t index, S walk) {
    p.stationPenguinPointIndex = index;
    p.setStationPenguinWalkState(walk);
    p.setStationPenguinNextPoint();
    int drawn = 0;
    // 3000 steps are 50 s. Reaching that bound is no failure here: a resident that keeps its walk
    // state uses them all, so callers check the state themselves.
    for (int n = 0; n < 3000 && p.state == walk; ++n) {
      world.frame(kDt);
      // Peeked after the frame, which may use the generator too, and before the update that makes
      // the draw. The yaw is taken at the same moment, before an arrival can turn the resident.
      drawn = nextDraw();
      yawBefore = p.transform().localEulerAngles().y;
      Routine::update(p);
    }
    return drawn;
  }

  float yawBefore = 0;

  engine::World world;
  engine::GameObject* root = nullptr;
};

TEST_F(StationPenguinRoutineTest, AStrollerFallsOnlyWhenItArrivesRunningOnANineOrTen) {
  Penguin* p = resident(3, 2, 2);
  bool fell = false, stood = false;
  for (int trial = 0; trial < 40 && !(fell && stood); ++trial) {
    // Alternating between points 3 and 1 gives each trial a real walk of about 12 units or more.
    // Two draws in ten bring a fall, so 40 trials without one have a chance of about 0.01 %.
    const int drawn = walkTo(*p, trial % 2 ? 1 : 3, S::Hashiru);
    SCOPED_TRACE(drawn);
    ASSERT_EQ(p->state, drawn >= 9 ? S::Korobu : S::Idle);
    (drawn >= 9 ? fell : stood) = true;
    EXPECT_EQ(p->nextPointIntervalTime, 0);
    EXPECT_GE(p->nextPointIntervalTimeMax, 5);
    EXPECT_LE(p->nextPointIntervalTimeMax, 10);
  }
  EXPECT_TRUE(fell && stood);
  for (int trial = 0; trial < 20; ++trial) {
    walkTo(*p, trial % 2 ? 1 : 3, S::Aruku);
    ASSERT_EQ(p->state, S::Idle) << "a walking arrival never falls";
  }
}

TEST_F(StationPenguinRoutineTest, AFallLastsTenSecondsThenThePauseSendsItOn) {
  Penguin* p = resident(3, 2, 2);
  for (int trial = 0; trial < 100 && p->state != S::Korobu; ++trial)
    walkTo(*p, trial % 2 ? 1 : 3, S::Hashiru);
  ASSERT_EQ(p->state, S::Korobu);
  p->nextPointIntervalTimeMax = 12;  // a pause that outlasts the fall
  const int32_t index = p->stationPenguinPointIndex;
  step(*p, static_cast<int>(9.9f / kDt));
  EXPECT_EQ(p->state, S::Korobu);
  step(*p, 12);
  EXPECT_EQ(p->state, S::Idle);
  // The pause counts on during the fall: 9.9 + 0.2 + 2.2 = 12.3 s since the arrival is past the 12
  // s set above. If it began only when the resident got up, the resident would still be idle here.
  step(*p, static_cast<int>(2.2f / kDt));
  EXPECT_TRUE(p->state == S::Aruku || p->state == S::Hashiru);
  EXPECT_EQ(p->stationPenguinPointIndex, index + 1);
}

// Arrivals by point index: the turn (when there is one) and the state set.
TEST_F(StationPenguinRoutineTest, ArrivalsByPointIndex) {
  // Index is the point walked to and walk the state it is walked in. A negative yaw means no turn,
  // so a turn to ten degrees below zero is written 350, not -10.
  struct Case {
    int32_t station, rank, no, index;
    S walk, expect;
    float yaw;  // < 0: unturned
  } cases[] = {
      {4, 2, 1, 1, S::Shopping, S::ShoppingNayamu, 5},
      {4, 2, 1, 0, S::Shopping, S::ShoppingNayamu, 180},
      {4, 2, 1, 4, S::Shopping, S::ShoppingNayamu, -1},
      {4, 1, 1, 3, S::Shopping, S::Idle, -1},
      {1, 4, 2, 1, S::Hashiru, S::KidsJump, 0},
      {5, 4, 1, 2, S::Aruku, S::MiageteKansoku, 350},
      {5, 4, 1, 3, S::Aruku, S::Idle, -1},
      {6, 2, 2, 2, S::Aruku, S::Dokusyo, 340},
      {9, 1, 2, 4, S::Aruku, S::Dokusyo, 40},
      {11, 5, 1, 3, S::KatsuideAruku, S::Nougyou, 290},
      {12, 4, 3, 2, S::Aruku, S::Idle, 15},
      {19, 1, 2, 2, S::Hashiru, S::UkiwaPukapuka, -1},
      {2, 1, 3, 2, S::TrayHakobu, S::TableFuku, -1},
      {17, 3, 2, 0, S::Slider, S::Idle, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.station << "/" << c.rank << "/" << c.no << " at " << c.index);
    Penguin* p = resident(c.station, c.rank, c.no);
    walkTo(*p, c.index, c.walk);
    EXPECT_EQ(p->state, c.expect);
    EXPECT_NEAR(p->transform().localEulerAngles().y, c.yaw < 0 ? yawBefore : c.yaw, 0.01f);
    EXPECT_EQ(p->nextPointIntervalTime, 0);
  }
}

TEST_F(StationPenguinRoutineTest, AHesitatingShopperWalksOnInShoppingToTheNextPoint) {
  Penguin* p = resident(4, 2, 1);
  walkTo(*p, 1, S::Shopping);
  ASSERT_EQ(p->state, S::ShoppingNayamu);
  p->nextPointIntervalTimeMax = 5;
  step(*p, static_cast<int>(5.1f / kDt));
  EXPECT_EQ(p->state, S::Shopping);
  EXPECT_EQ(p->stationPenguinPointIndex, 2);
  EXPECT_NEAR(p->targetPosition.x, 14, 1e-4f);
}

TEST_F(StationPenguinRoutineTest, PastItsNamedPointsAResidentKeepsWalkingAndRestartsItsPause) {
  Penguin* p = resident(7, 2, 2);
  // The walk state is not left at this point, so walkTo runs through all its 3000 steps. With the
  // timer back at 0 after each further step, the pause cannot run out.
  walkTo(*p, 3, S::Aruku);
  EXPECT_EQ(p->state, S::Aruku);
  for (int i = 0; i < 30; ++i) {
    step(*p);
    ASSERT_EQ(p->state, S::Aruku);
    ASSERT_EQ(p->nextPointIntervalTime, 0);
  }
}

TEST_F(StationPenguinRoutineTest, TownsfolkPauseInIdleThenWalkToTheNextPoint) {
  Penguin* p = resident(1, 1, 1);
  ASSERT_EQ(p->state, S::Idle);
  p->nextPointIntervalTimeMax = 1;
  step(*p, static_cast<int>(1.05f / kDt));
  EXPECT_EQ(p->state, S::Aruku);
  EXPECT_EQ(p->stationPenguinPointIndex, 1) << "the index grows before the walk";
  for (int n = 0; n < 3000 && p->state == S::Aruku; ++n)
    step(*p);
  EXPECT_EQ(p->state, S::Idle);
  EXPECT_NEAR(p->transform().position().x, 8, 0.2f);
  EXPECT_EQ(p->nextPointIntervalTime, 0);
}

TEST_F(StationPenguinRoutineTest, AResidentWithoutARowStandsStill) {
  Penguin* p = resident(8, 1, 1);
  EXPECT_EQ(Routine::find(8, 1, 1), nullptr);
  p->nextPointIntervalTimeMax = 0.1f;
  step(*p, 60);
  EXPECT_EQ(p->state, S::Idle);
  EXPECT_EQ(p->stationPenguinPointIndex, 0);
}

TEST(StationPenguinRoutine, TheWaiterPassesOverAPointUntilStation2ReachesRank2) {
  const Routine::Row* waiter = Routine::find(2, 1, 3);
  ASSERT_NE(waiter, nullptr);
  const auto visits = [&](int32_t rank) {
    std::vector<int32_t> out;
    int32_t index = 0;
    // nextPointIndex is not told the list's length, so the lambda plays a list of four points and
    // returns to 0 at index 4. At rank 1 the waiter goes from 0 to 1, past 2 to 3, and the
    // following 4 becomes 0.
    for (int i = 0; i < 5; ++i) {
      index = Routine::nextPointIndex(*waiter, index, rank);
      if (index >= 4) index = 0;
      out.push_back(index);
    }
    return out;
  };
  EXPECT_EQ(visits(1), (std::vector<int32_t>{1, 3, 0, 1, 3}));
  EXPECT_EQ(visits(2), (std::vector<int32_t>{1, 2, 3, 0, 1}));
  EXPECT_EQ(visits(5), (std::vector<int32_t>{1, 2, 3, 0, 1}));
  const Routine::Row* other = Routine::find(3, 2, 2);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(Routine::nextPointIndex(*other, 1, 1), 2);
}

TEST(StationPenguinRoutine, WalkStatesAndTheListsEachRowExpects) {
  // A maxPoints of 0 stands for no upper limit, which the board test below relies on; equal bounds
  // such as 4 and 4 demand a list of just that length.
  struct Case {
    int32_t station, rank, no;
    std::vector<S> walks;
    int32_t minPoints, maxPoints;
  } cases[] = {
      {3, 2, 2, {S::Aruku, S::Hashiru}, 1, 0},
      {17, 3, 2, {S::Aruku, S::Hashiru, S::Slider}, 5, 0},
      {15, 1, 1, {S::Aruku, S::SnowBoard}, 4, 0},
      {2, 1, 3, {S::TrayHakobu}, 1, 0},
      {20, 2, 1, {S::HeishiWork}, 1, 0},
      {5, 4, 1, {S::Aruku}, 4, 4},
      {11, 5, 1, {S::KatsuideAruku}, 5, 5},
      {7, 2, 2, {S::Aruku}, 2, 2},
      {4, 2, 1, {S::Shopping}, 3, 0},
      {19, 5, 4, {S::Aruku, S::Hashiru}, 5, 0},
      {1, 1, 1, {S::Aruku}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.station << "/" << c.rank << "/" << c.no);
    const Routine::Row* row = Routine::find(c.station, c.rank, c.no);
    ASSERT_NE(row, nullptr);
    for (int32_t s = 0; s < Penguin::STATE_NUM; ++s) {
      const S state = static_cast<S>(s);
      const bool walk = std::find(c.walks.begin(), c.walks.end(), state) != c.walks.end();
      EXPECT_EQ(row->isWalkState(state), walk) << Penguin::stateData(state).parameter;
    }
    EXPECT_EQ(row->minPoints(), c.minPoints);
    EXPECT_EQ(row->maxPoints(), c.maxPoints);
  }
  EXPECT_EQ(Routine::find(8, 3, 1), nullptr) << "station 8 has no rows";
  EXPECT_EQ(Routine::find(25, 1, 1), nullptr);
  EXPECT_TRUE(Routine::find(19, 3, 5)->shimin);
}

}  // namespace

#include "../BoardFixture.h"
#include "board/world/Station.h"
#include "board/world/StationResidents.h"

namespace {

// Every row of the routine has its resident on the board, an agent of the station's ground with a
// walk list of the length its row expects; residents with a fixed activity have no row.
TEST(StationPenguinRoutineBoard, EveryWalkListFitsItsRow) {
  BoardFixture b;
  GameScene& s = *b.scene;
  for (const Routine::Entry& e : Routine::entries()) {
    SCOPED_TRACE(testing::Message() << e.stationNo << "/" << e.rankNo << "/" << e.penguinNo);
    ASSERT_LT(static_cast<std::size_t>(e.stationNo), s.stations.size());
    // Stations are indexed by their number, while ranks and residents count from 1. The entry
    // 2/1/3 thus means stations[2], stationPenguins[0] and its element 2, which needs a rank of at
    // least three residents.
    const Station& st = *s.stations[static_cast<std::size_t>(e.stationNo)];
    const auto& rank = st.stationPenguins[static_cast<std::size_t>(e.rankNo - 1)];
    ASSERT_LE(static_cast<std::size_t>(e.penguinNo), rank.size());
    const Penguin& p = *rank[static_cast<std::size_t>(e.penguinNo - 1)];
    EXPECT_TRUE(p.stationPenguinFlg);
    EXPECT_TRUE(p.navMeshAgent);
    EXPECT_EQ(p.gameScene.get(), &s);
    const auto size = static_cast<int32_t>(p.stationPenguinPoints.size());
    EXPECT_GE(size, e.row->minPoints());
    if (e.row->maxPoints() > 0) {
      EXPECT_LE(size, e.row->maxPoints());
    }
  }
  // An activity's index counts from 0 and a penguin number from 1, hence the + 1. A resident in
  // both tables would have its walk undone by stationUpdate, which restores the activity.
  for (int32_t n = 1; n <= 20; ++n)
    for (const StationResidentTable::Activity& a : StationResidentTable::of(n).activities)
      EXPECT_EQ(Routine::find(n, a.rank, a.index + 1), nullptr) << n << "/" << a.rank << "/" << a.index + 1;
}

TEST(StationPenguinRoutineBoard, StationOnesTownsfolkStrollBetweenTheirPoints) {
  BoardFixture b;
  const Station& st = *b.scene->stations[1];
  Penguin& p = *st.stationPenguins[0][0];
  ASSERT_TRUE(p.gameObject().activeInHierarchy());
  const glm::vec3 start = p.transform().position();
  // Both loops are bounded at 1200 frames, so a resident that does not set off or arrive fails the
  // checks below instead of hanging the test.
  for (int n = 0; n < 60 * 20 && p.stationPenguinPointIndex == 0; ++n)
    b.frame();
  EXPECT_EQ(p.stationPenguinPointIndex, 1);
  for (int n = 0; n < 60 * 20 && p.state == Penguin::State::Aruku; ++n)
    b.frame();
  EXPECT_EQ(p.state, Penguin::State::Idle);
  EXPECT_GT(glm::distance(p.transform().position(), start), 1.5f);
  EXPECT_LT(glm::distance(p.transform().position(), p.stationPenguinPoints[1]->transform().position()), 0.3f);
}

}  // namespace
