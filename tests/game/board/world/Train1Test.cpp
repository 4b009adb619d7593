#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/progression/MoneyHeartDougaRewardPop.h"
#include "board/world/MasMark.h"
#include "board/world/Rail.h"
#include "board/world/Train1.h"
#include "data/Pro.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenLocator.h"

namespace {

constexpr float W = MapData::WORLD_BLOCK_WIDTH_HEIGHT;

int plays(BoardFixture& b, const std::string& clip) {
  int n = 0;
  for (const auto& e : b.h.world().module<engine::AudioSystem>().recorder()->events())
    n += e.kind == engine::AudioEvent::Kind::Play && e.clip == clip;
  return n;
}

// The flags a stop can raise, read off the board.
struct Raised {
  bool station, takara, animal, roulette, reward, kansyasai, bank, minigame, warp, hatena;
  int32_t warpNo;
  bool operator==(const Raised&) const = default;
};

Raised raised(const GameScene& s) {
  return {s.stationKaihouJoukenTasseiPopOpenFlg,
          s.takaraGetPopOpenFlg,
          s.animalGetPopOpenFlg,
          s.rouletteEventStartFlg,
          s.rewardMasPopOpenFlg,
          s.kansyasaiMasPopOpenFlg,
          s.penguinBankMasPopOpenFlg,
          s.miniGameEventMasPopOpenFlg,
          s.warpEventMasPopOpenFlg,
          s.penguinMoneyEventPopOpenFlg || s.takaraBigSmallEventPopOpenFlg || s.coinHeartNejiMasPopOpenFlg,
          s.warpEventMasNo};
}

void lower(GameScene& s) {
  s.stationKaihouJoukenTasseiPopOpenFlg = s.takaraGetPopOpenFlg = s.animalGetPopOpenFlg = false;
  s.rouletteEventStartFlg = s.rewardMasPopOpenFlg = s.kansyasaiMasPopOpenFlg = false;
  s.penguinBankMasPopOpenFlg = s.miniGameEventMasPopOpenFlg = s.warpEventMasPopOpenFlg = false;
  s.penguinMoneyEventPopOpenFlg = s.takaraBigSmallEventPopOpenFlg = s.coinHeartNejiMasPopOpenFlg = false;
  s.warpEventMasNo = 0;
  s.masGetItemNos.clear();
  s.masGetItemValues.clear();
}

// What the stop on a square does, by kind, item and whether it was taken before.
TEST(Train1, SquareDispatchByKindItemAndTaken) {
  BoardFixture b;
  GameScene& s = *b.scene;
  StatusManager& st = *StatusManager::Instance();
  st.spec = 10;
  Train1& t = *s.train1;
  Rail& rail = *s.rails[5];
  t.nextRail = s.rails[5];
  const int32_t k = Pro::Instance()->mapDatas[rail.placeY][rail.placeX].railIndex();
  ASSERT_GT(k, 0);
  const Raised none{};
  const auto only = [](auto field, int32_t warpNo = 0) {
    Raised r{};
    r.*field = true;
    r.warpNo = warpNo;
    return r;
  };
  struct Case {
    int32_t masType, itemNo;
    bool taken;
    Raised flags;
    int32_t pickup;    // item appended to the pickups, 0 for none
    double low, high;  // the amount's range
    int goal;          // steps of goal kind 5
    bool particle;     // the pickup effect and its sound
    bool markedTaken;
  } cases[] = {
      {1, 3, false, only(&Raised::station), 0, 0, 0, 1, false, true},
      {1, 3, true, none, 0, 0, 0, 1, false, true},
      {3, 51, false, none, 51, 10 * 120, 10 * 1200, 0, true, true},
      {3, 51, true, none, 51, 10 * 120, 10 * 1200, 0, true, true},
      {3, 52, true, none, 52, 20, 80, 0, true, true},
      {3, 53, false, none, 53, 20, 80, 0, true, true},
      {3, 54, true, none, 54, 1, 1, 0, true, true},
      {3, 120, false, only(&Raised::takara), 0, 0, 0, 1, true, true},
      {3, 120, true, none, 0, 0, 0, 0, false, true},
      {3, 160, false, only(&Raised::animal), 0, 0, 0, 1, true, true},
      {3, 302, false, only(&Raised::hatena), 0, 0, 0, 1, true, true},
      {3, 311, false, only(&Raised::roulette), 0, 0, 0, 1, true, true},
      {3, 311, true, none, 0, 0, 0, 0, false, true},
      {3, 315, false, only(&Raised::reward), 0, 0, 0, 1, true, true},
      {3, 316, false, only(&Raised::kansyasai), 0, 0, 0, 1, true, true},
      {3, 317, false, only(&Raised::bank), 0, 0, 0, 1, true, true},
      {3, 318, false, only(&Raised::minigame), 0, 0, 0, 1, true, true},
      {3, 313, false, none, 0, 0, 0, 1, true, true},
      {3, 333, true, only(&Raised::warp, 3), 0, 0, 0, 1, true, true},
      {4, 201, false, none, 0, 0, 0, 1, false, false},
      {2, 0, false, none, 0, 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("masType " + std::to_string(c.masType) + " item " + std::to_string(c.itemNo) +
                 (c.taken ? " taken" : ""));
    lower(s);
    st.railItemGetFlg[k] = c.taken ? 1 : 0;
    const int32_t goal = st.mokuhyouTasseiJoukyous[5];
    const int sounds = plays(b, "アイテムゲットの音_ティロリローン");
    MapData cell(1, c.masType, c.itemNo, 0);
    cell.setRailIndex(k);
    t.masDispatch(cell);
    // Read before a frame: the board turns the flags into popups at once.
    EXPECT_EQ(raised(s), c.flags);
    if (c.pickup) {
      ASSERT_EQ(s.masGetItemNos.size(), 1u);
      EXPECT_EQ(s.masGetItemNos[0], c.pickup);
      EXPECT_GE(s.masGetItemValues[0], c.low);
      EXPECT_LE(s.masGetItemValues[0], c.high);
    } else {
      EXPECT_TRUE(s.masGetItemNos.empty());
    }
    EXPECT_EQ(st.mokuhyouTasseiJoukyous[5] - goal, c.goal);
    // The sounds start one a frame, after those of the popups the flags opened.
    b.frame(12);
    const bool stationSound = c.masType == 1 && !c.taken;
    EXPECT_EQ(plays(b, "アイテムゲットの音_ティロリローン") - sounds, c.particle || stationSound ? 1 : 0);
    EXPECT_EQ(st.railItemGetFlg[k], c.markedTaken || c.taken ? 1 : 0);
  }
}

// A route of plain squares driven to its end: mid-route targets are reached within 5 units, each
// counted with the confirm sound; the last within 0.1, counted once more without it.
TEST(Train1, DrivesTheRouteCountingSquaresAndStopsOnTheLast) {
  BoardFixture b;
  GameScene& s = *b.scene;
  StatusManager& st = *StatusManager::Instance();
  s.masCount = 3;
  s.setMasMarkPoint();
  ASSERT_FALSE(s.masMarks.empty());
  const auto& mark = *s.masMarks[0];
  s.rootNo = mark.rootNo;
  for (int32_t& f : st.railKaihouFlg)
    f = 1;
  Train1& t = *s.train1;
  const int confirms = plays(b, "ボタン決定音_プニッ");
  t.setNextTarget(true);
  EXPECT_EQ(s.rootIndex, 0);
  EXPECT_FLOAT_EQ(t.moveEndDistance, 5);
  EXPECT_EQ(t.getPathRemainingDistance(), Train1::REMAINING_DISTANCE_INIT) << "pending the frame it is set";
  std::vector<float> reachedAt;
  int32_t index = 0;
  for (int n = 0; n < 60 * 20 && t.moveFlg; ++n) {
    b.frame();
    if (s.rootIndex != index) reachedAt.push_back(t.remainingDistance), index = s.rootIndex;
  }
  EXPECT_FALSE(t.moveFlg);
  for (float d : reachedAt)
    EXPECT_LE(d, 5);
  EXPECT_LE(t.remainingDistance, 0.1f);
  EXPECT_EQ(s.masCount, 0);
  b.frame(3);
  EXPECT_EQ(plays(b, "ボタン決定音_プニッ") - confirms, 2);
  EXPECT_TRUE(t.stopParticle->gameObject().activeSelf());
  b.seconds(2.1);
  EXPECT_FALSE(t.stopParticle->gameObject().activeSelf());
  const glm::vec3 p = t.transform().position();
  EXPECT_NEAR(p.x, W * static_cast<float>(mark.placeX - 150), 0.2f);
  EXPECT_NEAR(p.z, W * static_cast<float>(100 - mark.placeY), 0.2f);
}

// A target with no usable path: the car waits a few seconds, then is put on it (logged) and the
// move goes on as if it had arrived.
TEST(Train1, ATargetWithoutAPathIsReachedByPlacingTheCar) {
  BoardFixture b;
  GameScene& s = *b.scene;
  s.rootPlaceX = {{0}};
  s.rootPlaceY = {{0}};
  s.rootNo = 0;
  s.masCount = 1;
  Train1& t = *s.train1;
  t.setNextTarget(true);  // the grid's corner: far from any rail
  int frames = 0;
  while (t.moveFlg && frames < 60 * 10)
    b.frame(), ++frames;
  EXPECT_FALSE(t.moveFlg);
  EXPECT_NEAR(frames / 60.0, Train1::NO_PATH_TIME_MAX, 0.1);
  EXPECT_GE(GameHarness::logIndex("列車の経路がありません"), 0);
  EXPECT_EQ(s.masCount, 0);
  const glm::vec3 p = t.transform().position();
  EXPECT_NEAR(p.x, W * -150, 0.1f);
  EXPECT_NEAR(p.z, W * 100, 0.1f);
}

TEST(Train1, WheelsAndRodsTurnOnlyWhileDriving) {
  BoardFixture b;
  GameScene& s = *b.scene;
  Train1& t = *s.train1;
  ASSERT_GE(t.senrin[1].size(), 2u);
  ASSERT_GE(t.dourin[1].size(), 4u);
  const glm::quat wheel = t.dourin[1][0]->transform().localRotation();
  b.frame(10);
  EXPECT_EQ(t.dourin[1][0]->transform().localRotation(), wheel) << "standing still";
  EXPECT_EQ(t.connectingRod2Angle, 0);
  s.masCount = 4;
  s.setMasMarkPoint();
  s.rootNo = s.masMarks[0]->rootNo;
  t.setNextTarget(true);
  b.frame(20);
  EXPECT_NE(t.dourin[1][0]->transform().localRotation(), wheel);
  const float z = t.connectingRod1SlideZ, a = glm::radians(t.connectingRod2Angle);
  EXPECT_GE(z, -0.15f);
  EXPECT_LE(z, 0.0f);
  EXPECT_GT(t.connectingRod2Angle, 0);
  EXPECT_LE(t.connectingRod2Angle, 360);
  const glm::vec3 rod1 = t.senrin[1][1]->transform().localPosition();
  EXPECT_NEAR(rod1.y, 0.677f - z / 3, 1e-5f);
  EXPECT_NEAR(rod1.z, z - 0.48f, 1e-5f);
  const glm::vec3 rod2 = t.dourin[1][3]->transform().localPosition();
  EXPECT_NEAR(rod2.y, 0.8f + 0.35f * std::sin(a), 1e-5f);
  EXPECT_NEAR(rod2.z, -0.9f + 0.35f * std::cos(a), 1e-5f);
}

// The car takes a quick press and release as a tap; a long press or a drag is not one.
TEST(Train1, TapsOnTheCarFollowTheTapRule) {
  BoardFixture b;
  GameScene& s = *b.scene;
  Train1& t = *s.train1;
  glm::vec2 p;
  ASSERT_TRUE(engine::ScreenLocator::locate(b.h.world(), *t.train, p));
  struct Case {
    const char* what;
    int holdFrames;
    glm::vec2 drag;
    int32_t bits;
  } cases[] = {
      {"a quick tap", 6, {0, 0}, 1},
      {"held half a second", 30, {0, 0}, 0},
      {"dragged 20 units", 6, {20, 0}, 0},
      {"moved 10 units", 6, {10, 0}, 1},
  };
  for (const Case& c : cases) {
    t.onButtonFlg = 0;
    b.down(1, p);
    b.frame(c.holdFrames / 2);
    b.move(1, p + c.drag);
    b.frame(c.holdFrames - c.holdFrames / 2);
    b.up(1, p + c.drag);
    b.frame(1);
    // The board's poll of world taps reads and clears the bit in the frame of the release: a tap
    // on the car opens the money-and-heart video offer.
    BoardPop* offer = s.moneyHeartDougaRewardPop.get();
    EXPECT_EQ(offer->isShown() ? 1 : 0, c.bits) << c.what;
    offer->gameObject().setActive(false);
    b.frame(20);
  }
}

}  // namespace
