#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"

namespace {

// Mean absolute difference of two screenshots over the rows of the 3-D view (0..1 per channel).
float viewDifference(const engine::Bitmap& a, const engine::Bitmap& b) {
  double sum = 0;
  int n = 0;
  for (int y = 120; y < 1000; y += 4)
    for (int x = 0; x < a.width(); x += 4, ++n) {
      const engine::Color p = a.at(x, y), q = b.at(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  return static_cast<float>(sum / (3.0 * n));
}

}  // namespace

TEST(BoardE2E, FromTheTitleTheBoardOpensOnTheSeabedAndZoomsOutByWheelAndInByPinch) {
  const std::string dir = makeTempDir();
  // A first run: the title, the graphics-quality choice, the opening, then the board.
  writeFile(dir + "/play.txt",
            std::string(e2e::kOpeningScript) +
            "screenshot " +
                dir +
                "/near.png\n"
                "wheel -40\nwait 3\n"
                "screenshot " +
                dir +
                "/wide.png\n"
                "pinch 320 560 60 500 1\nwait 2\n"
                "screenshot " +
                dir + "/pinched.png\n");
  std::string out;
  const int code = runGame(
      {"--headless", "--data-dir", dir + "/data", "--log", dir + "/log.txt", "--script", dir + "/play.txt"},
      &out);
  ASSERT_EQ(code, 0) << out;
  const std::string log = readFile(dir + "/log.txt");
  ASSERT_NE(log.find("GameScene._start()!!"), std::string::npos);
  EXPECT_EQ(log.find("ナビメッシュを作れません"), std::string::npos) << "the rails were baked";
  auto nearShot = engine::Bitmap::loadPng(dir + "/near.png");
  auto wideShot = engine::Bitmap::loadPng(dir + "/wide.png");
  auto pinchedShot = engine::Bitmap::loadPng(dir + "/pinched.png");
  ASSERT_TRUE(nearShot && wideShot && pinchedShot);
  for (const engine::Bitmap* shot : {nearShot.get(), wideShot.get()}) {
    // The header bar, the footer's dice button, and the seabed in the 3-D view between them.
    EXPECT_NEAR(shot->at(5, 5).g, 58 / 255.0f, 0.02f);
    const engine::Color dice = shot->at(320, 1060);
    EXPECT_GT(dice.r, 0.9f);
    EXPECT_LT(dice.b, 0.4f);
    const engine::Color floor = shot->at(60, 960);
    EXPECT_GT(floor.r, floor.b) << "sand, not water, at the bottom of the view";
  }
  // Zoomed out, the sea's haze fills the top of the view.
  const engine::Color haze = wideShot->at(320, 130);
  EXPECT_GT(haze.b, haze.r);
  EXPECT_GT(viewDifference(*nearShot, *wideShot), 0.02f) << "the wheel zoomed the view out";
  EXPECT_GT(viewDifference(*wideShot, *pinchedShot), 0.01f) << "the pinch zoomed it back in";
  std::filesystem::remove_all(dir);
}
