/*
 * Walks penguins over a private pad on the board and checks how the board's event numbers move
 * when a walk arrives. Tests put a number in mokuhyouTasseiEvent or penguinMoneyEvent, start a
 * walk or call eventPenguinMoveEnd directly, then read the numbers back. The walk tests set the
 * number first, so that an arrival finds a machine waiting for it. The present checks count sounds
 * in the captured log and compare with an earlier count.
 */
#include <string>

#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/layout/PenguinModel.h"
#include "board/world/CoinHeartNejiMasPenguin.h"
#include "board/world/MasCoin.h"
#include "board/world/Penguin.h"
#include "board/world/RewardMasPenguin.h"
#include "board/world/TakaraBigSmallPenguin.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/Navigation.h"

namespace {

using S = Penguin::State;
// The walkable's mask, the bake and the agent must all name this surface. The mask takes it as a
// bit (1u << 9), the other two as the plain index.
constexpr int kPadSurface = 9;

// A line counts when it holds both "audio play" and the clip name. The total runs from the last
// clear, so callers compare it with an earlier reading.
int played(const std::string& clip) {
  int n = 0;
  for (const std::string& line : engine::Log::captured())
    n += line.find("audio play") != std::string::npos && line.find(clip) != std::string::npos;
  return n;
}

// A board with a walkable pad of its own under the seabed, far from the track, and penguins of
// the board on it.
class EventPenguinTest : public testing::Test {
 protected:
  // The board member is built before this body runs, so clearing here drops whatever was already
  // captured.
  EventPenguinTest() {
    engine::Log::setCapture(true);
    engine::Log::clearCaptured();
    pad = b.h.world().createObject("testPad", b.scene->dorvalin.get());
    pad->transform().setPosition({0, 0, -700});
    auto* walkable = pad->addComponent<engine::NavWalkable>();
    walkable->setSurfaceMask(1u << kPadSurface);
    walkable->geometry().addPlane({0, 0, 0}, {30, 30});
    // The bake reads the geometry and mask, so it comes after both are set and before any penguin
    // is placed on the pad.
    EXPECT_TRUE(b.h.world().module<engine::Navigation>().bake(kPadSurface, engine::NavBakeSettings{}, pad).ok);
  }
  ~EventPenguinTest() override { engine::Log::setCapture(false); }
  // Starts 8 units left of the pad's centre, which makes a walk to onPad(6) 14 units long. Tests
  // that never walk pass -1 as the surface.
  template <class T = Penguin>
  T* penguin(int surface = kPadSurface) {
    engine::GameObject* g = PenguinModel::build<T>(pad, "eventPenguin", surface);
    g->transform().setLocalPosition({-8, 0, 0});
    T* p = g->template getComponent<T>();
    p->gameScene = engine::Ref<GameScene>(b.scene);
    return p;
  }
  glm::vec3 onPad(float x) const { return pad->transform().position() + glm::vec3{x, 0, 0}; }

