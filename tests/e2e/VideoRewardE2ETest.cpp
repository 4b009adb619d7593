/*
 * Runs the game headless against loopback hosts that stand for its web services, with the
 * addresses handed over through --set. Both tests start from the same three-station save, play a
 * script and then search the log; the video test also reads the saved rows. The handlers are
 * registered before the host starts, and the host outlives the run. The data directory is deleted
 * only when nothing failed, so a failed run leaves its log and screenshots to look at.
 */
#include <filesystem>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "data/StatusManager.h"
#include "support/EndToEnd.h"
#include "support/LoopbackServer.h"
#include "support/RunBinary.h"
#include "support/SaveRows.h"
#include "support/StateHarness.h"

namespace {

// A save past the opening with three stations open, so the three-dice shot is offered.
void writeThreeStationSave(const std::string& dataDir) {
  // Local to this function, so the harness has let go of the directory before the game opens it.
  StateHarness state(dataDir, e2e::saveClock());
  StatusManager& st = state.boot();
  // Stations count from 1; entry 0 is left as it was.
  for (int n = 1; n <= 3; ++n)
    st.stationLevels[n] = 1;
  st.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
  st.dataSave();
  state.frames(2);
}

}  // namespace

// The key list over TLS from a loopback host, the three-dice shot chosen, the countdown video
// watched: three dice fly and the save counts the reward.
TEST(VideoRewardE2E, AWatchedVideoFiresThreeDiceAndTheSaveCountsIt) {
  const std::string dir = makeTempDir();
  writeThreeStationSave(dir + "/data");
  TestCertificate cert;
  // The host serves with this same certificate, and the game is given the file as ca_file to check
  // the TLS connection against.
  writeFile(dir + "/ca.pem", cert.pem());
  LoopbackServer keys(cert);
  // The path has to match the one in video_key_url below. The value e2e-key is distinctive so that
  // the log can be searched for it afterwards.
  keys.http().Get("/api_v1/get_kestrim.php", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("kestrim_and=e2e-key&spare=undefined", "text/plain");
  });
  keys.start();
  // hasshaButton is tapped twice: first with no video to be had, which must end in the failure
  // popup, then with one available. The countdown is captured before "video success" ends the
  // video.
  writeFile(dir + "/play.txt",
            "wait 3\ntap 320 560\nwait 5\n"
            "tap okButton\nwait 1\n"  // the next-destination popup
            "screenshot " + dir + "/board.png\n"
            "tap diceButton\nwait 1.5\n"
            "tap diceChangeButtonRight\nwait 0.5\n"
            "video unavailable\n"
            "tap hasshaButton\nwait 1\n"
            "screenshot " + dir + "/miss.png\n"
            "tap 625 300\nwait 1\n"  // the backdrop closes the video-failed popup
            "video available\nwait 0.2\n"
            "tap hasshaButton\nwait 2\n"
            "screenshot " + dir + "/countdown.png\n"
            "video success\nwait 6\n"
            "screenshot " + dir + "/dice.png\nquit\n");
  std::string out;
  const int code = runGame({"--headless", "--seed", "7", "--data-dir", dir + "/data", "--log", dir + "/log.txt",
                            "--set", "video_key_url=https://" + keys.host() + "/api_v1/get_kestrim.php", "--set",
                            "ca_file=" + dir + "/ca.pem", "--script", dir + "/play.txt"},
                           &out);
  // Read before the exit code is checked, so that a failure message can include it.
  const std::string log = readFile(dir + "/log.txt");
  ASSERT_EQ(code, 0) << out << log;
  EXPECT_NE(log.find("リワード再生します"), std::string::npos) << log;
  // The first and last match being the same means exactly one. Both would be npos if there were
  // none, which is why the check above comes first.
  EXPECT_EQ(log.find("リワード再生します"), log.rfind("リワード再生します")) << "one video played";
  EXPECT_NE(log.find("analytics event: rewardDice3Hassha"), std::string::npos) << log;
  EXPECT_EQ(log.find("e2e-key"), std::string::npos) << "no key value in the log";
  EXPECT_TRUE(std::filesystem::exists(dir + "/countdown.png"));
  EXPECT_TRUE(std::filesystem::exists(dir + "/miss.png"));
  EXPECT_TRUE(std::filesystem::exists(dir + "/dice.png"));
  const auto rows = saveRows(dir + "/data");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.at("rewardDice3HasshaLog").first, "1");
  const std::string goals = rows.at("mokuhyouTasseiJoukyous").first;
  std::vector<std::string> counters;
  std::stringstream list(goals);
  // Splits at the commas and keeps empty items between them, so positions stay true: "0,0,0,0,1"
  // gives five items with "1" at index 4.
  for (std::string item; std::getline(list, item, ',');)
    counters.push_back(item);
  ASSERT_GT(counters.size(), 4u) << goals;
  EXPECT_EQ(counters[4], "1") << "goal counter 4 counts the watched video: " << goals;
  EXPECT_NE(rows.at("logEventNames").first.find("動画：サイコロ3発"), std::string::npos);
  // HasFailure also counts failed EXPECTs, which do not end the test.
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

// The footer banner from a loopback promotion host once the advertising id is known; a tap on it
// sends its link to the outside browser (recorded in a headless run).
TEST(BannerE2E, TheFooterBannerShowsItsPageAndATapOpensItsLink) {
  const std::string dir = makeTempDir();
  writeThreeStationSave(dir + "/data");
  LoopbackServer host;
  // The host is captured by reference because its address is asked for only when the page is
  // served, after start().
  host.http().Get("/ad/dorvalin/dorvalin_fotter.php", [&host](const httplib::Request&, httplib::Response& res) {
    res.set_content("<html><head><title>PR</title></head><body><a href=\"http://" + host.host() +
                        "/shop\">海の底の新しい駅がオープン！ いますぐチェック</a></body></html>",
                    "text/html");
  });
  // The one name listed is not the loopback host, so the banner's link does not match it.
  host.http().Get("/api_v1/ad_ng_list.php", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("jump.example\r\n", "text/plain");
  });
  host.start();
  // The tap lands 50 units above the bottom of a 1120-unit stage, where the footer banner lies.
  writeFile(dir + "/play.txt",
            "wait 3\ntap 320 560\nwait 5\ntap okButton\nwait 2\n"
            "screenshot " + dir + "/banner.png\n"
            "tap 320 1070\nwait 1\nquit\n");
  std::string out;
  // domain takes the bare host with no scheme, unlike video_key_url, which takes a whole URL.
  const int code = runGame({"--headless", "--seed", "7", "--data-dir", dir + "/data", "--log", dir + "/log.txt",
                            "--set", "domain=" + host.host(), "--script", dir + "/play.txt"},
                           &out);
  const std::string log = readFile(dir + "/log.txt");
  ASSERT_EQ(code, 0) << out << log;
  EXPECT_NE(log.find("__ad_footerセットアップ完了"), std::string::npos) << log;
  EXPECT_NE(log.find("フッター位置へ移動！！"), std::string::npos) << log;
  EXPECT_NE(log.find("URL:http://" + host.host() + "/shop"), std::string::npos) << "the tap went outside";
  EXPECT_NE(log.find("AD_NG取得成功"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir + "/banner.png"));
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}
