/*
 * Puts the stations of a loaded board through their building stages and checks what is shown, what
 * moves and when. The level and rank a test writes into StatusManager reach the site at the next
 * stationUpdate, while other calls start timed sequences. Those are followed by advancing the
 * fixture's clock to shortly before and shortly after an expected moment, so the waits within a
 * test add up. _remove ends the sequences and takes away what they created, which is why it is
 * called between cases and in the middle of running sequences.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/world/CraneCar.h"
#include "board/world/Penguin.h"
#include "board/world/PenguinChousa.h"
#include "board/world/PenguinDaiku.h"
#include "board/world/Riyacar.h"
#include "board/world/ShovelCar.h"
#include "board/world/Station.h"
#include "board/world/Station12.h"
#include "board/world/StationResidents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"

namespace {

// activeSelf ignores the parents, so an object under a hidden parent still counts as on; an empty
// reference counts as off.
bool on(const engine::Ref<engine::GameObject>& g) {
  return g && g->activeSelf();
}

template <class T>
bool on(const engine::Ref<T>& c) {
  return c && c->gameObject().activeSelf();
}

// Counts direct children only and does not ask whether they are active, so a particle object that
// was merely switched off and not removed still shows up.
int particlesIn(const Station& s) {
  int n = 0;
  for (const auto& c : s.gameObject().children())
    if (c->getComponent<engine::ParticleSystem>()) ++n;
  return n;
}

struct StationBoard : BoardFixture {
  Station& station(int n) { return *scene->stations[static_cast<std::size_t>(n)]; }
  void setLevel(int n, int level, int rank) {
    StatusManager::Instance()->stationLevels[static_cast<std::size_t>(n)] = level;
    StatusManager::Instance()->stationRanks[static_cast<std::size_t>(n)] = rank;
  }
};

}  // namespace

TEST(Station, StationUpdateShowsTheSiteAsLevelAndRankAsk) {
  StationBoard b;
  // The sign belongs to level -1, scaffold, machines and surveyors to level 0, and in the cases
  // above 0 the rank decides the number of parts: level 3 with rank 2 shows two, level 999 with
  // rank 5 all five.
  struct Case {
    int level, rank;
    bool sign, scaffold, machines, surveyors;
    int parts;
  };
  const Case cases[] = {{-1, 0, true, false, false, false, 0}, {0, 0, false, true, true, true, 0},
                        {1, 1, false, false, false, false, 1}, {3, 2, false, false, false, false, 2},
                        {999, 5, false, false, false, false, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " rank " << c.rank);
    Station& s = b.station(7);
    // Clears what the previous case left, so that surveyors made at level 0 cannot carry over to
    // level 1.
    s._remove();
    b.setLevel(7, c.level, c.rank);
    s.stationUpdate();
    EXPECT_EQ(on(s.kensetsuYoteichiKanban), c.sign);
    EXPECT_EQ(on(s.stationAshibas[0]), c.scaffold);
    for (int k = 1; k < 5; ++k)
      EXPECT_FALSE(on(s.stationAshibas[static_cast<std::size_t>(k)]));
    int parts = 0;
    for (const auto& p : s.stationObjects)
      parts += on(p);
    EXPECT_EQ(parts, c.parts);
    EXPECT_EQ(on(s.shovelCar), c.machines);
    EXPECT_EQ(on(s.craneCar), c.machines);
    EXPECT_FALSE(on(s.shovelCar->penguinDaiku)) << "the drivers stay hidden";
    EXPECT_EQ(on(s.penguinChousaA) && on(s.penguinChousaB), c.surveyors);
    EXPECT_FALSE(on(s.syunkoushiki));
  }
  // Repeated updates at level 0 keep one pair of surveyors.
  Station& s = b.station(7);
  b.setLevel(7, 0, 0);
  s.stationUpdate();
  PenguinChousa* a = s.penguinChousaA.get();
  s.stationUpdate();
  EXPECT_EQ(s.penguinChousaA.get(), a);
  EXPECT_FLOAT_EQ(a->transform().localScale().x, 0.4f);
}

TEST(Station, EveryStationCarriesItsClassAndItsSiteData) {
  StationBoard b;
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    Station& s = b.station(n);
    EXPECT_EQ(std::string(s.typeName()), "Station" + std::to_string(n));
    EXPECT_EQ(s.stationNo, n);
    for (std::size_t k = 0; k < 5; ++k) {
      EXPECT_TRUE(s.stationObjects[k] && s.stationAshibas[k] && s.tontenkantenParticlePositions[k]);
    }
    EXPECT_EQ(s.stationCameraPoints.size(), 5u);
    EXPECT_TRUE(s.chousaPoints[0] && s.chousaPoints[1]);
    EXPECT_GE(s.syunkouPenguinPoints.size(), 1u);
    EXPECT_TRUE(s.kusudama && s.kusudamaPlayableDirector);
    const StationResidentTable& table = StationResidentTable::of(n);
    for (int r = 1; r <= 5; ++r) {
      // Slots count from 0 but the resident's own numbers from 1: stationPenguins[2][0] has rank 3
      // and number 1. The routine's rows are looked up by those numbers, so a shifted one would
      // give the resident another's walk.
      const auto& rank = s.stationPenguins[static_cast<std::size_t>(r - 1)];
      ASSERT_LE(rank.size(), static_cast<std::size_t>(table.walkLists[static_cast<std::size_t>(r - 1)]));
      for (std::size_t p = 0; p < rank.size(); ++p) {
        EXPECT_EQ(rank[p]->stationRankNo, r);
        EXPECT_EQ(rank[p]->penguinNo, static_cast<int>(p) + 1);
        EXPECT_EQ(rank[p]->stationNo, n);
        const bool walks = !s.stationPenguinPoints[static_cast<std::size_t>(r - 1)][p].empty();
        EXPECT_EQ(rank[p]->stationPenguinFlg, walks) << "only residents with points walk";
      }
    }
    for (const auto& a : table.activities)
      EXPECT_LT(static_cast<std::size_t>(a.index), s.stationPenguins[static_cast<std::size_t>(a.rank - 1)].size())
          << "every fixed activity has its resident";
  }
}

TEST(Station, FixedActivitiesFollowTheTableWhateverTheRank) {
  StationBoard b;
  Station& s8 = b.station(8);
  b.setLevel(8, -1, 0);
  s8.stationUpdate();
  EXPECT_EQ(s8.stationPenguins[0][0]->state, Penguin::State::Piano);
  EXPECT_EQ(s8.stationPenguins[0][1]->state, Penguin::State::Shikisya);
  // Rank 0 has been set, yet the resident of rank 5 is already in its activity, since the table is
  // applied without regard to the rank reached.
  EXPECT_EQ(s8.stationPenguins[4][4]->state, Penguin::State::SitKids);
  Station& s18 = b.station(18);
  s18.stationUpdate();
  EXPECT_EQ(s18.stationPenguins[0][1]->state, Penguin::State::TontenKanten);
  EXPECT_EQ(s18.stationPenguins[2][0]->state, Penguin::State::Nougyou);
  // A fixed resident changed by something else returns to its activity at the next update.
  s18.stationPenguins[2][0]->setState(Penguin::State::Idle);
  s18.stationUpdate();
  EXPECT_EQ(s18.stationPenguins[2][0]->state, Penguin::State::Nougyou);
  for (int n : {1, 5, 7, 15})
    EXPECT_TRUE(StationResidentTable::of(n).activities.empty());
}

TEST(Station, TheScaffoldDropPlaysItsDustFromHalfASecondToOnePointTwo) {
  StationBoard b;
  Station& s = b.station(4);
  b.setLevel(4, 0, 0);
  engine::Transform& ashiba = s.stationAshibas[0]->transform();
  // Read before the fall starts, because the call lifts the scaffold by 20 at once.
  const float y0 = ashiba.localPosition().y;
  s.stationAshibaFall(0);
  EXPECT_NEAR(ashiba.localPosition().y, y0 + 20, 1e-4f);
  engine::ParticleSystem* dust = s.tontenkantenParticle.get();
  ASSERT_NE(dust, nullptr);
  EXPECT_EQ(dust->transform().position(), s.tontenkantenParticlePositions[0]->transform().position())
      << "rank 0 uses marker 0";
  b.seconds(0.45);
  EXPECT_FALSE(dust->gameObject().activeSelf());
  b.seconds(0.1);
  EXPECT_TRUE(dust->gameObject().activeSelf());
  EXPECT_TRUE(dust->isPlaying());
  // The waits add up to 1.05 s here: the scaffold is down, while the dust that started at 0.5 s
  // goes on until 1.2 s.
  b.seconds(0.5);
  EXPECT_NEAR(ashiba.localPosition().y, y0, 1e-4f) << "landed where it was placed";
  EXPECT_TRUE(dust->gameObject().activeSelf());
  b.seconds(0.2);
  EXPECT_FALSE(dust->gameObject().activeSelf());

  // Rank 5 drops scaffold 4 over marker 4.
  s.stationAshibaFall(5);
  EXPECT_TRUE(s.stationAshibas[4]->activeSelf());
  EXPECT_EQ(s.tontenkantenParticle->transform().position(),
            s.tontenkantenParticlePositions[4]->transform().position());
}

TEST(Station, WhiteOutBurstsSitAtTheRanksMarkerWithMarkerThreesScaleHalfASecondApart) {
  StationBoard b;
  Station& s = b.station(3);
  s.playWhiteOutParticle(3);
  ASSERT_EQ(s.tontenkantenBigParticles.size(), 5u);
  const glm::vec3 scale3 = s.tontenkantenParticlePositions[3]->transform().localScale();
  // The bursts take their place from marker 2, one below the rank, but their scale from marker 3.
  // Were the two scales equal, the test could not tell which marker supplied it.
  ASSERT_NE(scale3, s.tontenkantenParticlePositions[2]->transform().localScale());
  for (const auto& p : s.tontenkantenBigParticles) {
    EXPECT_EQ(p->transform().localScale(), scale3);
    EXPECT_LT(glm::distance(p->transform().position(), s.tontenkantenParticlePositions[2]->transform().position()),
              1e-4f);
  }
  const auto playing = [&s] {
    int n = 0;
    for (const auto& p : s.tontenkantenBigParticles)
      n += p->gameObject().activeSelf();
    return n;
  };
  EXPECT_EQ(playing(), 1);
  // The first burst starts with the call. This small offset moves the samples to 0.52, 1.02, 1.52
  // and 2.02 s, just behind the start of each further burst.
  b.seconds(0.02);
  for (int k = 2; k <= 5; ++k) {
    b.seconds(0.5);
    EXPECT_EQ(playing(), k);
  }
  s._remove();
  b.frame();
  EXPECT_TRUE(s.tontenkantenBigParticles.empty());
  EXPECT_EQ(particlesIn(s), 0);
  s._remove();  // any number of times
}

TEST(Station, TheBallIsPulledAtHalfASecondOpensAtTwoAndAHalfAndIsClappedAtThreeAndAHalf) {
  StationBoard b;
  Station& s = b.station(9);
  // Provides the three penguins that kusudamaWaru then directs, so it has to come first.
  s.setSyunkoushiki();
  ASSERT_EQ(s.syunkouPenguins.size(), 3u);
  EXPECT_TRUE(on(s.syunkoushiki));
  EXPECT_FLOAT_EQ(s.syunkouPenguins[0]->transform().localScale().x, 0.2f);
  s.kusudamaWaru();
  b.seconds(0.45);
  EXPECT_NE(s.syunkouPenguins[0]->state, Penguin::State::Hipparu);
  b.seconds(0.1);
  EXPECT_EQ(s.syunkouPenguins[0]->state, Penguin::State::Hipparu);
  EXPECT_FALSE(s.kusudamaPlayableDirector->isPlaying());
  // Leads to 2.55 s, just after the ball opens; the wait after it leads to 3.55 s, when the one
  // that pulled claps along with the others.
  b.seconds(2.0);
  EXPECT_TRUE(s.kusudamaPlayableDirector->isPlaying());
  EXPECT_NE(s.syunkouPenguins[2]->state, Penguin::State::Hakusyu);
  b.seconds(1.0);
  for (const auto& p : s.syunkouPenguins)
    EXPECT_EQ(p->state, Penguin::State::Hakusyu);
}

TEST(Station, TheCrewLandsRunsToItsPointsAndHammersFacingItsOwnMarker) {
  StationBoard b;
  Station& s = b.station(2);
  s.setPenguinDaiku();
  // The order A to E matters: carpenter i is later expected to face marker i, although
  // startTontenkanten is given a single 3 for the whole crew.
  PenguinDaiku* crew[] = {s.penguinDaikuA.get(), s.penguinDaikuB.get(), s.penguinDaikuC.get(),
                          s.penguinDaikuD.get(), s.penguinDaikuE.get()};
  for (PenguinDaiku* d : crew) {
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->runSpeed, 10) << "the template's 5 doubled by the scale 0.4";
    EXPECT_FALSE(d->moveFlg);
  }
  EXPECT_TRUE(crew[1]->riyacar && crew[2]->riyacar && crew[3]->mokuzai);
  EXPECT_FALSE(crew[0]->riyacar || crew[4]->riyacar || crew[4]->mokuzai);
  b.seconds(1.45);
  EXPECT_FALSE(crew[0]->moveFlg);
  b.seconds(0.1);
  for (PenguinDaiku* d : crew)
    EXPECT_TRUE(d->moveFlg) << "all set off when A has landed";
  EXPECT_TRUE(crew[0]->animator->getBool("Aruku"));
  EXPECT_TRUE(crew[1]->animator->getBool("Hakobu"));
  EXPECT_TRUE(crew[4]->animator->getBool("Hashiru"));
  ASSERT_TRUE(b.h.until([&] {
    for (PenguinDaiku* d : crew)
      if (d->moveFlg) return false;
    return true;
  }, 1200)) << "every construction point 1 is reachable";
  for (PenguinDaiku* d : crew)
    EXPECT_LT(glm::distance(d->transform().position(), d->koujiPoints[1]->transform().position()), 1.5f);
  s.startTontenkanten(3);
  b.frame();
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(crew[i]->lookAt.get(), s.tontenkantenParticlePositions[i].get());
    EXPECT_TRUE(crew[i]->animator->getBool("Tontenkanten"));
  }
  EXPECT_FALSE(crew[1]->riyacar || crew[2]->riyacar || crew[3]->mokuzai) << "props gone when hammering";
  EXPECT_TRUE(on(s.shovelCar->penguinDaiku));
  EXPECT_TRUE(s.shovelCar->animator->getBool("Play"));
  EXPECT_TRUE(s.craneCar->animator->getBool("Play"));
  s._remove();
  b.frame();
  EXPECT_FALSE(s.penguinDaikuA);
}

TEST(Station, CarpentersJumpAlongTheirPointsAndAlternateOverTheLastTwo) {
  StationBoard b;
  Station& s = b.station(5);
  s.setPenguinDaiku();
  // Past the last point a carpenter goes back to the one before it. With five points, 4 is
  // followed by 3 and then 4 again; with two, point 1 is already the last, so the first jump leads
  // to 0.
  const auto jumps = [](PenguinDaiku& d, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
      d.warpNextKoujiPoint();
      out.push_back(d.koujiPointNo);
    }
    return out;
  };
  ASSERT_EQ(s.penguinDaikuA->koujiPoints.size(), 5u);
  EXPECT_EQ(s.penguinDaikuA->koujiPointNo, 1);
  EXPECT_EQ(jumps(*s.penguinDaikuA, 5), (std::vector<int>{2, 3, 4, 3, 4}));
  ASSERT_EQ(s.penguinDaikuD->koujiPoints.size(), 2u);
  EXPECT_EQ(jumps(*s.penguinDaikuD, 4), (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(s.penguinDaikuD->transform().position(), s.koujiPointsD[1]->transform().position());
}

TEST(Station, ACarpenterWithoutAUsablePathIsPutOnItsTargetAfterTheBound) {
  StationBoard b;
  Station& s = b.station(6);
  s.setPenguinDaiku();
  b.seconds(1.6);
  PenguinDaiku& d = *s.penguinDaikuE;
  ASSERT_TRUE(d.moveFlg);
  // Far off every site: the agent never finds a path.
  const glm::vec3 nowhere{5000, 0, 5000};
  d.setTargetPosition(nowhere.x, nowhere.y, nowhere.z);
  b.frame();
  // Without a path the remaining distance stays at its initial value, so it is the time bound that
  // ends the move.
  EXPECT_EQ(d.getPathRemainingDistance(), PenguinDaiku::REMAINING_DISTANCE_INIT);
  // Stops a second short of the bound; the following 1.1 s cross it, and the carpenter is then set
  // on the target itself, however far away.
  b.seconds(PenguinDaiku::MOVE_TIME_MAX - 1);
  EXPECT_TRUE(d.moveFlg);
  b.seconds(1.1);
  EXPECT_FALSE(d.moveFlg);
  EXPECT_LT(glm::distance(d.transform().position(), nowhere), 1e-3f);
  EXPECT_GE(GameHarness::logCount("作業場所へ行けません"), 1);
}

TEST(Station, CarpenterSpeedCorrectionCompounds) {
  StationBoard b;
  engine::GameObject* g = b.h.world().instantiate(*b.scene->penguinDaikuPrefab, b.scene->dorvalin.get());
  g->setActive(true);
  PenguinDaiku* d = g->getComponent<PenguinDaiku>();
  EXPECT_FLOAT_EQ(d->runSpeed, 5);
  g->transform().setLocalScale(0.4f);
  d->speedHosei();
  // Each call multiplies again: 5 becomes 10, then 20, so a spawn that corrected twice would run
  // at double the crew's usual speed. The animator's speed behaves differently and ends at 2, not
  // 4. The scale is set beforehand because the factor depends on it.
  d->speedHosei();
  EXPECT_FLOAT_EQ(d->runSpeed, 20);
  EXPECT_FLOAT_EQ(d->runAcceleration, 40);
  EXPECT_FLOAT_EQ(d->animator->speed(), 2);
}

TEST(Station, RemovalMidSequenceStopsEveryStepAndCallsNothingDestroyed) {
  StationBoard b;
  Station& s = b.station(10);
  b.setLevel(10, 0, 0);
  // Starts the sequences on top of one another. The removal at 0.3 s comes before the dust and the
  // pull at 0.5 s and A's landing at 1.5 s, and the 4 s afterwards run past the clapping at 3.5 s,
  // so a step left alive would get its turn.
  s.stationAshibaFall(0);
  s.juukiFall();
  s.penguinChousaFall();
  s.setPenguinDaiku();
  s.setSyunkoushiki();
  s.kusudamaWaru();
  s.playWhiteOutParticle(1);
  b.seconds(0.3);
  s._remove();
  b.seconds(4);
  EXPECT_FALSE(s.penguinDaikuA) << "A's landing did not send destroyed carpenters off";
  EXPECT_TRUE(s.syunkouPenguins.empty());
  EXPECT_EQ(particlesIn(s), 0);
  // The whole board torn down mid-sequence: the scene goes, the sequences with it.
  s.setPenguinDaiku();
  s.kusudamaWaru();
  b.h.world().destroy(&s.gameObject());
  // Nothing is compared after this: the check is that four seconds pass without a step reaching
  // into the destroyed station.
  b.seconds(4);
}

TEST(Station, TheBicycleRidesOutTurnsRidesBackAndTurnsAgain) {
  StationBoard b;
  // bikeHoukou runs through 0 for riding out towards +x, 1 for turning there, 2 for riding back
  // and 3 for turning at the far end, then starts again at 0. The turns begin once x has reached 7
  // and -26.
  auto& s = dynamic_cast<Station12&>(b.station(12));
  engine::Transform& t = s.bike->transform();
  // The ride starts afresh from the middle, whatever turn the board's first frames left going.
  if (s.bikeSequence) s.bikeSequence->kill();
  t.setLocalPosition({0, Station12::BIKE_Y, 0});
  t.setEulerAngles({0, 0, 0});
  s.bikeHoukou = 0;
  ASSERT_TRUE(b.h.until([&] { return s.bikeHoukou == 1; }, 100));
  EXPECT_GE(t.localPosition().x, 7);
  float top = 0;
  // These 37 frames cover one whole turn, hop included. The height is sampled frame by frame and
  // can miss the exact top, hence the tolerance of 0.05.
  for (int i = 0; i < 37; ++i) {
    b.frame();
    top = std::max(top, t.localPosition().y);
  }
  EXPECT_NEAR(top, Station12::BIKE_HOP_Y, 0.05f);
  EXPECT_NEAR(t.eulerAngles().y, 175, 0.5f);
  EXPECT_EQ(s.bikeHoukou, 2);
  EXPECT_NEAR(t.localPosition().y, Station12::BIKE_Y, 0.05f);
  ASSERT_TRUE(b.h.until([&] { return s.bikeHoukou == 3; }, 400));
  EXPECT_LE(t.localPosition().x, -26);
  b.seconds(0.62);
  EXPECT_EQ(s.bikeHoukou, 0);
  EXPECT_NEAR(t.eulerAngles().y, 355, 0.5f);

  // Removed mid-turn, the turn finishes at once and the bicycle rides on.
  ASSERT_TRUE(b.h.until([&] { return s.bikeHoukou == 1; }, 400));
  b.seconds(0.1);
  s._remove();
  // Direction 2 and the riding height show that the turn was completed and not just cut off, which
  // would have left the bicycle in mid-hop.
  EXPECT_EQ(s.bikeHoukou, 2);
  EXPECT_NEAR(t.localPosition().y, Station12::BIKE_Y, 1e-4f);
  const float x = t.localPosition().x;
  b.frame();
  EXPECT_LT(t.localPosition().x, x);
}