  BoardFixture b;
  engine::GameObject* pad = nullptr;
};

// The goal presentation's penguin walks to its chest: the board hears of it once, in the frame
// after the agent's move brought it within 0.1 of its point, and the penguin opens the chest
// facing 180 degrees.
TEST_F(EventPenguinTest, AnEventWalkIsReportedOnceOnArrival) {
  GameScene& s = *b.scene;
  Penguin* p = penguin();
  b.frame();
  // 12 is a number that an arrival turns into 13, so the loop can use it as its "not yet reported"
  // condition.
  s.mokuhyouTasseiEvent = 12;
  p->setEventHashiru(onPad(6));
  EXPECT_TRUE(p->eventFlg);
  EXPECT_EQ(p->state, S::Hashiru);
  float before = 1e9f;
  // The distance is read before the frame runs. If it was already within 0.1 and that frame still
  // left 12 in place, the next pass fails at the ASSERT. The start value 1e9 lets the first pass
  // through, and 1200 frames cap a walk that never ends.
  for (int frames = 0; s.mokuhyouTasseiEvent == 12 && frames < 1200; ++frames) {
    ASSERT_GT(before, 0.1f) << "the arrival a frame ago went unreported";
    before = p->navMeshAgent->remainingDistance();
    b.frame();
  }
  ASSERT_EQ(s.mokuhyouTasseiEvent, 13);
  EXPECT_LE(before, 0.1f);
  EXPECT_LE(glm::distance(p->transform().position(), onPad(6)), 0.15f);
  EXPECT_FALSE(p->eventFlg);
  EXPECT_EQ(p->state, S::TakaraOpen);
  EXPECT_NEAR(p->transform().localEulerAngles().y, 180, 0.01f);
  // 22 would become 23 on another arrival report, so its staying at 22 for 30 frames shows that
  // the finished walk is silent.
  s.mokuhyouTasseiEvent = 22;
  b.frame(30);
  EXPECT_EQ(s.mokuhyouTasseiEvent, 22) << "reported once";
  s.mokuhyouTasseiEvent = 0;
}

// An action set during the walk holds it (no report) until a walking state resumes it; Syobon
// keeps it going.
TEST_F(EventPenguinTest, AnEventWalkWaitsOutActionsAndGoesOnInSyobon) {
  GameScene& s = *b.scene;
  Penguin* p = penguin();
  b.frame();
  s.mokuhyouTasseiEvent = 32;
  p->setEventItemDash(onPad(6));
  b.frame(10);
  p->hakusyu();
  // Ten seconds at the clapping state: the number stays 32 and eventFlg stays set, so the walk is
  // pending and not cancelled.
  b.frame(600);
  EXPECT_EQ(s.mokuhyouTasseiEvent, 32);
  EXPECT_TRUE(p->eventFlg);
  p->syobon();
  for (int n = 0; n < 1200 && s.mokuhyouTasseiEvent == 32; ++n)
    b.frame();
  EXPECT_EQ(s.mokuhyouTasseiEvent, 33);
  s.mokuhyouTasseiEvent = 0;
}

// The arrival callback by the board's machines, first match wins.
TEST_F(EventPenguinTest, TheArrivalCallbackByState) {
  GameScene& s = *b.scene;
  struct Case {
    int32_t money, goal;
    int32_t moneyAfter, goalAfter;
    bool stillActive;
    S state;
  } cases[] = {
      {13, 12, 14, 12, true, S::Idle},  {15, 0, 16, 0, true, S::Idle},
      {22, 12, 22, 12, false, S::Idle}, {25, 0, 25, 0, false, S::Idle},
      {14, 22, 14, 23, true, S::TakaraOpen}, {0, 32, 0, 33, true, S::TakaraOpen},
      {21, 0, 21, 0, true, S::Idle},    {0, 11, 0, 11, true, S::Idle},
  };
  // With 13 and 12 both waiting, the money number goes to 14 and the goal stays 12. With 14 and 22
  // the money number matches nothing, so the goal goes to 23. Money 22 or 25 hides the penguin and
  // changes no number.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.money << " " << c.goal);
    // A new penguin per row, since an earlier row may have hidden its own or left it in
    // TakaraOpen.
    Penguin* p = penguin();
    s.penguinMoneyEvent = c.money;
    s.mokuhyouTasseiEvent = c.goal;
    s.penguinMoneyEventKeikaTime = s.mokuhyouTasseiEventKeikaTime = 0.5f;
    s.eventPenguinMoveEnd(*p);
    EXPECT_EQ(s.penguinMoneyEvent, c.moneyAfter);
    EXPECT_EQ(s.mokuhyouTasseiEvent, c.goalAfter);
    EXPECT_EQ(p->gameObject().activeSelf(), c.stillActive);
    EXPECT_EQ(p->state, c.state);
    s.penguinMoneyEvent = s.mokuhyouTasseiEvent = 0;
  }
}

TEST_F(EventPenguinTest, EventPenguinsSitAndHandOverTheirPresents) {
  auto* host = penguin<RewardMasPenguin>(-1);
  engine::GameObject* present = b.h.world().createObject("present", &host->gameObject());
  present->setActive(false);
  host->present = engine::Ref<engine::GameObject>(present);
  b.frame();
  EXPECT_EQ(host->state, S::ChairSit);
  host->oide();
  // No frame runs between hiding, showing and the check, so the seating has to happen within
  // setActive itself.
  host->gameObject().setActive(false);
  host->gameObject().setActive(true);
  EXPECT_EQ(host->state, S::ChairSit) << "seated again each time it is shown";
  // Taken before the hooks run; each present that sounds must then raise it by exactly one.
  const int pops = played("レールがでるとき_ポムンッ");
  host->invokeMethod("presentVisible");
  host->invokeMethod("presentSound");
  b.frame(2);
  EXPECT_TRUE(present->activeSelf());
  EXPECT_EQ(played("レールがでるとき_ポムンッ"), pops + 1);

  auto* seated = penguin<CoinHeartNejiMasPenguin>(-1);
  engine::GameObject* coin = b.h.world().createObject("coin", &seated->gameObject());
  // Here the present is a component, so showing it means activating the object that carries it.
  seated->present = engine::Ref<MasCoin>(coin->addComponent<MasCoin>());
  coin->setActive(false);
  seated->presentVisible();
  seated->presentSound();
  b.frame(2);
  EXPECT_TRUE(coin->activeSelf());
  EXPECT_EQ(played("レールがでるとき_ポムンッ"), pops + 2);

  auto* teller = penguin<TakaraBigSmallPenguin>(-1);
  teller->presentVisible();
  teller->presentSound();
  b.frame(2);
  EXPECT_EQ(played("レールがでるとき_ポムンッ"), pops + 2) << "the fortune-teller's hooks are empty";
}

}  // namespace
