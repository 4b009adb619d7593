#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "data/StatusManager.h"
#include "engine/core/Time.h"
#include "engine/db/Database.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"
#include "support/SaveRows.h"
#include "support/StateHarness.h"

namespace {

using SM = StatusManager;

// From the title into the board. A first run chooses a graphics quality: OK sits at (320, 805).

std::vector<std::string> headless(const std::string& dir) {
  return {"--headless", "--screen", "180x315", "--data-dir", dir + "/data", "--log", dir + "/log.txt",
          "--script", dir + "/script.txt"};
}

bool waitForFile(const std::string& path, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!std::filesystem::exists(path)) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace

// A closed terminal ends the run as closing the window does: the game saves on the way out.
TEST(SaveSafetyE2E, AHangUpSaves) {
  const std::string dir = makeTempDir();
  const long long before = engine::WallClock::realLocalTicks() / 10'000;
  writeFile(dir + "/script.txt",
            std::string(e2e::kIntoTheBoard) + "clock +3600\nscreenshot " + dir + "/ready.png\nwait 600\n");
  const int pid = startGame(headless(dir), dir + "/out.txt");
  ASSERT_GT(pid, 0);
  const bool ready = waitForFile(dir + "/ready.png", std::chrono::seconds(60));
  kill(pid, SIGHUP);
  EXPECT_EQ(waitForGame(pid), 0) << readFile(dir + "/out.txt");
  ASSERT_TRUE(ready);
  const auto rows = saveRows(dir + "/data");
  ASSERT_TRUE(rows.count("deactiveTime_money"));
  EXPECT_GE(std::stoll(rows.at("deactiveTime_money").first), before + 3600 * 1000)
      << "the stamp of the save on the way out, after the clock moved";
  EXPECT_NE(readFile(dir + "/log.txt").find("quit"), std::string::npos);
  std::filesystem::remove_all(dir);
}

// The reported wipe: an unreadable opening bit over a save with progress, then a start that stays
// on the title and quits. The save keeps its money and stations; the log names the key.
TEST(SaveSafetyE2E, AnUnreadableRowKeepsTheRestOfTheSave) {
  const std::string dir = makeTempDir();
  {
    StateHarness run(dir + "/data");
    SM& s = run.boot();
    s.money = 1171111111111641.0;
    s.playTime = 900;
    s.stationLevels[2] = 5;
    s.tutorialFlg = SM::TUTORIAL_OPENING_END;
    s.dataSave();
  }
  const auto saved = saveRows(dir + "/data");
  EXPECT_EQ(saved.at("money").first, "1.171111111111641E+15") << "the fewest digits that read back";
  {
    auto db = engine::Database::open(dir + "/data/game_dorvalin.db", engine::Database::Mode::ReadWriteCreate);
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.value->execute("UPDATE etc_data_game_dorvalin SET value = 'zz' WHERE key = 'tutorialFlg'").ok());
  }
  writeFile(dir + "/script.txt", "wait 2\nquit\n");
  std::string out;
  ASSERT_EQ(runGame(headless(dir), &out), 0) << out;
  const std::string log = readFile(dir + "/log.txt");
  EXPECT_NE(log.find("セーブデータの tutorialFlg を読み飛ばします (PI \"zz\")"), std::string::npos) << log;
  EXPECT_EQ(log.find("新しいゲームを始めます"), std::string::npos);
  const auto rows = saveRows(dir + "/data");
  for (const char* key : {"money", "playTime", "stationLevels", "items"})
    EXPECT_EQ(rows.at(key), saved.at(key)) << key;
  std::filesystem::remove_all(dir);
}
