#include <signal.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "data/StatusSaveKeys.h"
#include "engine/db/Database.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"
#include "support/SaveRows.h"

namespace {

constexpr int kPauses = 12;
constexpr int kLanes = 4;
// The sanitizer build runs the binary several times slower: fewer rounds there, all of them here.
#ifdef DORVALIN_SANITIZED
constexpr int kRoundsPerLane = 8;
#else
constexpr int kRoundsPerLane = 26;
#endif

/// A run that plays on the board and pauses (the game saves) over and over; after each pause
/// has saved, the frame writes a marker picture.
std::string playScript(const std::string& dir) {
  std::string script = e2e::kIntoTheBoard;
  for (int i = 0; i < kPauses; ++i)
    script += "wait 0.3\npause\nscreenshot " + dir + "/paused" + std::to_string(i) + ".png\nresume\n";
  return script + "wait 600\n";
}

/// The save's money, or -1 when it cannot be read.
double savedMoney(const std::string& data) {
  const auto rows = saveRows(data);
  auto found = rows.find("money");
  return found == rows.end() ? -1 : std::stod(found->second.first);
}

void expectWholeSave(const std::string& data, double atLeast, const std::string& round) {
  SCOPED_TRACE(round);
  {
    auto db = engine::Database::open(data + "/game_dorvalin.db", engine::Database::Mode::ReadOnly);
    ASSERT_TRUE(db.ok()) << db.status.message;
    EXPECT_TRUE(db.value->checkIntegrity(false).ok());
  }
  const auto rows = saveRows(data);
  for (const auto& key : StatusSaveKeys::all())
    EXPECT_TRUE(rows.count(key.name)) << key.name;
  for (const char* stamp : {"deactiveTime_money", "deactiveTime_other"})
    EXPECT_TRUE(rows.count(stamp)) << stamp;
  EXPECT_GE(savedMoney(data), atLeast) << "money below the last completed pause";
}

/// One lane: a first run that quits cleanly, then rounds killed at a random moment or just after a
/// pause began saving, each checked and restarted on the same save.
void runLane(int lane, int& rounds) {
  const std::string dir = makeTempDir();
  const std::string data = dir + "/data";
  std::mt19937 random(1500 + lane);
  writeFile(dir + "/first.txt", std::string(e2e::kOpeningScript) + "wait 1\nquit\n");
  std::string out;
  ASSERT_EQ(runGame({"--headless", "--screen", "90x158", "--data-dir", data, "--script", dir + "/first.txt"},
                    &out),
            0)
      << out;
  double lastPaused = savedMoney(data);
  for (int round = 0; round < kRoundsPerLane; ++round) {
    const std::string name = "lane " + std::to_string(lane) + " round " + std::to_string(round);
    for (int i = 0; i < kPauses; ++i)
      std::filesystem::remove(dir + "/paused" + std::to_string(i) + ".png");
    writeFile(dir + "/play.txt", playScript(dir));
    const std::string log = dir + "/log" + std::to_string(round) + ".txt";
    const int pid = startGame({"--headless", "--screen", "90x158", "--data-dir", data, "--log", log, "--script",
                               dir + "/play.txt"},
                              dir + "/out.txt");
    ASSERT_GT(pid, 0);
    // Even rounds die at a random moment of the start or the play; odd ones a moment after a
    // pause has begun its save.
    const bool afterPause = round % 2 == 1;
    const int marker = std::uniform_int_distribution<int>(0, kPauses - 2)(random);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    if (afterPause) {
      while (!std::filesystem::exists(dir + "/paused" + std::to_string(marker) + ".png") &&
             std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 1500)(random)));
    }
    // The money of the last pause that finished saving before the kill (money only grows here).
    for (int i = 0; i < kPauses; ++i)
      if (std::filesystem::exists(dir + "/paused" + std::to_string(i) + ".png")) {
        const double money = savedMoney(data);
        if (money > lastPaused) lastPaused = money;
      }
    kill(pid, SIGKILL);
    EXPECT_EQ(waitForGame(pid), 128 + SIGKILL) << name;
    expectWholeSave(data, lastPaused, name);
    const std::string text = readFile(log);
    EXPECT_EQ(text.find("新しいゲームを始めます"), std::string::npos) << name << ": the save was loaded";
    EXPECT_EQ(text.find("この実行ではセーブされません"), std::string::npos) << name << ": the save was free";
    if (::testing::Test::HasFailure()) break;
    lastPaused = std::max(lastPaused, savedMoney(data));
    ++rounds;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

// The game itself, killed outright again and again while it plays and saves: every restart finds
// a whole save with every key, and never less money than its last completed pause had saved.
TEST(SaveCrashE2E, TheGameKilledWhilePlayingKeepsAWholeSave) {
  int rounds[kLanes] = {};
  std::vector<std::thread> lanes;
  for (int lane = 0; lane < kLanes; ++lane)
    lanes.emplace_back([lane, &rounds] { runLane(lane, rounds[lane]); });
  for (std::thread& t : lanes)
    t.join();
  int total = 0;
  for (int n : rounds)
    total += n;
  EXPECT_EQ(total, kLanes * kRoundsPerLane);
}
