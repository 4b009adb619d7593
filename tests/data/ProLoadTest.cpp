/*
 * Checks how Pro loads its tables: the sizes and numbering of the packaged data, values tied to
 * fixed squares, sprite atlases loaded on request, and the refusal of faulty tables. Each world
 * loads its own Pro, so a test sets up the asset module, and its roots where the content is
 * altered, before the first Pro::Instance(). Altered tables are made by editing the packaged text
 * with setField and writing it to temporary content. After a refusal the lists and the grid must
 * still be readable.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "data/Pro.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "support/TempContent.h"

namespace {

// Replaces field (row, column) of a TAB table's text; a column past the row's end cuts it there.
std::string setField(std::string text, int row, int column, const std::string& value, bool cut = false) {
  // Row and column count from 0, heading row included, and both must exist in the text. With cut,
  // resize(column) keeps fields 0 to column - 1, so the named column is the first one missing.
  TextRows rows = TextLoader::split(text, "\t");
  if (cut)
    rows[row].resize(column);
  else
    rows[row][column] = value;
  // Each row is written back with a newline, the last one too, so a caller can append further
  // rows. A value that contains a tab becomes more than one field.
  std::string out;
  for (const auto& r : rows) {
    for (std::size_t i = 0; i < r.size(); ++i)
      out += (i ? "\t" : "") + r[i];
    out += "\n";
  }
  return out;
}

TEST(ProLoad, PackagedTablesLoad) {
  engine::World world;
  world.module<engine::AssetManager>();
  Pro* pro = Pro::Instance();
  EXPECT_EQ(pro->loadError(), "");
  EXPECT_FALSE(world.quitRequested());
  // The sizes are asserted, not just expected, because the checks below index into the lists. Rows
  // run from 0 to 200 and columns from 0 to 300.
  ASSERT_EQ(pro->mapDatas.size(), 201u);
  for (const auto& row : pro->mapDatas)
    ASSERT_EQ(row.size(), 301u);
  EXPECT_GT(pro->railCount, 1000);
  // The record lists are one longer than their last record number, since slot 0 stays null and a
  // record sits at its own number: 20 stations make 21 entries.
  const std::pair<std::size_t, std::size_t> sizes[] = {
      {pro->itemDatas.size(), 401},      {pro->stationDatas.size(), 21},  {pro->animalDatas.size(), 21},
      {pro->trainPartsDatas.size(), 21}, {pro->mokuhyouDatas.size(), 10}, {pro->tsuuchiDatas.size(), 23},
      {pro->tutorialDatas.size(), 51},
  };
  for (const auto& [size, expected] : sizes)
    EXPECT_EQ(size, expected);
  EXPECT_EQ(pro->stationDatas[0], nullptr);
  EXPECT_EQ(pro->itemDatas[0], nullptr);
  EXPECT_EQ(pro->tutorialDatas[0], nullptr);
  EXPECT_EQ(pro->stationDatas[1]->index(), 1);
  EXPECT_EQ(pro->stationDatas[20]->index(), 20);
  EXPECT_EQ(pro->itemDatas[400]->index(), 400);
  EXPECT_FALSE(pro->tsuuchiDatas[22]->tsuuchi().empty());
  EXPECT_FALSE(pro->tutorialDatas[50]->tutotialText().empty());
  // Station 1's square is the start cell: a numbered straight.
  const MapData& start = pro->mapDatas[95][7];
  EXPECT_EQ(start.masType(), 1);
  EXPECT_GT(start.railIndex(), 0);
}

TEST(ProLoad, FixedCellsAndObstaclePrices) {
  engine::World world;
  world.module<engine::AssetManager>();
  Pro* pro = Pro::Instance();
  EXPECT_EQ(Pro::getStationPlaceXY(1), (PlaceXY{7, 95}));
  EXPECT_EQ(Pro::getStationPlaceXY(20), (PlaceXY{279, 17}));
  // Numbers on either side of 1 to 20 give (0,0) instead of reading past the station list.
  EXPECT_EQ(Pro::getStationPlaceXY(0), (PlaceXY{0, 0}));
  EXPECT_EQ(Pro::getStationPlaceXY(21), (PlaceXY{0, 0}));
  // Obstacles have the item numbers 201 to 206; 200 and 207 are the nearest numbers outside and
  // give null, and a price of 0.
  EXPECT_EQ(pro->getOjamaMapData(200), nullptr);
  EXPECT_EQ(pro->getOjamaMapData(207), nullptr);
  ASSERT_NE(pro->getOjamaMapData(203), nullptr);
  EXPECT_EQ(pro->getOjamaMapData(203)->itemNo(), 203);
  // Compares addresses: the result is the cell inside the grid itself, not a copy of it.
  EXPECT_EQ(pro->getOjamaMapData(203), &pro->mapDatas[127][165]);
  EXPECT_EQ(pro->getOjamaKaihouPrice(207), 0);
  EXPECT_EQ(pro->getOjamaKaihouPrice(200), 0);
  // Each obstacle takes its price from one station, four times the first entry of that station's
  // price table. Obstacle 201 goes with station 4, 202 with station 7.
  const int stations[] = {4, 7, 10, 13, 16, 18};
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(pro->getOjamaKaihouPrice(201 + k), 4 * pro->stationDatas[stations[k]]->lvupPrice()[0])
        << 201 + k;
  // The obstacle descriptions hold the station counts the station list shows.
  const int counts[] = {3, 6, 9, 12, 15, 17};
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(pro->itemDatas[201 + k]->setsumei(), std::to_string(counts[k]));
}

TEST(ProLoad, SpriteAtlasesAndItemIcons) {
  engine::World world;
  world.module<engine::AssetManager>();
  Pro* pro = Pro::Instance();
  EXPECT_EQ(Pro::spriteAtlasResources_high(), nullptr);
  EXPECT_EQ(pro->getItemSprite(51), nullptr);  // not loaded yet
  pro->spriteAtlasLoad();
  engine::SpriteAtlas* high = Pro::spriteAtlasResources_high();
  ASSERT_NE(high, nullptr);
  // The second call must keep the same atlas object, or pointers already fetched from it would no
  // longer match.
  pro->spriteAtlasLoad();
  EXPECT_EQ(Pro::spriteAtlasResources_high(), high);  // loaded once
  const struct {
    int item;
    const char* sprite;
  } icons[] = {{51, "アイテムポップ用アイコン_コイン"},
               {52, "アイテムポップ用アイコン_ハート"},
               {53, "アイテムポップ用アイコン_ねじ"},
               {54, "アイテムポップ用アイコン_火薬"},
               {261, "チケット1_a"},
               {266, "チケット6_a"},
               {267, "アイテムポップ用アイコン_火薬チケット"}};
  for (const auto& icon : icons) {
    const engine::Sprite* s = pro->getItemSprite(icon.item);
    ASSERT_NE(s, nullptr) << icon.item;
    EXPECT_EQ(s->name, icon.sprite);
    EXPECT_GT(s->width, 32);
  }
  // 50, 55, 260 and 268 lie just outside the numbers that have an icon, so a range that is one too
  // wide shows up here.
  for (int item : {0, 50, 55, 101, 260, 268, 351})
    EXPECT_EQ(pro->getItemSprite(item), nullptr) << item;
  // No two icons share their pixels.
  for (int a = 0; a < 7; ++a)
    for (int b = a + 1; b < 7; ++b)
      EXPECT_NE(pro->getItemSprite(icons[a].item)->pixels()->pixels(),
                pro->getItemSprite(icons[b].item)->pixels()->pixels());

  // The footer atlas has a load of its own, so it is still null after spriteAtlasLoad().
  EXPECT_EQ(Pro::spriteAtlasResources_mainFooter(), nullptr);
  pro->spriteAtlasLoadTitleScene();
  engine::SpriteAtlas* footer = Pro::spriteAtlasResources_mainFooter();
  ASSERT_NE(footer, nullptr);
  for (const char* name :
       {"画質設定_高いボタンa", "画質設定_高いボタンb", "画質設定_中くらいボタンa",
        "画質設定_中くらいボタンb", "画質設定_低いボタンa", "画質設定_低いボタンb", "シェア_5"})
    EXPECT_NE(footer->find(name), nullptr) << name;
}

// A packaging fault refuses the start: the message names asset, row and column; the game is asked
// to quit and meanwhile every list and the grid can be read without going out of range.
TEST(ProLoad, MalformedTablesRefuseTheStart) {
  struct Case {
    const char* asset;
    // Takes the packaged text of the asset and returns the text with one fault in it.
    std::function<std::string(const std::string&)> edit;
    const char* message;
  };
  // The rows cover a missing field or row, text that is not a number, a record number that differs
  // from its row, and values out of range. 1e999 does not fit a double at all, while 1e200 does
  // and fails only the limit on amounts. The edit that drops the last map row searches from size -
  // 2 to step over the final newline, and so keeps everything up to the end of row 199.
  const Case cases[] = {
      {"stationData", [](const std::string& t) { return setField(t, 5, 100, "", true); },
       "\"stationData\" row 5 column 100"},
      {"stationData", [](const std::string& t) { return setField(t, 3, 104, "abc"); },
       "\"stationData\" row 3 column 104"},
      {"stationData", [](const std::string& t) { return setField(t, 20, 50, "1e999"); },
       "\"stationData\" row 20 column 50"},
      {"mapData", [](const std::string& t) { return setField(t, 10, 20, "1,2"); },
       "\"mapData\" row 10 column 20"},
      {"mapData", [](const std::string& t) { return setField(t, 200, 299, "", true); },
       "\"mapData\" row 200 column 299"},
      {"mapData", [](const std::string& t) { return t.substr(0, t.rfind('\n', t.size() - 2) + 1); },
       "\"mapData\" row 200"},
      {"itemData", [](const std::string& t) { return setField(t, 203, 2, "九"); },
       "\"itemData\" row 203 column 2"},
      {"itemData", [](const std::string& t) { return setField(t, 7, 0, "8"); },
       "\"itemData\" row 7 column 0"},
      {"mokuhyouData", [](const std::string& t) { return setField(t, 9, 11, "1.5"); },
       "\"mokuhyouData\" row 9 column 11"},
      {"tutorialData", [](const std::string& t) { return setField(t, 50, 1, "", true); },
       "\"tutorialData\" row 50 column 1"},
      {"animalData", [](const std::string&) { return std::string(); }, "\"animalData\" row 1"},
      {"stationData", [](const std::string& t) { return setField(t, 4, 10, "-5"); },
       "\"stationData\" row 4 column 10: an amount outside"},
      {"stationData", [](const std::string& t) { return setField(t, 4, 150, "1e200"); },
       "\"stationData\" row 4 column 150: an amount outside"},
      {"mapData", [](const std::string& t) { return setField(t, 11, 21, "7,0,0,0"); },
       "\"mapData\" row 11 column 21: a part of the cell is outside its range"},
      {"mapData", [](const std::string& t) { return setField(t, 11, 21, "1,3,401,0"); },
       "\"mapData\" row 11 column 21: a part"},
      {"mapData", [](const std::string& t) { return setField(t, 11, 21, "1,0,0,-1"); },
       "\"mapData\" row 11 column 21: a part"},
  };
  for (const Case& c : cases) {
    // Fresh content and a fresh world for each case keep one fault from showing up in the next.
    TempContent content;
    content.write(c.asset, c.edit(content.read(c.asset)));
    // Capture has to be on, and emptied of the previous case, before Pro::Instance() loads the
    // tables and logs the message.
    engine::Log::setCapture(true);
    engine::Log::clearCaptured();
    {
      engine::World world;
      // The roots are set before the first Pro::Instance(); after it the packaged tables would
      // already have been read.
      world.module<engine::AssetManager>().setRoots({content.root()});
      Pro* pro = Pro::Instance();
      EXPECT_NE(pro->loadError().find(c.message), std::string::npos) << pro->loadError();
      EXPECT_TRUE(engine::Log::capturedContains(c.message)) << c.message;
      EXPECT_TRUE(world.quitRequested()) << c.message;
      EXPECT_EQ(world.exitCode(), Pro::kRefusedTablesExitCode);
      ASSERT_EQ(pro->stationDatas.size(), 21u);
      // One faulty table empties them all: stations and goals read 0 even when the fault is in the
      // map.
      EXPECT_EQ(pro->stationDatas[20]->getSpec(1, 1), 0);
      EXPECT_EQ(pro->mokuhyouDatas[9]->getMokuhyou(3), 0);
      ASSERT_EQ(pro->mapDatas.size(), 201u);
      EXPECT_EQ(pro->mapDatas[200][300].railType(), 0);
      // The grid has no rail left, so the count ends at its maximum.
      EXPECT_EQ(pro->getMasCount(10, 10, 7, 95, TrainHoukou::Bottom), Pro::MAS_COUNT_MAX);
    }
    engine::Log::setCapture(false);
  }
}

TEST(ProLoad, ACheckedTableWithoutHeadingsOrExtraFieldsStillLoads) {
  TempContent content;
  // Extra fields and rows past the ones read are allowed; row 0 of a record table is never read.
  std::string tips = content.read("tsuuchiData");
  tips.replace(0, tips.find('\n'), "どんな見出しでも");
  // The tab inside the value adds a third field to row 3. The appended row 23 starts on its own
  // line because setField ends the text with a newline.
  content.write("tsuuchiData", setField(tips, 3, 1, "3つめ\t余分な列") + "23\t余分な行\n");
  engine::World world;
  world.module<engine::AssetManager>().setRoots({content.root()});
  Pro* pro = Pro::Instance();
  EXPECT_EQ(pro->loadError(), "");
  EXPECT_EQ(pro->tsuuchiDatas[3]->tsuuchi(), "3つめ");
  // Still 23 entries, 0 to 22, so the extra row was not taken in.
  EXPECT_EQ(pro->tsuuchiDatas.size(), 23u);
}

}  // namespace
