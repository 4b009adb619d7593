#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"

namespace {

// The largest difference of one channel between a row's pixels and the colour at its middle.
float rowSpread(const engine::Bitmap& shot, int y, engine::Color* middle) {
  const engine::Color m = shot.at(shot.width() / 2, y);
  if (middle) *middle = m;
  float spread = 0;
  for (int x = 0; x < shot.width(); ++x) {
    const engine::Color p = shot.at(x, y);
    spread = std::max({spread, std::abs(p.r - m.r), std::abs(p.g - m.g), std::abs(p.b - m.b)});
  }
  return spread;
}

bool near(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
}

}  // namespace

// On a phone as tall as 1080 x 2340 the bars of the board, the map and the station list reach the
// screen's top and bottom edges (no 3-D world shows past them: the edge rows are one flat bar
// colour); the same holds at the stage's 640 x 1120.
TEST(TallScreenE2E, TheBarsReachTheScreensEdges) {
  const engine::Color bar = engine::Color::rgb255(14, 58, 96);
  for (const char* screen : {"640x1120", "1080x2340"}) {
    SCOPED_TRACE(screen);
    const std::string dir = makeTempDir();
    const auto play = [&](const std::string& name, const std::string& script) {
      writeFile(dir + "/" + name + ".txt", std::string(e2e::kOpeningScript) + script);
      std::string out;
      EXPECT_EQ(runGame({"--headless", "--screen", screen, "--seed", "1", "--data-dir", dir + "/" + name,
                         "--log", dir + "/" + name + ".log", "--script", dir + "/" + name + ".txt"},
                        &out),
                0)
          << out;
    };
    play("lists", "screenshot " + dir + "/board.png\ntap stationListButton\nwait 1\nscreenshot " + dir +
                      "/list.png\n");
    play("map", "tap mapButton\nwait 2\nscreenshot " + dir + "/map.png\n");
    const auto board = engine::Bitmap::loadPng(dir + "/board.png");
    const auto list = engine::Bitmap::loadPng(dir + "/list.png");
    const auto map = engine::Bitmap::loadPng(dir + "/map.png");
    ASSERT_TRUE(board && list && map);
    for (const auto& [name, shot] : {std::pair{"board", board}, std::pair{"list", list}, std::pair{"map", map}}) {
      SCOPED_TRACE(name);
      for (int y : {0, 1, shot->height() - 2, shot->height() - 1}) {
        engine::Color middle;
        EXPECT_LT(rowSpread(*shot, y, &middle), 0.03f) << "row " << y;
        EXPECT_TRUE(near(middle, bar)) << "row " << y;
      }
    }
    std::filesystem::remove_all(dir);
  }
}

// A completion presentation covers the whole screen, however tall or wide: its stage, its back
// colour above and its floor's colour below; no board shows at the screen's edges.
TEST(TallScreenE2E, ACompletionPresentationCoversTheScreen) {
  for (const char* screen : {"540x1170", "768x1024"}) {
    SCOPED_TRACE(screen);
    const std::string dir = makeTempDir();
    const std::string data = dir + "/data";
    const auto run = [&](const std::string& script, const char* log) {
      return e2e::runScript(dir, script, log, {"--screen", screen});
    };
    ASSERT_TRUE(run(std::string(e2e::kOpeningScript) + "quit\n", "log1.txt"));
    {
      e2e::SaveFile save(data);
      ASSERT_NE(save.store, nullptr);
      // The tutorial's station chapters are their own tests.
      save.store->data.insert_or_assign("tutorialFlg", int32_t{63});
      save.store->data.insert_or_assign("stationLevels",
                                        std::string("-1,1,1,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1"));
      save.store->data.insert_or_assign("stationRanks", std::string("0,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
      save.store->data.insert_or_assign("money", 1e9);
      ASSERT_TRUE(save.store->flush().ok());
    }
    ASSERT_TRUE(run("wait 3\ntap 320 560\nwait 4\ntap okButton\nwait 1\n"
                    "tap stationListButton\nwait 1\ntap kaihouButton\nwait 1\ntap yesButton\nwait 25\n"
                    "screenshot " + dir + "/kanryou.png\nquit\n",
                    "log2.txt"));
    const auto shot = engine::Bitmap::loadPng(dir + "/kanryou.png");
    ASSERT_TRUE(shot);
    // The bottom rows are the floor's colour from edge to edge.
    const engine::Color floor = engine::Color::rgb255(122, 74, 36);
    for (int y : {shot->height() - 2, shot->height() - 1}) {
      engine::Color middle;
      EXPECT_LT(rowSpread(*shot, y, &middle), 0.03f) << "row " << y;
      EXPECT_TRUE(near(middle, floor)) << "row " << y;
    }
    // The side edges half-way up are the stage's red drapes, not the seabed.
    for (int x : {0, shot->width() - 1}) {
      const engine::Color side = shot->at(x, shot->height() / 2);
      EXPECT_GT(side.r, side.g + 0.25f) << "column " << x;
      EXPECT_GT(side.r, side.b + 0.2f) << "column " << x;
    }
    std::filesystem::remove_all(dir);
  }
}

// The animal list's bars and its grid's panel reach every edge of a wide tablet screen and of a
// tall phone: its top and bottom rows are one flat bar colour, and beside the grid the screen's
// side columns show the grid's panel, not the seabed.
TEST(TallScreenE2E, TheAnimalListFitsWideAndTallScreens) {
  const engine::Color bar = engine::Color::rgb255(14, 58, 96);
  const engine::Color panel = engine::Color::rgb255(214, 236, 246);
  for (const char* screen : {"1536x2048", "1080x2340"}) {
    SCOPED_TRACE(screen);
    const std::string dir = makeTempDir();
    const auto run = [&](const std::string& script, const char* log) {
      return e2e::runScript(dir, script, log, {"--screen", screen});
    };
    ASSERT_TRUE(run(std::string(e2e::kIntoTheBoard) + "quit\n", "log1.txt"));
    {
      e2e::SaveFile save(dir + "/data");
      ASSERT_NE(save.store, nullptr);
      save.store->data.insert_or_assign("tutorialFlg", int32_t{63});
      ASSERT_TRUE(save.store->flush().ok());
    }
    ASSERT_TRUE(run(std::string(e2e::kIntoTheBoard) + "tap okButton\nwait 1\ntap animalListButton\nwait 1\n" +
                        "screenshot " + dir + "/list.png\nquit\n",
                    "log2.txt"));
    const auto shot = engine::Bitmap::loadPng(dir + "/list.png");
    ASSERT_TRUE(shot);
    for (int y : {0, 1, shot->height() - 2, shot->height() - 1}) {
      engine::Color middle;
      EXPECT_LT(rowSpread(*shot, y, &middle), 0.03f) << "row " << y;
      EXPECT_TRUE(near(middle, bar)) << "row " << y;
    }
    for (int x : {0, shot->width() - 1})
      EXPECT_TRUE(near(shot->at(x, shot->height() * 4 / 5), panel)) << "column " << x;
    std::filesystem::remove_all(dir);
  }
}
