/*
 * Checks the input side of the application: parsing scripts and options, stepping a script against
 * a world, and shifting the wall clock. A script is first parsed, which reports the number of a
 * bad line; checkClock then needs a starting time to judge the sum of its clock shifts, and a
 * ScriptPlayer runs the commands one step per frame. Refusals come back as a false result with an
 * error text or, for the clock, a stop at the end of its range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/Script.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/core/DrawGate.h"
#include "engine/core/World.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/Navigation.h"
#include "engine/core/Time.h"
#include "support/TempDir.h"

using namespace engine;

TEST(Script, ParsesEveryCommandAndRefusesMalformedLinesByNumber) {
  std::string error;
  // The comment line yields no command, so the 16 lines give 15 commands and "wait" has index 0. A
  // tap with two numbers is a position, while a name with a number becomes TapName with an index.
  auto ok = Script::parse(
      "# comment\nwait 1.5\ntap 320 560\ntap diceButton 2\ndown 1 2\nmove 3 4\nup 5 6\npause\nclock +900\n"
      "resume\nscreenshot a.png\nwheel -2\ntouch2 down 10 10\npinch 320 560 100 300 0.5\nvideo success\nquit\n",
      error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->commands().size(), 15u);
  EXPECT_EQ(ok->commands()[13].kind, ScriptCommand::Kind::Video);
  EXPECT_EQ(ok->commands()[13].name, "success");
  EXPECT_EQ(ok->commands()[2].kind, ScriptCommand::Kind::TapName);
  EXPECT_EQ(ok->commands()[2].index, 2);
  EXPECT_EQ(ok->commands()[7].seconds, 900);

  // Each entry pairs with the one at the same index in lines. Clock needs a sign, so "900" is
  // refused where "+900" passes. At the 60 frames a second that make "wait 0.05" three frames,
  // 35791394.2 s is 2147483652 frames, just above the largest 32-bit int, 2147483647.
  const char* bad[] = {"wait\n",      "tap 1 2\nwait x\n", "clock 900\n",          "fly 1 2\n",
                       "pause now\n", "tap a -1\n",        "wait 1\nwait 1e20\n", "wait 35791394.2\n",
                       "clock +9e11\n", "clock -1e300\n",   "pinch 1 1 1 2 1e9\n",  "video\n",
                       "video skip\n"};
  const char* lines[] = {"line 1", "line 2", "line 1", "line 1", "line 1", "line 1", "line 2",
                         "line 1", "line 1", "line 1", "line 1", "line 1", "line 1"};
  for (std::size_t i = 0; i < std::size(bad); ++i) {
    // Cleared so that a message left by the entry before cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(Script::parse(bad[i], error)) << bad[i];
    EXPECT_EQ(error.rfind(lines[i], 0), 0u) << error;
  }
}

TEST(Script, RefusesAClockThatWouldLeaveItsRange) {
  std::string error;
  const std::int64_t now = WallClock::ticksOf(2026, 12, 29);
  // Shifts add up from the starting time: +2e11, then back to 0, then -6e10 s, and each of these
  // stays in range.
  auto fine = Script::parse("clock +2e11\nclock -2e11\nclock -6e10\n", error);
  ASSERT_TRUE(fine) << error;
  EXPECT_TRUE(fine->checkClock(now, error)) << error;
  for (const char* text : {"clock +1.3e11\nclock +1.3e11\n", "wait 1\nclock -7e10\n"}) {
    auto far = Script::parse(text, error);
    ASSERT_TRUE(far) << error;
    EXPECT_FALSE(far->checkClock(now, error)) << text;
    EXPECT_EQ(error.rfind("line 2", 0), 0u) << error;
  }
  testing_support::TempDir dir;
  EXPECT_FALSE(Script::load(dir.path(), error));
  EXPECT_NE(error.find("is a directory"), std::string::npos) << error;
}

// However long a bake on workers takes (here held behind a closed draw gate), the frames that
// begin while it builds do not use up a wait, nor a tap's hold.
TEST(ScriptPlayer, WaitsLeaveOutTheFramesThatBeginWhileABakeBuilds) {
  World world;
  Navigation& nav = world.module<Navigation>();
  world.createObject("ground")->addComponent<NavWalkable>()->geometry().addPlane({0, 0, 0}, {20, 20});
  std::string error;
  auto script = Script::parse("wait 0.05\ntap 10 10\nquit\n", error);
  ASSERT_TRUE(script) << error;
  ScriptPlayer player(*script);
  DrawGate& gate = world.module<DrawGate>();
  // Closed before the bake starts, so the bake cannot finish before the steps below have run.
  gate.close();
  NavBakeJob job = nav.startBake(0, NavBakeSettings{});
  // 20 steps are more than the ten that would finish the script if they counted.
  for (int i = 0; i < 20; ++i)
    player.step(world);
  EXPECT_FALSE(world.quitRequested()) << "no frame of the wait counted while the bake builds";
  // Has to come before finishBake, because the bake is held up while the gate is closed.
  gate.open();
  ASSERT_TRUE(nav.finishBake(job).ok);
  // The wait's three frames and the tap's six.
  for (int i = 0; i < 3 + 6; ++i) {
    player.step(world);
    ASSERT_FALSE(world.quitRequested()) << "frame " << i;
  }
  // The tenth counted step is the one that runs "quit".
  player.step(world);
  EXPECT_TRUE(world.quitRequested());
  EXPECT_TRUE(player.finished());
}

TEST(WallClock, ShiftsStopAtTheEndsOfTheRange) {
  WallClock clock;
  clock.setManual(WallClock::ticksOf(2026, 12, 29));
  EXPECT_TRUE(clock.shift(3600));
  EXPECT_EQ(clock.ticks(), WallClock::ticksOf(2026, 12, 29, 1));
  // An oversized shift returns false yet still moves the clock, to the end of the range.
  EXPECT_FALSE(clock.shift(1e300));
  EXPECT_EQ(clock.ticks(), WallClock::kMaxTicks);
  EXPECT_FALSE(clock.shift(1));
  EXPECT_EQ(clock.ticks(), WallClock::kMaxTicks);
  // At the largest tick count the conversion to milliseconds must not wrap round to a negative
  // number.
  EXPECT_GT(clock.msec(), 0);
  EXPECT_FALSE(clock.shift(-1e300));
  EXPECT_EQ(clock.ticks(), WallClock::kMinTicks);
  // NaN compares false with both limits, so a plain range test would miss it. It is refused and
  // leaves the clock where it was.
  EXPECT_FALSE(clock.shift(std::nan("")));
  EXPECT_EQ(clock.ticks(), WallClock::kMinTicks);
}

TEST(Application, RefusesUnknownAndMalformedOptions) {
  std::string error;
  EXPECT_TRUE(Application::parseOptions({"--headless", "--frames", "10", "--screen", "1080x2340"}, error));
  // The list covers a missing value, a zero count, a size without its second number, an unknown
  // option, a malformed pair and empty paths.
  for (auto args : std::vector<std::vector<std::string>>{
           {"--frames"}, {"--frames", "0"}, {"--screen", "10"}, {"--bogus"}, {"--set", "novalue"},
           {"--data-dir", ""}, {"--script", ""}}) {
    EXPECT_FALSE(Application::parseOptions(args, error)) << args[0];
  }
}
