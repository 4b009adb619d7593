#include <string>

#include <gtest/gtest.h>

#include "data/Pro.h"
#include "engine/assets/AssetManager.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"

// From a save with station 2 waiting to be built and money enough: the list, the build, the
// ceremony, the presentation's OK, the list again; the save and the log tell what was bought.
TEST(StationE2E, BuildingAStationFromTheListPaysLevelsAndLogsIt) {
  const std::string dir = makeTempDir();
  const std::string data = dir + "/data";
  // A small screen keeps the software drawing quick.
  const auto run = [&](const std::string& script, const char* log) {
    return e2e::runScript(dir, script, log, {"--screen", "360x630"});
  };
  ASSERT_TRUE(run(std::string(e2e::kOpeningScript) + "quit\n", "log1.txt"));
  const double money = 1e6;
  double price = 0;
  {
    e2e::SaveFile save(data);
    save.world.module<engine::AssetManager>();
    price = Pro::Instance()->stationDatas[2]->getLvupPrice(0);
    MySQL* store = save.store;
    ASSERT_NE(store, nullptr);
    store->data.insert_or_assign("stationLevels",
                                 std::string("-1,1,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1"));
    store->data.insert_or_assign("money", money);
    // The tutorial's station chapters are their own tests.
    store->data.insert_or_assign("tutorialFlg", int32_t{63});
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
  e2e::SaveFile save(data);
  MySQL* store = save.store;
  ASSERT_NE(store, nullptr);
  const auto levels = e2e::numbers(std::get<std::string>(store->data.at("stationLevels")));
  const auto ranks = e2e::numbers(std::get<std::string>(store->data.at("stationRanks")));
  ASSERT_GT(levels.size(), 2u);
  EXPECT_EQ(levels[2], 1);
  EXPECT_EQ(ranks[2], 1);
  // Paid the build price; the income of the run's half minute stays far below it.
  const double left = std::get<double>(store->data.at("money"));
  EXPECT_LT(left, money - price + 0.5 * price);
  EXPECT_GT(left, money - price - 1);
}
