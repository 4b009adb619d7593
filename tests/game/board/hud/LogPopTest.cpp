/*
 * Fills the three parallel log lists in StatusManager, opens the log popup and reads back the
 * texts of its row objects. Rows are told apart by the number they are bound to, so the tests do
 * not depend on the order of the row objects. They cover logs that are empty, short, longer than
 * the scroll and uneven, and the header button that opens the popup in test builds.
 */
#include <gtest/gtest.h>

#include "HudTaps.h"
#include "app/MainEngine.h"
#include "board/hud/Header.h"
#include "board/hud/LogList.h"
#include "board/hud/LogListNode.h"
#include "board/hud/LogPop.h"
#include "engine/ui/Text.h"

namespace {

/// The texts of row objects bound to rows 1 .. n, by row number; "-" for a row not bound.
std::vector<std::string> rows(LogPop& pop, int n) {
  // Row n goes to out[n - 1]. A row that is bound but empty reads "||", which differs from the "-"
  // of an unbound one.
  std::vector<std::string> out(static_cast<std::size_t>(n), "-");
  for (const auto& ref : pop.logList->logListNodes) {
    const LogListNode* node = ref.get();
    if (!node || node->getIndex() < 1 || node->getIndex() > n) continue;
    out[static_cast<std::size_t>(node->getIndex() - 1)] =
        node->skipNumText->text() + "|" + node->eventNameText->text() + "|" + node->eventLevelText->text();
  }
  return out;
}

void fillLog(int entries) {
  StatusManager* st = StatusManager::Instance();
  st->logSkips.clear();
  st->logEventNames.clear();
  st->logEventLevels.clear();
  for (int i = 0; i < entries; ++i) {
    // Set before addLog, which records the current value. It runs 0, 1, 2, 3 and starts again, so
    // the fifth entry (i = 4) reads "0|駅5|4".
    st->skipNum = i % 4;
    st->addLog("駅" + std::to_string(i + 1), std::to_string(i));
  }
}

TEST(LogPop, ShowsTheLogOldestFirstAndBlankRowsAfter) {
  BoardFixture b;
  LogPop& pop = *b.scene->logPop;
  const struct {
    int entries;
    std::vector<std::string> firstRows;
  } cases[] = {
      {0, {"||", "||", "||"}},
      {3, {"0|駅1|0", "1|駅2|1", "2|駅3|2", "||", "||"}},
      {120, {"0|駅1|0", "1|駅2|1", "2|駅3|2", "3|駅4|3", "0|駅5|4"}},
  };
  for (const auto& c : cases) {
    // The same popup serves all the cases, so its rows must be filled afresh on each opening.
    fillLog(c.entries);
    pop.open();
    b.seconds(0.7);
    ASSERT_TRUE(pop.isShown());
    EXPECT_EQ(rows(pop, static_cast<int>(c.firstRows.size())), c.firstRows) << c.entries << " entries";
    // The list keeps the scroll's own range: entries past it are out of reach.
    EXPECT_EQ(pop.logList->logListScroll->Range, 99);
    pop.onButtonFlg = 1;
    b.seconds(0.7);
    EXPECT_FALSE(pop.isShown()) << "the return button closes it";
  }
}

TEST(LogPop, UnevenLogListsFromABadSaveShowOnlyWholeEntries) {
  BoardFixture b;
  fillLog(3);
  // Leaves three names and three skip numbers but two levels, so the third entry is incomplete and
  // its row must stay blank.
  StatusManager::Instance()->logEventLevels.pop_back();
  b.scene->logPop->open();
  b.seconds(0.7);
  EXPECT_EQ(rows(*b.scene->logPop, 3), (std::vector<std::string>{"0|駅1|0", "1|駅2|1", "||"}));
}

TEST(LogPop, OnlyATestBuildsHeaderOpensIt) {
  for (bool testBuild : {false, true}) {
    BoardFixture b;
    // Must be set before the frame that reads the header's bit, as the popup's opening depends on
    // it.
    MainEngine::Instance()->TEST_FLG = testBuild;
    b.scene->header->onButtonFlg = 1;
    b.seconds(0.7);
    EXPECT_EQ(b.scene->logPop->isShown(), testBuild);
  }
}

}  // namespace
