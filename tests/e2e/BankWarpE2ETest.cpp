#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "board/machines/MasMarkSearch.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/World.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"
#include "support/SaveRows.h"
#include "support/StateHarness.h"

namespace {

constexpr int32_t kBank = 317;

struct Start {
  RailPos pos;
  int32_t throwN = 0;
  int32_t mark = -1;
  int32_t bankX = 0, bankY = 0;
};

// A square the train can reach from the start of a new game from which a throw of n (1 to 6)
// offers a bank square, with that square's index among the marks.
Start beforeABankSquare() {
  engine::World world;
  world.module<engine::AssetManager>();
  Pro* pro = Pro::Instance();
  MasMarkSearch search(pro->mapDatas);
  const std::vector<int32_t> none(static_cast<std::size_t>(pro->railCount), 0);
  const auto ends = [&](RailPos from, int32_t n) {
    std::vector<std::vector<int32_t>> kx, ky, rx, ry;
    return search.search(from, n, none, {kx, ky, rx, ry});
  };
  std::vector<RailPos> frontier{{7, 95, TrainHoukou::Bottom}};
  std::set<std::tuple<int32_t, int32_t, int>> seen;
  for (std::size_t i = 0; i < frontier.size() && i < 5000; ++i) {
    const RailPos p = frontier[i];
    for (int32_t n = 1; n <= 6; ++n) {
      const auto marks = ends(p, n);
      for (std::size_t m = 0; m < marks.size(); ++m) {
        const MasMarkPlace& e = marks[m];
        if (pro->mapDatas[e.placeY][e.placeX].itemNo() == kBank)
          return {p, n, static_cast<int32_t>(m), e.placeX, e.placeY};
        if (seen.insert({e.placeX, e.placeY, static_cast<int>(e.houkou)}).second)
          frontier.push_back({e.placeX, e.placeY, e.houkou});
      }
    }
  }
  return {};
}

// The train put n squares before the bank with one ticket n and the bank square not yet taken;
// returns the income per second the board will start with.
double prepare(const std::string& data, const Start& start, const std::function<void(StatusManager&)>& more) {
  StateHarness state(data, engine::WallClock::ticksOf(2020, 1, 1, 9));
  StatusManager& st = state.boot();
  st.trainPlaceX = start.pos.x;
  st.trainPlaceY = start.pos.y;
  st.trainHoukou = start.pos.houkou;
  st.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
  st.items[static_cast<std::size_t>(StatusManager::DICE_TICKET_ITEM_INDEX_ADD + start.throwN)] = 1;
  const int32_t rail = Pro::Instance()->mapDatas[start.bankY][start.bankX].railIndex();
  st.railItemGetFlg[static_cast<std::size_t>(rail)] = 0;
  more(st);
  st.setTotalSpec();
  st.dataSave();
  state.frames(2);
  return st.spec;
}

// From the title onto the board (the next-destination popup, and the idle income after a long
// time away), the ticket of the throw used from the dice controls, the ride to the bank and its
// opening popup; the bank's stage then opens its offer.
std::string toTheBank(const Start& start, const std::string& dir, const std::string& tag, bool idleIncome) {
  return std::string("wait 3\ntap 320 560\nwait 5\ntap okButton\nwait 1\n") +
         (idleIncome ? "tap okButton\nwait 1\n" : "") +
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
  const Start start = beforeABankSquare();
  ASSERT_GE(start.mark, 0) << "a bank square lies a throw past a reachable square";
  const std::string dir = makeTempDir();
  const std::string data = dir + "/data";
  const double money = 1000;
  const double spec = prepare(data, start, [&](StatusManager& st) { st.money = money; });
  ASSERT_GT(spec, 0) << "an income to deposit against";
  const auto before = saveRows(data);
  ASSERT_TRUE(e2e::runScript(dir,
                             toTheBank(start, dir, "deposit", true) +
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
  EXPECT_EQ(std::stoi(deposited.at("trainPlaceX").first), start.bankX);
  EXPECT_EQ(std::stoi(deposited.at("trainPlaceY").first), start.bankY);

  // The second visit, the income grown by a better station: the savings popup, take them out
  // without the video, the message; then station 1's map bubble and the airship.
  const double spec2 = prepare(data, start, [](StatusManager& st) { st.stationLevels[1] += 10; });
  ASSERT_GT(spec2, spec);
  ASSERT_TRUE(
      e2e::runScript(dir,
                     toTheBank(start, dir, "withdraw", false) +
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
