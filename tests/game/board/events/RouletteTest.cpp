#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/events/EventStartEnsyutsu.h"
#include "board/events/RouletteEnsyutsu.h"
#include "board/events/RouletteKanryouEnsyutsu.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "engine/ui/Image.h"

namespace {

glm::vec2 onCircle(float degrees) {
  const float a = glm::radians(degrees);
  return {200 * std::cos(a), 200 * std::sin(a)};
}

// A drag about the stage centre from 0 degrees through `degrees` in `steps` move steps spread over
// `ms` milliseconds, then `releaseMs` before the release (or the exit from the surface).
struct Flick {
  float degrees;
  int steps;
  int ms;
  int releaseMs;
  bool out;
};

void flick(engine::World& w, RouletteEnsyutsu& r, const Flick& f) {
  r.onButtonPosition = onCircle(0);
  r.downTime = w.clock().ticks();
  r.fgDown();
  for (int i = 1; i <= f.steps; ++i) {
    w.clock().advance(f.ms / 1000.0 / f.steps);
    r.onButtonPosition = onCircle(f.degrees * static_cast<float>(i) / static_cast<float>(f.steps));
    r.fgMove();
  }
  w.clock().advance(f.releaseMs / 1000.0);
  if (f.out)
    r.fgOut();
  else
    r.fgUp();
}

float wheelZ(const RouletteEnsyutsu& r) { return r.rouletteBoard->transform().localEulerAngles().z; }

}  // namespace

TEST(Roulette, SectorsAreTheNearestMultipleOf45) {
  struct Case {
    float degrees;
    int32_t sector;
  };
  for (const Case& c : {Case{0, 0}, Case{359.9f, 0}, Case{22.4f, 0}, Case{22.5f, 1}, Case{67.4f, 1},
                        Case{67.5f, 2}, Case{180, 4}, Case{337.4f, 7}, Case{337.5f, 0},
                        Case{std::numeric_limits<float>::quiet_NaN(), 0}})
    EXPECT_EQ(RouletteEnsyutsu::sectorOf(c.degrees), c.sector) << c.degrees;
}

// A flick's power is its average speed in degrees per millisecond times 300; a drag whose steps all
// fell in the press's millisecond counts as 1 ms, and the power is capped, so every spin ends.
TEST(Roulette, FlickPowerIsBoundedAndAZeroMillisecondDragCountsAsOne) {
  EXPECT_FLOAT_EQ(RouletteEnsyutsu::flickPower(90, 100), 270);
  EXPECT_FLOAT_EQ(RouletteEnsyutsu::flickPower(-90, 100), -270);
  EXPECT_FLOAT_EQ(RouletteEnsyutsu::flickPower(10, 100), 30);
  EXPECT_FLOAT_EQ(RouletteEnsyutsu::flickPower(0, 0), 0) << "a press and release without a move";
  EXPECT_FLOAT_EQ(RouletteEnsyutsu::flickPower(3, 0), 900);
  EXPECT_FLOAT_EQ(RouletteEnsyutsu::flickPower(45, 0), RouletteEnsyutsu::ROULETTE_POWER_MAX);
  EXPECT_FLOAT_EQ(RouletteEnsyutsu::flickPower(-1e9f, 1), -RouletteEnsyutsu::ROULETTE_POWER_MAX);
}

