#include <filesystem>

#include <regex>

#include <gtest/gtest.h>

#include "data/StatusManager.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"

namespace {

using SM = StatusManager;

}  // namespace

TEST(StateE2E, AwayWhilePausedAndBetweenRunsIsCreditedAndSaved) {
  const std::string dir = makeTempDir();
  const std::string data = dir + "/data";
  // A small screen keeps the software drawing quick.
  const auto run = [&](const std::string& script, const char* log) {
    return e2e::runScript(dir, script, log, {"--screen", "180x315"});
  };
  const double spec = e2e::newGameSpec();
  ASSERT_GT(spec, 0);

  // Run 1: a new game through its opening; ten minutes away while paused, taken with the idle
  // popup's OK.
  ASSERT_TRUE(run(std::string(e2e::kOpeningScript) + "pause\nclock +600\nresume\nwait 2\ntap okButton\nwait 1\nquit\n",
                  "log1.txt"));
  // The opening's pickup, when it was coins.
  double pickup = 0;
  {
    std::smatch got;
    const std::string log1 = readFile(dir + "/log1.txt");
    if (std::regex_search(log1, got, std::regex("アイテムゲット：51 ([0-9.]+)"))) pickup = std::stod(got[1]);
  }
  int32_t played = 0;
  {
    e2e::SaveFile save(data);
    ASSERT_NE(save.store, nullptr);
    EXPECT_EQ(save.i("tutorialFlg") & SM::TUTORIAL_OPENING_END, SM::TUTORIAL_OPENING_END);
    played = save.i("playTime");
    EXPECT_GE(played, 3);
    EXPECT_NEAR(save.d("money"), spec * (played + 600) + pickup, 1e-6 * spec * (played + 600) + 2 * spec);
    // The absence ran the heart timer out: its five intervals left hearts on the board, and the
    // board's next second spawned one more and restarted the timer.
    EXPECT_EQ(save.i("worldHeartNum"), 6);
    EXPECT_LE(save.i("worldHeartInterval"), SM::WORLD_HEART_INTERVAL_MAX);
    EXPECT_EQ(save.store->data.count("deactiveTime_money"), 1u);
    // Timers to watch across the restart.
    save.store->data.insert_or_assign("kayaku", int32_t{1});
    save.store->data.insert_or_assign("kayakuInterval", int32_t{900});
    save.store->data.insert_or_assign("gachaNum", int32_t{0});
    save.store->data.insert_or_assign("gachaInterval", int32_t{300});
    save.store->data.insert_or_assign("moneyRewardInterval", int32_t{900});
    ASSERT_TRUE(save.store->flush().ok());
  }

  // Run 2: started more than the three credited hours later.
  // The idle popup waits for the next-destination popup.
  ASSERT_TRUE(run(std::string("clock +30000\n") + e2e::kIntoTheBoard + "tap okButton\nwait 1\ntap okButton\nwait 1\nquit\n",
                  "log2.txt"));
  const std::string log = readFile(dir + "/log2.txt");
  EXPECT_EQ(log.find("新しいゲームを始めます"), std::string::npos) << "the second start loads the save";
  EXPECT_EQ(log.find("セーブデータを補正しました"), std::string::npos)
      << "the game's own save needs no mending";
  {
    e2e::SaveFile save(data);
    const int32_t total = save.i("playTime");
    EXPECT_GT(total, played);
    EXPECT_NEAR(save.d("money"), spec * (total + 600 + SM::CHUDAN_TIME_MAX_INIT) + pickup,
                1e-6 * spec * (total + 600 + SM::CHUDAN_TIME_MAX_INIT) + 2 * spec);
    EXPECT_EQ(save.i("kayaku"), SM::KAYAKU_KAIFUKU_NUM);
    EXPECT_EQ(save.i("kayakuInterval"), 900 - SM::CHUDAN_TIME_MAX_INIT);
    EXPECT_EQ(save.i("gachaNum"), SM::GACHA_NUM_MAX);
    EXPECT_EQ(save.i("gachaInterval"), 300 - SM::CHUDAN_TIME_MAX_INIT);
    EXPECT_EQ(save.i("moneyRewardInterval"), 900 - SM::CHUDAN_TIME_MAX_INIT);
  }
  std::filesystem::remove_all(dir);
}
