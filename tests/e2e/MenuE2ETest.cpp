#include <filesystem>

#include <gtest/gtest.h>

#include "data/MySqlLiteManager.h"
#include "data/SaveValueReader.h"
#include "engine/platform/Platform.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"

namespace {

// From the title into the board past the first notice (its OK at (320, 640)).

int64_t saved(const std::string& dataDir, const char* key) {
  engine::World world;
  world.module<engine::Platform>().setDataDir(dataDir);
  MySQL* store = MySqlLiteManager::getLocal("SQLManager", "game_dorvalin", false);
  std::string reason;
  auto found = store ? store->data.find(key) : MySQL::Image::iterator();
  if (!store || found == store->data.end()) return -1;
  return SaveValueReader::integer(found->second, reason).value_or(-1);
}

}  // namespace

TEST(MenuE2E, MutedMusicAndLowQualitySurviveARestart) {
  const std::string dir = makeTempDir();
  auto run = [&](const std::string& script) {
    writeFile(dir + "/script.txt", script);
    std::string out;
    const int code = runGame({"--headless", "--screen", "640x1120", "--data-dir", dir + "/data", "--log",
                              dir + "/log.txt", "--script", dir + "/script.txt"},
                             &out);
    EXPECT_EQ(code, 0) << out;
  };
  // The menu from the header's 設定, then music off and the low quality, then とじる.
  run(std::string(e2e::kOpeningScript) + "tap 615 55\nwait 1\ntap 190 297\nwait 0.3\ntap 485 430\nwait 0.3\n"
                                   "tap 320 875\nwait 1\nquit\n");
  EXPECT_EQ(saved(dir + "/data", "bgmMute"), 1);
  EXPECT_EQ(saved(dir + "/data", "seMute"), 0);
  EXPECT_EQ(saved(dir + "/data", "renderQuality"), 2);

  run("wait 3\ntap 320 560\nwait 3\nquit\n");
  EXPECT_EQ(saved(dir + "/data", "bgmMute"), 1);
  EXPECT_EQ(saved(dir + "/data", "renderQuality"), 2);
  std::filesystem::remove_all(dir);
}