// Flicks over the real screen: the wheel follows the finger, and a quick enough, strong enough
// release launches a spin of 8 to 12 times its power in degrees at about a turn a second.
TEST(Roulette, FlicksAsATable) {
  BoardFixture b;
  engine::World& w = b.h.world();
  RouletteEnsyutsu& r = *b.scene->rouletteEnsyutsu;
  struct Case {
    const char* what;
    Flick f;
    bool spins;
    float power;
  };
  for (const Case& c : {Case{"90 degrees in 100 ms", {90, 5, 100, 10, false}, true, 270},
                        Case{"left the surface", {90, 5, 100, 10, true}, true, 270},
                        Case{"clockwise", {-90, 5, 100, 10, false}, true, -270},
                        Case{"10 degrees in 100 ms", {10, 5, 100, 10, false}, false, 30},
                        Case{"a 60 ms pause before the release", {90, 5, 100, 60, false}, false, 270},
                        Case{"every step in the press's millisecond", {45, 3, 0, 0, false}, true,
                             RouletteEnsyutsu::ROULETTE_POWER_MAX}}) {
    SCOPED_TRACE(c.what);
    r.open();
    b.frame();
    ASSERT_EQ(r.rouletteFlg, 0);
    flick(w, r, c.f);
    const float dragged = c.f.degrees < 0 ? 360 + c.f.degrees : c.f.degrees;
    EXPECT_FLOAT_EQ(RouletteEnsyutsu::flickPower(r.roulettePower, r.rouletteTime), c.power);
    EXPECT_EQ(r.rouletteFlg, c.spins ? 1 : 0);
    if (!c.spins) {
      EXPECT_NEAR(wheelZ(r), dragged, 0.01f) << "the wheel stays where the drag left it";
      continue;
    }
    const float seconds = r.rouletteBoardSequence->duration();
    EXPECT_GE(seconds, 8 * std::fabs(c.power) / 360 - 0.01f);
    EXPECT_LE(seconds, 12 * std::fabs(c.power) / 360 + 0.01f);
    // Presses and drags while it spins change nothing.
    b.frame();
    flick(w, r, {90, 5, 100, 10, false});
    EXPECT_EQ(r.rouletteFlg, 1);
    EXPECT_FLOAT_EQ(r.roulettePower, 0) << "a press resets the measure only";
    b.h.until([&] { return r.rouletteFlg == 3; }, static_cast<int>(seconds * 60) + 10);
    EXPECT_EQ(r.getItemNo, r.rouletteItemNos[static_cast<std::size_t>(RouletteEnsyutsu::sectorOf(wheelZ(r)))]);
    b.h.until([&] { return r.rouletteFlg == 0; }, 5 * 60);
    // The board takes its report in the next frame and opens the prize's presentation over the wheel.
    b.h.until([&] { return b.scene->rouletteEvent == 0; }, 2 * 60);
    b.scene->rouletteKanryouEnsyutsu->close();
    r.close();
    b.h.until([&] { return !r.isShown(); }, 60);
  }
}

TEST(Roulette, EveryWheelCarriesEightDistinctPrizesOfTheEleven) {
  BoardFixture b;
  RouletteEnsyutsu& r = *b.scene->rouletteEnsyutsu;
  const std::set<int32_t> pool(RouletteEnsyutsu::prizePool().begin(), RouletteEnsyutsu::prizePool().end());
  ASSERT_EQ(pool.size(), 11u);
  std::set<int32_t> seen;
  for (int i = 0; i < 40; ++i) {
    r.init();
    ASSERT_EQ(r.rouletteItemNos.size(), 8u);
    const std::set<int32_t> drawn(r.rouletteItemNos.begin(), r.rouletteItemNos.end());
    EXPECT_EQ(drawn.size(), 8u);
    for (int32_t no : drawn) EXPECT_TRUE(pool.count(no)) << no;
    seen.insert(drawn.begin(), drawn.end());
    EXPECT_FLOAT_EQ(wheelZ(r), 0);
    EXPECT_FALSE(r.spotBg->gameObject().activeSelf());
  }
  EXPECT_EQ(seen, pool) << "every prize turns up";
}

// The iris: a close during an open grows the hole from where it stands; a second open still
// closes it fully after its time; the view hides only once the hole is open again.
TEST(Roulette, TheIrisInterrupted) {
  BoardFixture b;
  EventStartEnsyutsu& iris = *b.scene->eventStartEnsyutsu;
  engine::GameObject& hole = *iris.unmask;
  EXPECT_FLOAT_EQ(hole.transform().localScale().x, 4);
  iris.open();
  b.seconds(0.5);
  const float mid = hole.transform().localScale().x;
  EXPECT_GT(mid, 0.2f);
  EXPECT_LT(mid, 3.8f);
  iris.open();
  b.seconds(1.05);
  EXPECT_FLOAT_EQ(hole.transform().localScale().x, 0) << "closed after its own time";
  iris.open();
  b.seconds(0.3);
  iris.close();
  b.frame(2);
  EXPECT_TRUE(iris.gameObject().activeSelf());
  EXPECT_LT(hole.transform().localScale().x, 1) << "grows from where it stood";
  b.seconds(1.05);
  EXPECT_FLOAT_EQ(hole.transform().localScale().x, 4);
  EXPECT_FALSE(iris.gameObject().activeSelf());
}

