#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "data/Pro.h"
#include "data/StatusManager.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"
#include "support/SaveRows.h"
#include "support/StateHarness.h"

namespace {

constexpr int32_t kBank = 317;

using Start = e2e::SquareBefore;

// The train put n squares before the bank with one ticket n and the bank square not yet taken;
// returns the income per second the board will start with.
double prepare(const std::string& data, const Start& start, const std::function<void(StatusManager&)>& more) {
  StateHarness state(data, e2e::saveClock());
  StatusManager& st = state.boot();
  st.trainPlaceX = start.pos.x;
  st.trainPlaceY = start.pos.y;
  st.trainHoukou = start.pos.houkou;
  st.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
  st.items[static_cast<std::size_t>(StatusManager::DICE_TICKET_ITEM_INDEX_ADD + start.throwN)] = 1;
  const int32_t rail = Pro::Instance()->mapDatas[start.y][start.x].railIndex();
  st.railItemGetFlg[static_cast<std::size_t>(rail)] = 0;
  more(st);
  st.setTotalSpec();
  st.dataSave();
  state.frames(2);
  return st.spec;
}

// From the title onto the board (the next-destination popup), the ticket of the throw used from
// the dice controls, the ride to the bank and its opening popup; the bank's stage then opens its
// offer.
std::string toTheBank(const Start& start, const std::string& dir, const std::string& tag) {
  return std::string("wait 3\ntap 320 560\nwait 5\ntap okButton\nwait 1\n") +
         "tap diceButton\nwait 1.5\ntap ticketButton\nwait 1\nscreenshot " + dir + "/list-" + tag + ".png\n" +
         "tap diceTicketButton" + std::to_string(start.throwN) +
         "\nwait 1\n"
         "screenshot " +
         dir + "/ticket-" + tag +
         ".png\n"
         "tap yesButton\nwait 8\n"
         "tap masMarkImagePrefab " +
         std::to_string(start.mark) +
         "\nwait 12\n"
         "tap yesButton\nwait 3\n"
         "screenshot " +
         dir + "/bank-" + tag + ".png\n";
}

}  // namespace

// A ticket fired to a bank square, half the money deposited and the game paused (the save); a
// second visit with a grown income pays the savings back; then the airship from station 1's map
// bubble sets the train down on (7, 95) heading 3.
TEST(BankWarpE2E, DepositWithdrawAndTheAirshipToStationOne) {
  const Start start = e2e::squareBefore(kBank, {1, 2, 3, 4, 5, 6});
  ASSERT_GE(start.mark, 0) << "a bank square lies a throw past a reachable square";
  const std::string dir = makeTempDir();
  const std::string data = dir + "/data";
  const double money = 1000;
  const double spec = prepare(data, start, [&](StatusManager& st) { st.money = money; });
  ASSERT_GT(spec, 0) << "an income to deposit against";
  const auto before = saveRows(data);
  ASSERT_TRUE(e2e::runScript(dir,
                             toTheBank(start, dir, "deposit") +
                                 "tap yesButton\nwait 4\n"  // deposit half
                                 "screenshot " +
                                 dir +
                                 "/deposited.png\n"
                                 "tap returnButton\nwait 3\npause\nwait 1\nquit\n",
                             "log-deposit.txt", {"--seed", "5"}))
      << dir;
  const auto deposited = saveRows(data);
  const double yokin = std::stod(deposited.at("yokin").first);
  const double yokinTime = std::stod(deposited.at("yokinTime").first);
  EXPECT_GT(yokin, 0) << dir;
  EXPECT_FLOAT_EQ(static_cast<float>(yokinTime), static_cast<float>(yokin / spec))
      << "savings are seconds of income";
  // Half the money in hand when the offer opened (the starting money and what came in since).
  EXPECT_GE(yokin, money / 2);
  const double kept = std::stod(deposited.at("money").first);
  EXPECT_GE(kept, yokin - 1) << "the other half stays in hand";
  EXPECT_EQ(
      e2e::numbers(deposited.at("items").first)[StatusManager::DICE_TICKET_ITEM_INDEX_ADD + start.throwN], 0)
      << "the ticket spent";
  EXPECT_EQ(std::stoi(deposited.at("trainPlaceX").first), start.x);
  EXPECT_EQ(std::stoi(deposited.at("trainPlaceY").first), start.y);

  // The second visit, the income grown by a better station: the savings popup, take them out
  // without the video, the message; then station 1's map bubble and the airship.
  const double spec2 = prepare(data, start, [](StatusManager& st) { st.stationLevels[1] += 10; });
  ASSERT_GT(spec2, spec);
  ASSERT_TRUE(
      e2e::runScript(dir,
                     toTheBank(start, dir, "withdraw") +
                         "tap noButton\nwait 1\n"     // take the savings out
                         "tap yesButton 1\nwait 3\n"  // without the video (the savings popup's own is 0)
                         "screenshot " +
                         dir +
                         "/withdrawn.png\n"
                         "tap noButton\nwait 3\n"  // the message's close
                         "tap mapButton\nwait 1.5\nwheel -40\nwait 2\ntap mapStation1\nwait 1\n"
                         "screenshot " +
                         dir +
                         "/bubble.png\n"
                         "tap warpButton\nwait 1\ntap yesButton\nwait 1.6\n"
                         "screenshot " +
                         dir +
                         "/lift.png\nwait 4\n"
                         "screenshot " +
                         dir +
                         "/descent.png\nwait 4\n"
                         "screenshot " +
                         dir + "/landed.png\nquit\n",
                     "log-withdraw.txt", {"--seed", "5"}))
      << dir;
  const auto withdrawn = saveRows(data);
  EXPECT_EQ(std::stod(withdrawn.at("yokin").first), 0) << dir;
  EXPECT_EQ(std::stod(withdrawn.at("yokinTime").first), 0);
  EXPECT_GE(std::stod(withdrawn.at("money").first), kept + spec2 * yokinTime) << "paid at the grown income";
  EXPECT_GT(spec2 * yokinTime, yokin) << "more than was put in";
  EXPECT_EQ(std::stoi(withdrawn.at("trainPlaceX").first), 7);
  EXPECT_EQ(std::stoi(withdrawn.at("trainPlaceY").first), 95);
  EXPECT_EQ(std::stoi(withdrawn.at("trainHoukou").first), 3);
  if (!std::getenv("KEEP_E2E"))
    std::filesystem::remove_all(dir);
  else
    std::printf("%s\n", dir.c_str());
}
