#include <filesystem>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "data/Pro.h"
#include "engine/assets/AssetManager.h"
#include "support/RunBinary.h"
#include "support/SaveRows.h"

// The basic loop of a new game: fire the first die, pick the first square on the map, ride there,
// collect what lies on it from the pickup popup, and find it credited in the save afterwards.
TEST(BasicLoopE2E, ThrowPickRideCollectAndTheSave) {
  const std::string dir = makeTempDir();
  const std::string map = dir + "/map.png", pickup = dir + "/pickup.png";
  writeFile(dir + "/play.txt",
            "wait 3\ntap 320 560\nwait 1\ntap normalButton\nwait 0.5\ntap okButton\nwait 4\n"
            "tap diceButton\nwait 1.5\ntap hasshaButton\nwait 8\n"
            "screenshot " +
                map +
                "\n"
                "tap masMarkImagePrefab 0\nwait 12\n"
                "screenshot " +
                pickup +
                "\n"
                "tap closeButton\nwait 1\nquit\n");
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
  std::filesystem::remove_all(dir);
}
