#include <string>

#include <gtest/gtest.h>

#include "support/EndToEnd.h"
#include "support/RunBinary.h"

// From a save with 600 wallet screws and 490 in the bottle: into the depot from the board, one put
// fills the bottle, the first card is maintained, the event plays out and its presentation's OK
// goes back to the board, which opens the part's notice; the save holds the new level, the empty
// bottle and the fitted look.
TEST(DepotE2E, APutFillsTheBottleAndTheChosenPartIsMaintainedAndFitted) {
  const std::string dir = makeTempDir();
  const std::string data = dir + "/data";
  // A small screen keeps the software drawing quick.
  const auto run = [&](const std::string& script, const char* log) {
    return e2e::runScript(dir, script, log, {"--screen", "360x630"});
  };
  ASSERT_TRUE(run(std::string(e2e::kIntoTheBoard) + "quit\n", "log1.txt"));
  {
    e2e::SaveFile save(data);
    MySQL* store = save.store;
    ASSERT_NE(store, nullptr);
    store->data.insert_or_assign("neji", int32_t{600});
    store->data.insert_or_assign("nejiBinNeji", int32_t{490});
    store->data.insert_or_assign("tutorialFlg", int32_t{63});
    ASSERT_TRUE(store->flush().ok());
  }
  ASSERT_TRUE(run("wait 3\ntap 320 560\nwait 4\ntap okButton\nwait 1\n"
                  "tap penguinScoutButton\nwait 4\ntap okButton\nwait 1\n"
                  "tap okButton1\nwait 1\ntap yesButton\nwait 19\n"
                  "screenshot " + dir + "/kansei.png\n"
                  "tap okButton\nwait 4\nscreenshot " + dir + "/board.png\ntap partsToritsukePop\nwait 1\n"
                  "pause\nwait 1\nquit\n",
                  "log2.txt"));
  EXPECT_GT(readFile(dir + "/kansei.png").size(), 1000u);
  const std::string log = readFile(dir + "/log2.txt");
  EXPECT_NE(log.find("analytics event: PartsNo01: RANK1"), std::string::npos);
  e2e::SaveFile save(data);
  MySQL* store = save.store;
  ASSERT_NE(store, nullptr);
  const auto items = e2e::numbers(std::get<std::string>(store->data.at("items")));
  ASSERT_GT(items.size(), 351u);
  EXPECT_EQ(items[351], 1) << "part 1 maintained";
  EXPECT_EQ(std::get<int32_t>(store->data.at("nejiBinNeji")), 0);
  EXPECT_EQ(std::get<int32_t>(store->data.at("neji")), 590);
  const auto custom = e2e::numbers(std::get<std::string>(store->data.at("trainPartsCustomNos")));
  ASSERT_GT(custom.size(), 1u);
  EXPECT_EQ(custom[1], 1) << "the maintained look is fitted";
}
