#include <cmath>
#include <filesystem>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "data/Pro.h"
#include "engine/assets/AssetManager.h"
#include "engine/render/Bitmap.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"
#include "support/SaveRows.h"

// The basic loop of a new game, led by the opening tutorial: fire the first die, pick the first
// square on the map, ride there, collect what lies on it from the pickup popup, and find it credited
// in the save afterwards with the opening's end; a restart then loads that game.
TEST(BasicLoopE2E, ThrowPickRideCollectAndTheSave) {
  const std::string dir = makeTempDir();
  const std::string map = dir + "/map.png", pickup = dir + "/pickup.png";
  // The opening tutorial leads the loop: its texts, the throw, the map pick, the ride, the pickup,
  // then the board reloads.
  writeFile(dir + "/play.txt", std::string("wait 1\n") + e2e::kOpeningScript + "screenshot " + map +
                                   "\nwait 1\nscreenshot " + pickup + "\nquit\n");
  std::string out;
  const int code = runGame({"--headless", "--seed", "7", "--data-dir", dir + "/data", "--log",
                            dir + "/log.txt", "--script", dir + "/play.txt"},
                           &out);
  const std::string log = readFile(dir + "/log.txt");
  ASSERT_EQ(code, 0) << out << log;
  EXPECT_GT(std::filesystem::file_size(map), 10000u);
  EXPECT_GT(std::filesystem::file_size(pickup), 10000u);

  // The popup logs what it credited as it opened: one currency of the square the train stopped on.
  std::smatch got;
  ASSERT_TRUE(std::regex_search(log, got, std::regex("アイテムゲット：(5[1-4]) ([0-9.]+)"))) << log;
  const int item = std::stoi(got[1]);
  const double amount = std::stod(got[2]);
  ASSERT_GT(amount, 0);

  const auto rows = saveRows(dir + "/data");
  ASSERT_FALSE(rows.empty()) << log;
  const auto number = [&](const char* key) { return std::stod(rows.at(key).first); };
  engine::World world;
  world.module<engine::AssetManager>();
  const double spec = Pro::Instance()->stationDatas[1]->getSpec(1, 1);
  const double played = number("playTime");
  switch (item) {
    case 51:
      // The income of every second played, and the coins; a tick at either end may fall either way.
      EXPECT_NEAR(number("money"), spec * played + amount, 2 * spec);
      break;
    case 52:
      EXPECT_EQ(number("heart"), amount);
      break;
    case 53:
      EXPECT_EQ(number("neji"), amount);
      break;
    default:
      EXPECT_GE(number("kayaku"), amount);
      break;
  }
  EXPECT_EQ(rows.at("tutorialFlg").first, "1") << "the opening's end is saved";
  const std::string money = rows.at("money").first;

  // A restart loads that game (the pickup kept) and runs no opening: the destination popup greets
  // the player, the animal list stays locked and the depot button takes the player to the depot.
  writeFile(dir + "/again.txt", "wait 3\ntap 320 560\nwait 4\ntap okButton\nwait 1\nscreenshot " + dir +
                                    "/again.png\ntap animalListButton\nwait 1\n"
                                    "tap penguinScoutButton\nwait 4\nquit\n");
  const int again = runGame({"--headless", "--seed", "7", "--data-dir", dir + "/data", "--log",
                             dir + "/again.txt.log", "--script", dir + "/again.txt"},
                            &out);
  const std::string log2 = readFile(dir + "/again.txt.log");
  ASSERT_EQ(again, 0) << out << log2;
  EXPECT_EQ(log2.find("新しいゲームを始めます"), std::string::npos) << "the save is loaded";
  // The footer's depot button on its blue "a" sprite, the animal list's on its grey "b" sprite.
  const auto shot = engine::Bitmap::loadPng(dir + "/again.png");
  ASSERT_TRUE(shot);
  const engine::Color depot = e2e::meanAt(*shot, 106, 1030, 5), animal = e2e::meanAt(*shot, 500, 1030, 5);
  EXPECT_GT(depot.b, depot.r + 0.2f) << "the depot button is unlocked";
  EXPECT_LT(animal.g - animal.r, 0.25f) << "the animal-list button is locked (its \"a\" sprite is teal)";
  EXPECT_NE(log2.find("SyaryoukichiScene._start()!!"), std::string::npos) << "the depot button is live";
  EXPECT_GE(std::stod(saveRows(dir + "/data").at("money").first), std::stod(money));
  std::filesystem::remove_all(dir);
}
