/*
 * Runs the game headless through runGame and judges it from outside, by its exit code, its output,
 * its log and its screenshots. One test plays from the title to the board; the other checks that
 * bad input ends with code 2 and a helpful message, while asking for help ends with 0.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"

TEST(BootE2E, ScriptedRunReachesTheBoardAndWritesLogAndScreenshot) {
  const std::string dir = makeTempDir();
  writeFile(dir + "/play.txt",
            "# the title, then a first run's quality choice and opening\n"
            "wait 3\n"
            "screenshot " +
                dir + "/title.png\n" + e2e::kOpeningScript);
  std::string out;
  const int code = runGame({"--headless", "--data-dir", dir + "/data", "--log", dir + "/log.txt", "--script",
                            dir + "/play.txt", "--screenshot", dir + "/board.png", "--screen", "540x960"},
                           &out);
  ASSERT_EQ(code, 0) << out;
  const std::string log = readFile(dir + "/log.txt");
  EXPECT_NE(log.find("TitleScene._start()!!"), std::string::npos);
  EXPECT_NE(log.find("GameScene._start()!!"), std::string::npos);
  // find gives the first match, so this compares when each scene first started.
  EXPECT_LT(log.find("TitleScene._start()!!"), log.find("GameScene._start()!!"));
  // The script takes the title picture and the --screenshot option the board's; both must have the
  // size given by --screen.
  for (const char* shot : {"/title.png", "/board.png"}) {
    auto bmp = engine::Bitmap::loadPng(dir + shot);
    ASSERT_TRUE(bmp) << shot;
    EXPECT_EQ(bmp->width(), 540);
    EXPECT_EQ(bmp->height(), 960);
  }
  // The board's header bar fills the top corner once the fade has gone.
  const engine::Color corner = engine::Bitmap::loadPng(dir + "/board.png")->at(5, 5);
  EXPECT_NEAR(corner.g, 58 / 255.0f, 0.02f);
  std::filesystem::remove_all(dir);
}

TEST(BootE2E, BadOptionsAndScriptsAreRefusedBeforeTheRun) {
  const std::string dir = makeTempDir();
  std::string out;
  EXPECT_EQ(runGame({"--frobnicate"}, &out), 2);
  EXPECT_NE(out.find("usage:"), std::string::npos);
  writeFile(dir + "/bad.txt", "wait 1\ntap here now please\n");
  EXPECT_EQ(runGame({"--headless", "--script", dir + "/bad.txt"}, &out), 2);
  EXPECT_NE(out.find("line 2"), std::string::npos) << out;
  EXPECT_EQ(runGame({"--help"}, &out), 0);
  EXPECT_NE(out.find("--script FILE"), std::string::npos);
  std::filesystem::remove_all(dir);
}
