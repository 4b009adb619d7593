/*
 * Plays the built game headless through the title screen and judges each run by its exit code, its
 * log and the pixels of its screenshots. One test starts with no save and goes through the quality
 * popup. The other first writes a save in-process, runs the game on the same data directory, then
 * opens that save again. Each harness sits in its own block, so it is gone before the next step
 * uses the directory.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "app/MainEngine.h"
#include "data/MySQL.h"
#include "data/MySqlLiteManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Bitmap.h"
#include "support/GameHarness.h"
#include "support/RunBinary.h"

namespace {

// Whether a screenshot pixel (stage units, origin top left) is close to a colour.
bool near(const engine::Bitmap& shot, int x, int y, engine::Color c, float tolerance = 0.08f) {
  // The coordinates are not scaled, so they are stage units only while the picture has one pixel
  // per unit; these runs pass no --screen.
  const engine::Color p = shot.at(x, y);
  // Each channel must be within the tolerance by itself; 0.08 is about 20 steps of 255.
  return std::abs(p.r - c.r) < tolerance && std::abs(p.g - c.g) < tolerance &&
         std::abs(p.b - c.b) < tolerance;
}

}  // namespace

TEST(TitleE2E, FirstRunTapsTheTitleChoosesAQualityAndReachesTheBoard) {
  const std::string dir = makeTempDir();
  // The quality screenshot comes after normalButton and before okButton, while the popup still
  // shows the choice.
  writeFile(dir + "/play.txt",
            "wait 3\n"
            "screenshot " +
                dir +
                "/title.png\n"
                "tap 320 560\n"
                "wait 1\n"
                "tap normalButton\n"
                "wait 0.5\n"
                "screenshot " +
                dir +
                "/quality.png\n"
                "tap okButton\n"
                "wait 3\n");
  std::string out;
  const int code = runGame({"--headless", "--data-dir", dir + "/data", "--log", dir + "/log.txt", "--script",
                            dir + "/play.txt", "--screenshot", dir + "/board.png"},
                           &out);
  ASSERT_EQ(code, 0) << out;
  const std::string log = readFile(dir + "/log.txt");
  const auto at = [&](const char* s) { return log.find(s); };
  // find gives npos, the largest value, for a missing line, and that would pass as the later side
  // of the order checks below. So the lines are first required to exist.
  ASSERT_NE(at("TitleScene._start()!!"), std::string::npos);
  ASSERT_NE(at("renderScale：0.8"), std::string::npos) << "the normal quality was applied";
  ASSERT_NE(at("GameScene._start()!!"), std::string::npos);
  EXPECT_LT(at("renderScale：0.8"), at("TitleScene._remove()"));
  // This also catches a missing TitleScene._remove(), since npos is not below a position that was
  // found.
  EXPECT_LT(at("TitleScene._remove()"), at("GameScene._start()!!"));

  auto title = engine::Bitmap::loadPng(dir + "/title.png");
  auto quality = engine::Bitmap::loadPng(dir + "/quality.png");
  ASSERT_TRUE(title && quality);
  // The title shows the navy logo plate (it bobs by 15 at most); the cover has gone.
  EXPECT_TRUE(near(*title, 150, 320, engine::Color::rgb255(20, 60, 110)));
  // The narrow tolerance makes this refuse only a near-exact match: one channel off by about 5 of
  // 255 is enough to pass.
  EXPECT_FALSE(near(*title, 20, 600, engine::Color::rgb255(8, 40, 66), 0.02f));
  // The quality popup: the cream frame, and the chosen normal button in orange.
  EXPECT_TRUE(near(*quality, 320, 300, engine::Color::rgb255(250, 246, 232)));
  EXPECT_TRUE(near(*quality, 440, 605, engine::Color::rgb255(255, 186, 70), 0.12f));
  std::filesystem::remove_all(dir);
}

TEST(TitleE2E, ReturningPlayerGoesStraightToTheBoardAndTheSaveIsKept) {
  const std::string dir = makeTempDir();
  {
    // A save of a player who has finished the tutorial's opening, with the music off.
    GameHarness h(640, 1120, false);
    // Must be the directory the game later gets as --data-dir, and is set before the store is
    // asked for.
    h.world().module<engine::Platform>().setDataDir(dir + "/data");
    MySQL* so = MySqlLiteManager::getLocal("SQLManager", std::string("game_") + MainEngine::appPrefix, false);
    ASSERT_NE(so, nullptr);
    so->data["loadOK"] = std::int32_t{1};
    so->data["tutorialFlg"] = std::int32_t{1};
    so->data["bgmMute"] = std::int32_t{1};
    so->data["seMute"] = std::int32_t{0};
    ASSERT_TRUE(so->flush().ok());
  }
  writeFile(dir + "/play.txt", "wait 3\ntap 320 560\nwait 3\n");
  std::string out;
  const int code = runGame({"--headless", "--data-dir", dir + "/data", "--log", dir + "/log.txt", "--script",
                            dir + "/play.txt", "--screenshot", dir + "/board.png"},
                           &out);
  ASSERT_EQ(code, 0) << out;
  const std::string log = readFile(dir + "/log.txt");
  ASSERT_NE(log.find("GameScene._start()!!"), std::string::npos);
  // The text stops after "0." so that any scale below 1 is caught, not just 0.8.
  EXPECT_EQ(log.find("renderScale：0."), std::string::npos) << "no quality was chosen";
  auto board = engine::Bitmap::loadPng(dir + "/board.png");
  ASSERT_TRUE(board);
  // A returning player's board opens with the next-destination notice over it.
  EXPECT_TRUE(near(*board, 320, 540, engine::Color::rgb255(250, 246, 232), 0.05f))
      << "the notice's frame shows";
  {
    // The save is still there and unchanged.
    GameHarness h(640, 1120, false);
    h.world().module<engine::Platform>().setDataDir(dir + "/data");
    MySQL* so = MySqlLiteManager::getLocal("SQLManager", std::string("game_") + MainEngine::appPrefix, false);
    ASSERT_NE(so, nullptr);
    // Looked up with find, because operator[] would add a missing key and hide the loss.
    auto it = so->data.find("tutorialFlg");
    ASSERT_NE(it, so->data.end());
    EXPECT_EQ(std::get<std::int32_t>(it->second), 1);
  }
  std::filesystem::remove_all(dir);
}
