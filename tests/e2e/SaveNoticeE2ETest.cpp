#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "support/RunBinary.h"
#include "support/SaveRows.h"

namespace {

// The notice's frame has an amber rim; its left edge crosses the middle of a 360 x 630 screen here.
constexpr int kRimX = 36;
constexpr int kRimY = 315;

bool amberAt(const std::string& png) {
  auto shot = engine::Bitmap::loadPng(png);
  if (!shot) return false;
  const engine::Color c = shot->at(kRimX, kRimY);
  return c.r > 0.8f && c.g > 0.4f && c.g < 0.8f && c.b < 0.3f;
}

std::vector<std::string> headless(const std::string& dir, const std::string& data, const std::string& name) {
  return {"--headless", "--screen",     "360x630", "--data-dir", data, "--log", dir + "/" + name + ".log",
          "--script",   dir + "/" + name + ".txt"};
}

/// Opens the title, shoots the notice, taps the dimmed title (nothing starts), shoots, taps OK.
std::string noticeScript(const std::string& dir, const std::string& name) {
  return "wait 2\nscreenshot " + dir + "/" + name + "-open.png\ntap 320 1000\nwait 1\ntap okButton\nwait 1\n" +
         "screenshot " + dir + "/" + name + "-closed.png\n";
}

}  // namespace

TEST(SaveNoticeE2E, ADamagedSaveIsToldOnceOnTheTitle) {
  const std::string dir = makeTempDir();
  std::filesystem::create_directories(dir + "/data");
  writeFile(dir + "/data/game_dorvalin.db", std::string(3000, 'x'));
  writeFile(dir + "/damaged.txt", noticeScript(dir, "damaged"));
  std::string out;
  ASSERT_EQ(runGame(headless(dir, dir + "/data", "damaged"), &out), 0) << out;
  EXPECT_TRUE(amberAt(dir + "/damaged-open.png"));
  EXPECT_FALSE(amberAt(dir + "/damaged-closed.png")) << "OK closes the notice";
  const std::string log = readFile(dir + "/damaged.log");
  EXPECT_EQ(log.find("GameScene._start()!!"), std::string::npos) << "a tap beside the notice starts nothing";
  EXPECT_NE(log.find("セーブデータのお知らせを表示します"), std::string::npos);
  // The next start uses the new save: no notice.
  writeFile(dir + "/again.txt", "wait 2\nscreenshot " + dir + "/again.png\n");
  ASSERT_EQ(runGame(headless(dir, dir + "/data", "again"), &out), 0) << out;
  EXPECT_FALSE(amberAt(dir + "/again.png"));
  std::filesystem::remove_all(dir);
}

// A second copy of the game on the same folder runs, tells that it saves nothing, and leaves the
// first copy's save alone.
TEST(SaveNoticeE2E, ASecondCopyOfTheGameRunsUnsavedAndSaysSo) {
  const std::string dir = makeTempDir();
  // The headless clock runs fast: the first copy waits long enough to outlast the second.
  writeFile(dir + "/first.txt", "wait 2\nscreenshot " + dir + "/first-ready.png\nwait 100000\n");
  const int first = startGame(headless(dir, dir + "/data", "first"), dir + "/first-out.txt");
  ASSERT_GT(first, 0);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(dir + "/first-ready.png") && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const auto before = saveRows(dir + "/data");

  writeFile(dir + "/second.txt", noticeScript(dir, "second") + "tap 320 560\nwait 1\ntap 320 805\nwait 3\n");
  std::string out;
  EXPECT_EQ(runGame(headless(dir, dir + "/data", "second"), &out), 0) << out;
  EXPECT_EQ(saveRows(dir + "/data"), before) << "the second copy wrote nothing";
  kill(first, SIGTERM);
  EXPECT_EQ(waitForGame(first), 0);

  const std::string log = readFile(dir + "/second.log");
  EXPECT_NE(log.find("another copy of the game"), std::string::npos) << log;
  EXPECT_NE(log.find("この実行ではセーブされません"), std::string::npos);
  EXPECT_NE(log.find("GameScene._start()!!"), std::string::npos) << "the second copy plays on";
  EXPECT_TRUE(amberAt(dir + "/second-open.png"));
  EXPECT_FALSE(amberAt(dir + "/second-closed.png"));
  EXPECT_FALSE(before.empty());
  EXPECT_EQ(readFile(dir + "/first.log").find("この実行ではセーブされません"), std::string::npos);
  std::filesystem::remove_all(dir);
}
