/*
 * Runs the game twice on one data folder against two local HTTP servers that stand in for the
 * online hosts. The first launch must send one install notification and write the shared text and
 * picture; the second must add no notification. What links the launches is the preferences file in
 * the data folder, while the recorded requests live in Hosts and add up over both runs.
 */
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/LoopbackServer.h"
#include "support/RunBinary.h"

namespace {

// The promotion and attribution hosts on loopback, recording the install notifications.
struct Hosts {
  Hosts() {
    promo.http().Get("/install/dorvalin_install.php", [this](const httplib::Request& req, httplib::Response& res) {
      // The handler runs on a server thread while the test thread may be reading the list.
      std::lock_guard<std::mutex> lock(mutex);
      installs.push_back(req.target);
      res.set_content("OK", "text/plain");
    });
    stat.http().Get("/vossel/get_vossel_stat.php",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("0", "text/plain"); });
    // The servers start once their routes are set, so no request can arrive before its handler
    // exists.
    promo.start();
    stat.start();
  }
  // Hands out a copy made under the lock, so the caller can go through it while requests still
  // come in.
  std::vector<std::string> sent() {
    std::lock_guard<std::mutex> lock(mutex);
    return installs;
  }
  LoopbackServer promo, stat;
  std::mutex mutex;
  std::vector<std::string> installs;
};

TEST(ServicesE2E, FirstLaunchSendsIniAndSharesTheTitleCardASecondLaunchSendsNothing) {
  Hosts hosts;
  const std::string dir = makeTempDir();
  writeFile(dir + "/share.txt",
            // The full-screen promotion, which has no page here, is gone 5 s after the title.
            "wait 8\n"
            "tap shareButton\n"
            "wait 1\n"
            "tap shareButton 1\n"
            // The picture is written off the frame: time for it on the fast headless clock.
            "wait 20\n");
  // Both host settings point at the loopback servers, which keeps the notifications on this
  // machine and makes them countable.
  const std::vector<std::string> args{"--headless",   "--data-dir", dir + "/data",
                                      "--set",        "domain=" + hosts.promo.host(),
                                      "--set",        "attribution_domain=" + hosts.stat.host(),
                                      "--set",        "full_screen_promotion=on",
                                      "--script",     dir + "/share.txt"};
  std::string out;
  ASSERT_EQ(runGame(args, &out), 0) << out;
  std::vector<std::string> sent = hosts.sent();
  // Stops here unless there is exactly one request, since sent[0] is read next.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("&mode=ini&app_id=174"), std::string::npos) << sent[0];
  const std::string prefs = readFile(dir + "/data/prefs.txt");
  EXPECT_NE(prefs.find("i\tinstall\t1"), std::string::npos) << prefs;
  // The search ends at the tab after the key: the label's value depends on the day of the run, so
  // only its presence is checked.
  EXPECT_NE(prefs.find("s\tinstall_date_label\t"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find("s\tactive_label\t"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find("i\tpushFlg\t1"), std::string::npos) << prefs;
  // The link in the shared text is built from the domain setting, so it carries the loopback host
  // here.
  EXPECT_EQ(readFile(dir + "/data/share/share.txt"),
            "★Dorvalin★\nアプリ→http://" + hosts.promo.host() + "/qz-dorvalin\n#Dorvalin #Quillmont\n");
  EXPECT_GT(std::filesystem::file_size(dir + "/data/share/myImage.png"), 1000u);

  writeFile(dir + "/again.txt", "wait 4\n");
  // The same data folder as before, so this launch finds the preferences the first one stored.
  const std::vector<std::string> again{"--headless", "--data-dir", dir + "/data", "--set",
                                       "domain=" + hosts.promo.host(), "--set",
                                       "attribution_domain=" + hosts.stat.host(), "--script", dir + "/again.txt"};
  ASSERT_EQ(runGame(again, &out), 0) << out;
  // The list still holds the first launch's request, so a size of 1 means that nothing was added.
  EXPECT_EQ(hosts.sent().size(), 1u) << "the same day sends nothing";
  std::filesystem::remove_all(dir);
}

}  // namespace
