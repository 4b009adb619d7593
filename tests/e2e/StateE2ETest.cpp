#include <filesystem>

#include <gtest/gtest.h>

#include "data/MySqlLiteManager.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/platform/Platform.h"
#include "support/RunBinary.h"

namespace {

using SM = StatusManager;

/// The save store of a data directory, opened in a world of its own.
struct SaveFile {
  explicit SaveFile(const std::string& dataDir) {
    world.module<engine::Platform>().setDataDir(dataDir);
    store = MySqlLiteManager::getLocal("SQLManager", "game_dorvalin", false);
  }
  int32_t i(const char* key) const { return std::get<int32_t>(store->data.at(key)); }
  double d(const char* key) const { return std::get<double>(store->data.at(key)); }
  engine::World world;
  MySQL* store = nullptr;
};

/// Income per second of a new game: station 1 at level 1, rank 1.
double newGameSpec() {
  engine::World world;
  world.module<engine::AssetManager>();
  return Pro::Instance()->stationDatas[1]->getSpec(1, 1);
}

// From the title into the board. A first run chooses a graphics quality: OK sits at (320, 805);
// a returning player goes straight to the board, where that tap does nothing.
constexpr const char* kIntoTheBoard = "wait 3\ntap 320 560\nwait 1\ntap 320 805\nwait 3\n";

}  // namespace

TEST(StateE2E, AwayWhilePausedAndBetweenRunsIsCreditedAndSaved) {
  const std::string dir = makeTempDir();
  const std::string data = dir + "/data";
  // A small screen keeps the software drawing quick.
  auto run = [&](const char* script, const char* log) {
    std::string out;
    const int code = runGame({"--headless", "--screen", "180x315", "--data-dir", data, "--log",
                              dir + "/" + log, "--script", dir + "/" + script},
                             &out);
    EXPECT_EQ(code, 0) << out;
    return code == 0;
  };
  const double spec = newGameSpec();
  ASSERT_GT(spec, 0);

  // Run 1: a new game; ten minutes away while paused.
  writeFile(dir + "/run1.txt", std::string(kIntoTheBoard) + "pause\nclock +600\nresume\nwait 2\nquit\n");
  ASSERT_TRUE(run("run1.txt", "log1.txt"));
  int32_t played = 0;
  {
    SaveFile save(data);
    ASSERT_NE(save.store, nullptr);
    EXPECT_EQ(save.i("tutorialFlg") & SM::TUTORIAL_OPENING_END, SM::TUTORIAL_OPENING_END);
    played = save.i("playTime");
    EXPECT_GE(played, 3);
    EXPECT_NEAR(save.d("money"), spec * (played + 600), 1e-6 * spec * (played + 600));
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
  writeFile(dir + "/run2.txt", std::string("clock +30000\n") + kIntoTheBoard + "quit\n");
  ASSERT_TRUE(run("run2.txt", "log2.txt"));
  const std::string log = readFile(dir + "/log2.txt");
  EXPECT_EQ(log.find("新しいゲームを始めます"), std::string::npos) << "the second start loads the save";
  EXPECT_EQ(log.find("セーブデータを補正しました"), std::string::npos)
      << "the game's own save needs no mending";
  {
    SaveFile save(data);
    const int32_t total = save.i("playTime");
    EXPECT_GT(total, played);
    EXPECT_NEAR(save.d("money"), spec * (total + 600 + SM::CHUDAN_TIME_MAX_INIT),
                1e-6 * spec * (total + 600 + SM::CHUDAN_TIME_MAX_INIT));
    EXPECT_EQ(save.i("kayaku"), SM::KAYAKU_KAIFUKU_NUM);
    EXPECT_EQ(save.i("kayakuInterval"), 900 - SM::CHUDAN_TIME_MAX_INIT);
    EXPECT_EQ(save.i("gachaNum"), SM::GACHA_NUM_MAX);
    EXPECT_EQ(save.i("gachaInterval"), 300 - SM::CHUDAN_TIME_MAX_INIT);
    EXPECT_EQ(save.i("moneyRewardInterval"), 900 - SM::CHUDAN_TIME_MAX_INIT);
  }
  std::filesystem::remove_all(dir);
}