// The square's whole event: the start waits for the item popup, the iris closes, the wheel opens
// beneath it, the iris opens, a flick, the prize scene, then the prize and the board handed back.
TEST(Roulette, TheSquaresEventFromStartToPrize) {
  BoardFixture b;
  GameScene& s = *b.scene;
  s.itemGetPopOpenFlg = true;
  s.setRouletteEventStartFlg();
  b.frame();
  EXPECT_EQ(s.rouletteEvent, 0) << "waits for the item popup";
  s.itemGetPopOpenFlg = false;
  b.frame();
  EXPECT_EQ(s.rouletteEvent, 1);
  EXPECT_FALSE(s.rouletteEventStartFlg);
  EXPECT_FALSE(s.header->buttonEnable);
  EXPECT_FALSE(s.footer->buttonEnable);
  EXPECT_FALSE(s.cameraViewer->cameraControlFlg);
  EXPECT_TRUE(s.eventStartEnsyutsu->gameObject().activeSelf());
  RouletteEnsyutsu& r = *s.rouletteEnsyutsu;
  EXPECT_FALSE(r.isShown());
  b.seconds(1.05);
  EXPECT_TRUE(r.isShown()) << "opened beneath the closed iris";
  EXPECT_EQ(s.rouletteEvent, 2);
  b.seconds(0.55);
  EXPECT_EQ(s.rouletteEvent, 3);
  b.seconds(1.05);
  EXPECT_FALSE(s.eventStartEnsyutsu->gameObject().activeSelf()) << "the iris has opened";
  b.seconds(30);
  EXPECT_EQ(s.rouletteEvent, 3) << "the wheel waits for a flick without a time limit";
  EXPECT_TRUE(s.ensyutsuFlg);
  flick(b.h.world(), r, {90, 5, 100, 10, false});
  ASSERT_EQ(r.rouletteFlg, 1);
  b.h.until([&] { return r.rouletteFlg == 4; }, 20 * 60);
  EXPECT_TRUE(r.spotBg->gameObject().activeSelf()) << "the prize scene";
  b.h.until([&] { return s.rouletteEvent == 0; }, 4 * 60);
  EXPECT_TRUE(s.header->buttonEnable);
  EXPECT_TRUE(s.footer->buttonEnable);
  EXPECT_TRUE(s.cameraViewer->cameraControlFlg);
  RouletteKanryouEnsyutsu& k = *s.rouletteKanryouEnsyutsu;
  EXPECT_TRUE(k.isShown());
  EXPECT_EQ(k.itemNo, r.getItemNo) << "the presentation shows the wheel's prize";
  EXPECT_TRUE(r.isShown()) << "the wheel stays under its presentation";
  b.seconds(1);
  k.onButtonFlg = 1;
  b.seconds(1.5);
  EXPECT_FALSE(k.isShown());
  EXPECT_FALSE(r.isShown()) << "the presentation's OK closes the wheel too";
  EXPECT_FALSE(s.ensyutsuFlg);
}

// The same flick by a finger on the screen: the listeners record, the board steps once a frame.
TEST(Roulette, AFingerFlicksTheWheel) {
  BoardFixture b;
  RouletteEnsyutsu& r = *b.scene->rouletteEnsyutsu;
  r.open();
  b.seconds(0.6);
  const auto at = [](float d) {
    const float a = glm::radians(d);
    return glm::vec2(320 + 200 * std::cos(a), 560 - 200 * std::sin(a));
  };
  b.down(0, at(0));
  b.frame();
  for (int i = 1; i <= 6; ++i) {
    b.move(0, at(15.0f * static_cast<float>(i)));
    b.frame();
  }
  EXPECT_NEAR(r.roulettePower, 90, 0.5f);
  b.up(0, at(90));
  b.frame();
  EXPECT_EQ(r.rouletteFlg, 1) << "power " << RouletteEnsyutsu::flickPower(r.roulettePower, r.rouletteTime);
}
