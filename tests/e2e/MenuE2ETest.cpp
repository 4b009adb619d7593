#include <filesystem>

#include <gtest/gtest.h>

#include "data/SaveValueReader.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"

namespace {

// A saved whole number as the game reads it (-1 when missing).
int64_t saved(const std::string& dataDir, const char* key) {
  const e2e::SaveFile save(dataDir);
  std::string reason;
  auto found = save.store ? save.store->data.find(key) : MySQL::Image::iterator();
  if (!save.store || found == save.store->data.end()) return -1;
  return SaveValueReader::integer(found->second, reason).value_or(-1);
}

}  // namespace

TEST(MenuE2E, MutedMusicAndLowQualitySurviveARestart) {
  const std::string dir = makeTempDir();
  const std::vector<std::string> screen = {"--screen", "640x1120"};
  // The menu from the header's 設定, then music off and the low quality, then とじる.
  EXPECT_TRUE(e2e::runScript(dir,
                             std::string(e2e::kOpeningScript) +
                                 "tap 615 55\nwait 1\ntap 190 297\nwait 0.3\ntap 485 430\nwait 0.3\n"
                                 "tap 320 875\nwait 1\nquit\n",
                             "log.txt", screen));
  EXPECT_EQ(saved(dir + "/data", "bgmMute"), 1);
  EXPECT_EQ(saved(dir + "/data", "seMute"), 0);
  EXPECT_EQ(saved(dir + "/data", "renderQuality"), 2);

  EXPECT_TRUE(e2e::runScript(dir, std::string(e2e::kIntoTheBoard) + "quit\n", "log.txt", screen));
  EXPECT_EQ(saved(dir + "/data", "bgmMute"), 1);
  EXPECT_EQ(saved(dir + "/data", "renderQuality"), 2);
  std::filesystem::remove_all(dir);
}
