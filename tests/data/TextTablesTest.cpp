/*
 * Checks how table text becomes game data: text is split into rows and fields, files are read from
 * the TEXT and CSV folders, fields are looked up by row and column, and single fields are parsed
 * into map cells and numbers. The tests that read files write them under a temporary root and call
 * setRoots before building the loader or the tables.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/MapData.h"
#include "data/TableCheck.h"
#include "data/Tables.h"
#include "data/TextLoader.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "support/RunBinary.h"

namespace {

TEST(TextLoader, SplitsLinesAndFields) {
  struct Case {
    const char* text;
    TextRows rows;
  };
  // A final line break closes the last row instead of starting an empty one, while a blank line in
  // the middle stays as a row with one empty field. The byte order mark's literal ends before the
  // 1 because a hex escape would otherwise swallow that digit.
  const Case cases[] = {
      {"a\tb\nc", {{"a", "b"}, {"c"}}},
      {"a\r\nb\r\n", {{"a"}, {"b"}}},
      {"a\rb\r", {{"a"}, {"b"}}},
      {"a\n\nb", {{"a"}, {""}, {"b"}}},
      {"\t\t\n", {{"", "", ""}}},
      {"", {}},
      {"\xEF\xBB\xBF"
       "1\tx",
       {{"1", "x"}}},
      {"a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextLoader::split(c.text, "\t"), c.rows) << "text: " << c.text;
  EXPECT_EQ(TextLoader::split("1,,2", ","), (TextRows{{"1", "", "2"}}));
}

TEST(TextLoader, ReadsBothFoldersOfTheContent) {
  const std::string root = makeTempDir();
  std::filesystem::create_directories(root + "/TEXT");
  std::filesystem::create_directories(root + "/CSV");
  writeFile(root + "/TEXT/tips.txt", "0\thead\n1\tこんにちは\n");
  writeFile(root + "/CSV/list.txt", "1,2\n");
  // The log's switches are static, so they outlast this test's world and are turned off again at
  // the end.
  engine::Log::setCapture(true);
  engine::Log::setEnabled(true);
  engine::Log::clearCaptured();
  {
    engine::World world;
    auto& assets = world.module<engine::AssetManager>();
    assets.setRoots({root});
    const TextLoader loader(assets);
    EXPECT_EQ(loader.textDic.at("tips")[1][1], "こんにちは");
    EXPECT_EQ(loader.csvDic.at("list"), (TextRows{{"1", "2"}}));
    // Splitting the line "1,2" at "2" leaves "1," before it and an empty field after it.
    EXPECT_EQ(loader.loadCSVData("list", "2"), (TextRows{{"1,", ""}}));
    EXPECT_TRUE(engine::Log::capturedContains("/TEXT/tipsをロード"));
    EXPECT_TRUE(engine::Log::capturedContains("/CVS/listをロード"));
  }
  engine::Log::setEnabled(false);
  engine::Log::setCapture(false);
  std::filesystem::remove_all(root);
}

TEST(Tables, FieldsOrEmptyTextOutsideTheTable) {
  const std::string root = makeTempDir();
  std::filesystem::create_directories(root + "/TEXT");
  writeFile(root + "/TEXT/tsuuchiData.txt", "index\ttsuuchi\n1\tひとつめ\n");
  {
    engine::World world;
    auto& assets = world.module<engine::AssetManager>();
    assets.setRoots({root});
    Tables tables(assets);
    EXPECT_EQ(tables.tsuuchiDataFlg, 0);
    EXPECT_EQ(tables.getTsuuchiData(1, 1), "ひとつめ");
    EXPECT_EQ(tables.tsuuchiDataFlg, 1);
    // Row 1 holds only fields 0 and 1, and the file has two rows, so this column and the next two
    // rows fall outside.
    EXPECT_EQ(tables.getTsuuchiData(1, 2), "");
    EXPECT_EQ(tables.getTsuuchiData(5, 0), "");
    EXPECT_EQ(tables.getTsuuchiData(-1, 0), "");
    EXPECT_EQ(tables.getMapData(0, 0), "");  // no such table
  }
  std::filesystem::remove_all(root);
}

TEST(MapData, CellsFromTheirFields) {
  struct Case {
    const char* text;
    bool ok;
    int railType, masType, itemNo, kaihouLevel;
  };
  // The highest accepted values are 3, 9, 400 and 6, and one more is refused in each field. A cell
  // needs four fields, but "0" and empty text also give an all-zero cell.
  const Case cases[] = {
      {"1,3,51,0", true, 1, 3, 51, 0},
      {"3,0,0,6", true, 3, 0, 0, 6},
      {"0", true, 0, 0, 0, 0},
      {"", true, 0, 0, 0, 0},
      {"3,9,400,6", true, 3, 9, 400, 6},
      {"-1,0,0,0", false, 0, 0, 0, 0},
      {"4,0,0,0", false, 0, 0, 0, 0},
      {"1,10,0,0", false, 0, 0, 0, 0},
      {"1,3,401,0", false, 0, 0, 0, 0},
      {"1,3,51,7", false, 0, 0, 0, 0},
      {"1,3", false, 0, 0, 0, 0},
      {"1,3,51", false, 0, 0, 0, 0},
      {"1,3,51,0,9", false, 0, 0, 0, 0},
      {"1,x,51,0", false, 0, 0, 0, 0},
      {"1,,51,0", false, 0, 0, 0, 0},
      {"1, 3,51,0", false, 0, 0, 0, 0},
      {"99999999999,0,0,0", false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    MapData cell(7, 7, 7, 7);
    // parse returns nullptr when it accepts the text.
    EXPECT_EQ(MapData::parse(c.text, cell) == nullptr, c.ok) << c.text;
    // One bad field zeroes the whole cell: "1,3,401,0" loses its valid 1 and 3 too.
    const MapData built(c.text);
    EXPECT_EQ(built.railType(), c.railType) << c.text;
    EXPECT_EQ(built.masType(), c.masType) << c.text;
    EXPECT_EQ(built.itemNo(), c.itemNo) << c.text;
    EXPECT_EQ(built.kaihouLevel(), c.kaihouLevel) << c.text;
    EXPECT_EQ(built.railIndex(), 0);
    EXPECT_EQ(built.placeX(), nullptr);
  }
}

TEST(TableCheck, Numbers) {
  int32_t w = 0;
  double d = 0;
  EXPECT_TRUE(TableCheck::parseWholeNumber("-42", w));
  EXPECT_EQ(w, -42);
  // 2147483648 is one past the largest int32_t.
  for (const char* bad : {"", "4.5", "12a", " 1", "+1", "2147483648"})
    EXPECT_FALSE(TableCheck::parseWholeNumber(bad, w)) << bad;
  EXPECT_TRUE(TableCheck::parseNumber("1.5e+40", d));
  EXPECT_EQ(d, 1.5e40);
  EXPECT_TRUE(TableCheck::parseNumber("300", d));
  // 1e999 is too large for a double; refusing it along with inf and nan keeps parsed values
  // finite.
  for (const char* bad : {"", "abc", "1,5", "inf", "nan", "1e999", "3 "})
    EXPECT_FALSE(TableCheck::parseNumber(bad, d)) << bad;
}

}  // namespace
