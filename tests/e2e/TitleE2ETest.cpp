#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "support/RunBinary.h"

namespace {

// Whether a screenshot pixel (stage units, origin top left) is close to a colour.
bool near(const engine::Bitmap& shot, int x, int y, engine::Color c, float tolerance = 0.08f) {
  const engine::Color p = shot.at(x, y);
  return std::abs(p.r - c.r) < tolerance && std::abs(p.g - c.g) < tolerance &&
         std::abs(p.b - c.b) < tolerance;
}

}  // namespace

TEST(TitleE2E, FirstRunTapsTheTitleChoosesAQualityAndReachesTheBoard) {
  const std::string dir = makeTempDir();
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
  ASSERT_NE(at("TitleScene._start()!!"), std::string::npos);
  ASSERT_NE(at("renderScale：0.8"), std::string::npos) << "the normal quality was applied";
  ASSERT_NE(at("GameScene._start()!!"), std::string::npos);
  EXPECT_LT(at("renderScale：0.8"), at("TitleScene._remove()"));
  EXPECT_LT(at("TitleScene._remove()"), at("GameScene._start()!!"));

  auto title = engine::Bitmap::loadPng(dir + "/title.png");
  auto quality = engine::Bitmap::loadPng(dir + "/quality.png");
  ASSERT_TRUE(title && quality);
  // The title shows the navy logo plate (it bobs by 15 at most); the cover has gone.
  EXPECT_TRUE(near(*title, 150, 320, engine::Color::rgb255(20, 60, 110)));
  EXPECT_FALSE(near(*title, 20, 600, engine::Color::rgb255(8, 40, 66), 0.02f));
  // The quality popup: the cream frame, and the chosen normal button in orange.
  EXPECT_TRUE(near(*quality, 320, 300, engine::Color::rgb255(250, 246, 232)));
  EXPECT_TRUE(near(*quality, 440, 605, engine::Color::rgb255(255, 186, 70), 0.12f));
  std::filesystem::remove_all(dir);
}
