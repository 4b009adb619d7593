#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/MySqlLiteManager.h"
#include "data/Pro.h"
#include "engine/assets/AssetManager.h"
#include "engine/platform/Platform.h"
#include "support/RunBinary.h"

namespace {

std::vector<int> numbers(const std::string& csv) {
  std::vector<int> out;
  std::stringstream in(csv);
  for (std::string cell; std::getline(in, cell, ',');)
    out.push_back(std::stoi(cell));
  return out;
}

}  // namespace

// From a save with station 2 waiting to be built and money enough: the list, the build, the
// ceremony, the presentation's OK, the list again; the save and the log tell what was bought.
TEST(StationE2E, BuildingAStationFromTheListPaysLevelsAndLogsIt) {
  const std::string dir = makeTempDir();
  const std::string data = dir + "/data";
  auto run = [&](const std::string& script, const char* log) {
    writeFile(dir + "/script.txt", script);
    std::string out;
    const int code = runGame({"--headless", "--screen", "360x630", "--data-dir", data, "--log", dir + "/" + log,
                              "--script", dir + "/script.txt"},
                             &out);
    EXPECT_EQ(code, 0) << out;
    return code == 0;
  };
  ASSERT_TRUE(run("wait 3\ntap 320 560\nwait 1\ntap 320 805\nwait 3\nquit\n", "log1.txt"));
  const double money = 1e6;
  double price = 0;
  {
    engine::World world;
    world.module<engine::AssetManager>();
    price = Pro::Instance()->stationDatas[2]->getLvupPrice(0);
    world.module<engine::Platform>().setDataDir(data);
    MySQL* store = MySqlLiteManager::getLocal("SQLManager", "game_dorvalin", false);
    ASSERT_NE(store, nullptr);
    store->data.insert_or_assign("stationLevels",
                                 std::string("-1,1,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1"));
    store->data.insert_or_assign("money", money);
    ASSERT_TRUE(store->flush().ok());
  }
  ASSERT_LT(price, money);
  // The returning player first meets the next-destination popup.
  ASSERT_TRUE(run("wait 3\ntap 320 560\nwait 4\ntap okButton\nwait 1\n"
                  "tap stationListButton\nwait 1\nscreenshot " + dir + "/list.png\n"
                  "tap kaihouButton\nwait 1\ntap yesButton\nwait 14\nscreenshot " + dir + "/ceremony.png\n"
                  "wait 20\ntap okButton\nwait 1\ntap stationListButton\nwait 1\nscreenshot " + dir + "/list2.png\n"
                  "pause\nwait 1\nquit\n",
                  "log2.txt"));
  for (const char* shot : {"/list.png", "/ceremony.png", "/list2.png"})
    EXPECT_GT(readFile(dir + shot).size(), 1000u) << shot;
  EXPECT_NE(readFile(dir + "/log2.txt").find("analytics event: StationNo02: RANK1"), std::string::npos);
  engine::World world;
  world.module<engine::Platform>().setDataDir(data);
  MySQL* store = MySqlLiteManager::getLocal("SQLManager", "game_dorvalin", false);
  ASSERT_NE(store, nullptr);
  const auto levels = numbers(std::get<std::string>(store->data.at("stationLevels")));
  const auto ranks = numbers(std::get<std::string>(store->data.at("stationRanks")));
  ASSERT_GT(levels.size(), 2u);
  EXPECT_EQ(levels[2], 1);
  EXPECT_EQ(ranks[2], 1);
  // Paid the build price; the income of the run's half minute stays far below it.
  const double left = std::get<double>(store->data.at("money"));
  EXPECT_LT(left, money - price + 0.5 * price);
  EXPECT_GT(left, money - price - 1);
}
