#include <string>

#include <gtest/gtest.h>

#include "support/EndToEnd.h"
#include "support/RunBinary.h"

// From a save with two stations open and the third waiting: the third is built, its completion
// presentation shows, and its OK asks for an interstitial (three stations now) and opens the
// three-dice notice; the save holds the new level and rank.
TEST(StationKanryouE2E, TheThirdStationsPresentationAsksForAnInterstitialAndOpensTheThreeDiceNotice) {
  const std::string dir = makeTempDir();
  const std::string data = dir + "/data";
  // A small screen keeps the software drawing quick.
  const auto run = [&](const std::string& script, const char* log) {
    return e2e::runScript(dir, script, log, {"--screen", "360x630"});
  };
  ASSERT_TRUE(run(std::string(e2e::kOpeningScript) + "quit\n", "log1.txt"));
  {
    e2e::SaveFile save(data);
    MySQL* store = save.store;
    ASSERT_NE(store, nullptr);
    store->data.insert_or_assign("stationLevels",
                                 std::string("-1,1,1,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1"));
    store->data.insert_or_assign("stationRanks", std::string("0,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
    store->data.insert_or_assign("money", 1e9);
    // The tutorial's station chapters are their own tests.
    store->data.insert_or_assign("tutorialFlg", int32_t{63});
    ASSERT_TRUE(store->flush().ok());
  }
  ASSERT_TRUE(run("wait 3\ntap 320 560\nwait 4\ntap okButton\nwait 1\n"
                  "tap stationListButton\nwait 1\ntap kaihouButton\nwait 1\ntap yesButton\nwait 25\n"
                  "screenshot " + dir + "/kanryou.png\n"
                  "wait 2\ntap okButton\nwait 2\nscreenshot " + dir + "/dice3.png\n"
                  "pause\nwait 1\nquit\n",
                  "log2.txt"));
  EXPECT_GT(readFile(dir + "/kanryou.png").size(), 1000u);
  const std::string log = readFile(dir + "/log2.txt");
  const auto built = log.find("analytics event: StationNo03: RANK1");
  ASSERT_NE(built, std::string::npos);
  const auto request = log.find("ShowInterNow", built);
  EXPECT_NE(request, std::string::npos) << "the OK with three stations open asks for an interstitial";
  EXPECT_NE(log.find("Dice3RensyaPop open", request == std::string::npos ? built : request), std::string::npos);
  e2e::SaveFile save(data);
  MySQL* store = save.store;
  ASSERT_NE(store, nullptr);
  const auto levels = e2e::numbers(std::get<std::string>(store->data.at("stationLevels")));
  const auto ranks = e2e::numbers(std::get<std::string>(store->data.at("stationRanks")));
  ASSERT_GT(levels.size(), 3u);
  EXPECT_EQ(levels[3], 1);
  EXPECT_EQ(ranks[3], 1);
}
