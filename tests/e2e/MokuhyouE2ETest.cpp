#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/MokuhyouData.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "support/RunBinary.h"
#include "support/SaveRows.h"
#include "support/StateHarness.h"

namespace {

std::vector<std::string> cells(const std::string& csv) {
  std::vector<std::string> out;
  std::stringstream list(csv);
  for (std::string item; std::getline(list, item, ',');)
    out.push_back(item);
  return out;
}

struct Saved {
  int goal1Target = 0;
  double spec = 0;
  long long heart = 0, neji = 0;
  double money = 0;
};

// A save left ten minutes ago with three stations built, the first goal's count at its target
// and no gunpowder: short enough an absence that the recovery clock is still running.
Saved writeGoalSave(const std::string& dataDir) {
  StateHarness state(dataDir, engine::WallClock::realLocalTicks() - 600 * engine::WallClock::kTicksPerSecond);
  StatusManager& st = state.boot();
  for (int n = 1; n <= 3; ++n)
    st.stationLevels[n] = 1;
  st.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
  Saved s;
  s.goal1Target = Pro::Instance()->mokuhyouDatas[1]->getMokuhyou(0);
  st.mokuhyouTasseiJoukyous[1] = s.goal1Target;
  st.mokuhyouTasseiStarNums[1] = 0;
  st.kayaku = 0;
  st.kayakuInterval = StatusManager::KAYAKU_INTERVAL_MAX;
  st.setTotalSpec();
  s.spec = st.spec;
  s.heart = st.heart;
  s.neji = st.neji;
  s.money = st.money;
  st.dataSave();
  state.frames(2);
  return s;
}

}  // namespace

// From a save whose first goal has reached its target: the idle popup is taken, the goal list
// opened, the reward received and a box picked; the presentation shows, and the save holds the
// star and the reward. Then a shot with no gunpowder opens the recovery popup.
TEST(MokuhyouE2E, AGoalsRewardLandsInTheSaveAndAShotWithoutGunpowderOpensTheRecovery) {
  const std::string dir = makeTempDir();
  const Saved before = writeGoalSave(dir + "/data");
  ASSERT_GT(before.goal1Target, 0);
  writeFile(dir + "/play.txt",
            "wait 3\ntap 320 560\nwait 5\n"
            "tap okButton\nwait 1\n"  // the next-destination popup
            "screenshot " + dir + "/idle.png\n"
            "tap okButton\nwait 1\n"  // the idle income
            "tap jissekiButton\nwait 1\n"
            "screenshot " + dir + "/goals.png\n"
            "tap uketoruButton\nwait 4\n"
            "tap centerButton\nwait 14\n"
            "screenshot " + dir + "/present.png\n"
            "wait 1\ntap okButton\nwait 3\n"
            "tap diceButton\nwait 1.5\n"
            "tap hasshaButton\nwait 1\n"
            "screenshot " + dir + "/kayaku.png\n"
            "wait 2\npause\nwait 1\nquit\n");
  std::string out;
  const int code = runGame({"--headless", "--seed", "5", "--data-dir", dir + "/data", "--log", dir + "/log.txt",
                            "--script", dir + "/play.txt"},
                           &out);
  const std::string log = readFile(dir + "/log.txt");
  ASSERT_EQ(code, 0) << out << log;
  for (const char* shot : {"idle.png", "goals.png", "present.png", "kayaku.png"})
    EXPECT_GT(readFile(dir + "/" + shot).size(), 1000u) << shot;
  const auto rows = saveRows(dir + "/data");
  ASSERT_FALSE(rows.empty());
  const std::vector<std::string> stars = cells(rows.at("mokuhyouTasseiStarNums").first);
  ASSERT_GT(stars.size(), 1u);
  EXPECT_EQ(stars[1], "1") << "the first goal's first star";
  for (std::size_t k = 2; k < stars.size(); ++k)
    EXPECT_EQ(stars[k], "0") << "goal " << k;
  const long long heart = std::stoll(rows.at("heart").first) - before.heart;
  const long long neji = std::stoll(rows.at("neji").first) - before.neji;
  const double money = std::stod(rows.at("money").first) - before.money;
  const bool hearts = heart >= StatusManager::MOKUHYOU_HEART_MIN && heart <= StatusManager::MOKUHYOU_HEART_MAX;
  const bool screws = neji >= StatusManager::MOKUHYOU_NEJI_MIN && neji <= StatusManager::MOKUHYOU_NEJI_MAX;
  // The idle income and the seconds played add well under the smallest coin reward.
  const bool coins = money >= before.spec * StatusManager::MOKUHYOU_COIN_MONEY_SECOND_MIN;
  EXPECT_EQ(int(hearts) + int(screws) + int(coins), 1)
      << "one reward: hearts " << heart << ", screws " << neji << ", money " << money;
  EXPECT_NE(log.find("火薬回復_空気を入れる音"), std::string::npos) << "the recovery popup's penguin pumps";
  EXPECT_EQ(rows.at("kayaku").first, "0") << "no shot was fired";
  const int interval = std::stoi(rows.at("kayakuInterval").first);
  EXPECT_GT(interval, 0);
  EXPECT_LT(interval, StatusManager::KAYAKU_INTERVAL_MAX - 600 + 5);
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}
