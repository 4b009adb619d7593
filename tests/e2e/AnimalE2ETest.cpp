#include <filesystem>

#include <gtest/gtest.h>

#include "data/StatusManager.h"
#include "engine/render/Bitmap.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"

namespace {

using SM = StatusManager;

}  // namespace

TEST(AnimalE2E, TheListRanksAnAnimalUpAndTheGoldWhalePays) {
  const std::string dir = makeTempDir();
  const std::string data = dir + "/data";
  const auto run = [&](const std::string& script) { return e2e::runScript(dir, script); };
  ASSERT_TRUE(run(std::string(e2e::kIntoTheBoard) + "quit\n"));
  double moneyBefore = 0;
  {
    // Animal 1 befriended, 600 hearts, the tutorials done, three stations open, no skill cooling.
    e2e::SaveFile save(data);
    ASSERT_NE(save.store, nullptr);
    auto items = save.list("items");
    ASSERT_GT(items.size(), 171u);
    items[SM::ANIMAL_ITEM_INDEX_ADD + 1] = 1;
    save.setList("items", items);
    auto levels = save.list("stationLevels");
    for (std::size_t s = 1; s <= 3 && s < levels.size(); ++s)
      levels[s] = std::max(levels[s], 1);
    save.setList("stationLevels", levels);
    save.store->data.insert_or_assign("heart", int32_t{600});
    save.store->data.insert_or_assign("tutorialFlg", int32_t{SM::TUTORIAL_END_ALL});
    save.store->data.insert_or_assign("skillMoneyGetInterval", int32_t{0});
    ASSERT_TRUE(save.store->flush().ok());
    moneyBefore = save.get<double>("money");
  }
  ASSERT_TRUE(run(std::string(e2e::kIntoTheBoard) +
                  "tap okButton\nwait 1\ntap animalListButton\nwait 1\nscreenshot " + dir +
                  "/list.png\n"
                  "tap rankUpButton\nwait 1\ntap yesButton\nwait 12\ntap okButton\nwait 1\nscreenshot " +
                  dir +
                  "/page.png\n"
                  "tap returnButton\nwait 1\ntap skillButton2\nwait 2.5\nscreenshot " +
                  dir + "/whale.png\nwait 8\nquit\n"));
  {
    e2e::SaveFile save(data);
    const auto items = save.list("items");
    EXPECT_EQ(items[SM::ANIMAL_ITEM_INDEX_ADD + 1], 2) << "ranked up once";
    EXPECT_EQ(save.get<int32_t>("heart"), 0);
    EXPECT_GT(save.get<int32_t>("skillMoneyGetInterval"), 2600) << "skill 2 started";
    // The whale paid 4500 seconds of income at once; station 1's income alone is a lower bound.
    EXPECT_GE(save.get<double>("money"), moneyBefore + SM::SKILL_MONEY_GET_MONEY_SECOND * e2e::newGameSpec());
  }
  const auto list = engine::Bitmap::loadPng(dir + "/list.png");
  const auto page = engine::Bitmap::loadPng(dir + "/page.png");
  const auto whale = engine::Bitmap::loadPng(dir + "/whale.png");
  ASSERT_TRUE(list && page && whale);
  // The list: the grid's pale panel at the bottom and the rank-up button's pink on the right.
  const engine::Color grid = e2e::meanAt(*list, 320, 674, 3);
  EXPECT_GT(grid.b, 0.85f);
  EXPECT_GT(grid.r, 0.75f);
  const engine::Color rankUp = e2e::meanAt(*list, 525, 595, 3);
  EXPECT_GT(rankUp.r, 0.75f);
  EXPECT_LT(rankUp.g, 0.6f);
  // After the rank-up the list is back on the animal's page.
  EXPECT_GT(e2e::meanAt(*page, 320, 674, 3).b, 0.85f);
  // The whale's money label over the board: its coin, gold on the dark plate.
  const engine::Color coin = e2e::meanAt(*whale, 97, 310, 4);
  EXPECT_GT(coin.r, 0.8f);
  EXPECT_GT(coin.g, 0.6f);
  EXPECT_LT(coin.b, 0.4f);
  std::filesystem::remove_all(dir);
}
