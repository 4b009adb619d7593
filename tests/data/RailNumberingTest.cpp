/*
 * Checks how the rails of a grid are numbered and how the cells of one piece are tied together.
 * Each test draws a grid, calls number() once, which writes into the grid, and then reads the
 * cells back. The numbers start at 1 and the result is the next free number, one more than the
 * last one given. The x and y lists of a piece run in parallel, so equal positions in them name
 * one cell.
 */
#include <gtest/gtest.h>

#include "data/RailNumbering.h"
#include "support/GridArt.h"

namespace {

// A cell outside any numbered piece has a null list, which is read here as an empty one.
std::vector<int32_t> xsOf(const MapGrid& g, int x, int y) {
  return g[y][x].placeX() ? *g[y][x].placeX() : std::vector<int32_t>{};
}
std::vector<int32_t> ysOf(const MapGrid& g, int x, int y) {
  return g[y][x].placeY() ? *g[y][x].placeY() : std::vector<int32_t>{};
}

TEST(RailNumbering, IsolatedStraightGetsNoNumber) {
  MapGrid g = gridArt({".....", "..#..", ".....", ".##..", "....."});
  // Only the pair on row 3 is numbered, 1 and 2, so the result is 3. The lone straight has no rail
  // beside it and keeps 0.
  EXPECT_EQ(RailNumbering::number(g), 3);
  EXPECT_EQ(g[1][2].railIndex(), 0);
  EXPECT_EQ(g[1][2].placeX(), nullptr);
  EXPECT_EQ(g[3][1].railIndex(), 1);
  EXPECT_EQ(g[3][2].railIndex(), 2);
  EXPECT_EQ(xsOf(g, 1, 3), (std::vector<int32_t>{1}));
}

TEST(RailNumbering, CurveIsOneTwoByTwoPiece) {
  MapGrid g = gridArt({
      "......",
      ".#....",
      ".cc...",
      ".cc#..",
      "......",
  });
  EXPECT_EQ(RailNumbering::number(g), 4);
  EXPECT_EQ(g[1][1].railIndex(), 1);
  EXPECT_EQ(g[2][1].railIndex(), 2);
  EXPECT_EQ(g[3][3].railIndex(), 3);
  for (auto [x, y] : {std::pair{1, 2}, {2, 2}, {1, 3}, {2, 3}}) {
    EXPECT_EQ(xsOf(g, x, y), (std::vector<int32_t>{1, 2, 1, 2}));
    EXPECT_EQ(ysOf(g, x, y), (std::vector<int32_t>{2, 2, 3, 3}));
    // Compares pointers, not contents: the four cells refer to the same list.
    EXPECT_EQ(g[y][x].placeX(), g[2][1].placeX());  // one shared list
    // Only the top left cell carries the piece's number; the others keep 0, so a curve uses up a
    // single number.
    if (!(x == 1 && y == 2)) {
      EXPECT_EQ(g[y][x].railIndex(), 0);
    }
  }
}

TEST(RailNumbering, JunctionShapes) {
  MapGrid g = gridArt({
      "........",
      "...#....",
      ".#jjj#..",
      "..jjj...",
      "........",
  });
  EXPECT_EQ(RailNumbering::number(g), 5);
  EXPECT_EQ(g[1][3].railIndex(), 1);
  EXPECT_EQ(g[2][1].railIndex(), 2);
  EXPECT_EQ(g[2][2].railIndex(), 3);
  EXPECT_EQ(g[2][5].railIndex(), 4);
  // Read from the bottom right cell, the list still starts at the piece's top left and runs row by
  // row: three cells of row 2, then three of row 3.
  EXPECT_EQ(xsOf(g, 4, 3), (std::vector<int32_t>{2, 3, 4, 2, 3, 4}));
  EXPECT_EQ(ysOf(g, 4, 3), (std::vector<int32_t>{2, 2, 2, 3, 3, 3}));

  // The same six cells standing upright, 2 wide and 3 high. The straight at its side gets 3 and
  // the one below it 4, because the junction takes its number at its top row.
  MapGrid tall = gridArt({
      "......",
      "..#...",
      "..jj..",
      "..jj#.",
      "..jj..",
      "..#...",
      "......",
  });
  EXPECT_EQ(RailNumbering::number(tall), 5);
  EXPECT_EQ(tall[2][2].railIndex(), 2);
  EXPECT_EQ(xsOf(tall, 3, 4), (std::vector<int32_t>{2, 3, 2, 3, 2, 3}));
  EXPECT_EQ(ysOf(tall, 3, 4), (std::vector<int32_t>{2, 2, 3, 3, 4, 4}));
  EXPECT_EQ(tall[3][4].railIndex(), 3);
  EXPECT_EQ(tall[5][2].railIndex(), 4);
}

TEST(RailNumbering, RowsBeforeColumnsAndBorderNeverNumbered) {
  MapGrid g = gridArt({
      "##.##",
      "#...#",
      "..#..",
      ".##..",
      "#...#",
  });
  // Border cells are skipped; inside, row 2 comes before row 3 whatever the columns.
  EXPECT_EQ(RailNumbering::number(g), 4);
  // Row 2 gives 1 to x 2, then row 3 gives 2 to x 1 and 3 to x 2. The rails on the border are
  // passed over and take no numbers.
  EXPECT_EQ(g[2][2].railIndex(), 1);
  EXPECT_EQ(g[3][1].railIndex(), 2);
  EXPECT_EQ(g[3][2].railIndex(), 3);
  EXPECT_EQ(g[0][0].railIndex(), 0);
  EXPECT_EQ(g[1][0].placeX(), nullptr);
}

TEST(RailNumbering, PiecesAtTheEdgeStayInsideTheGrid) {
  // A junction cell in the last numbered row and column reaches past the grid: its lists hold only
  // the cells inside it and nothing is written outside.
  MapGrid g = gridArt({
      "....",
      "....",
      "..j.",
      "....",
  });
  EXPECT_EQ(RailNumbering::number(g), 2);
  EXPECT_EQ(g[2][2].railIndex(), 1);
  EXPECT_EQ(xsOf(g, 2, 2), (std::vector<int32_t>{2, 3, 2, 3}));
  EXPECT_EQ(ysOf(g, 2, 2), (std::vector<int32_t>{2, 2, 3, 3}));
  // The corner cell is drawn empty and lies on the border, yet it gets the piece's list because
  // the piece covers it.
  EXPECT_EQ(g[3][3].placeX(), g[2][2].placeX());
}

}  // namespace
