#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/RowCover.h"

namespace {

using engine::RowCover;

constexpr int W = 100, H = 60;

/// The covered rows of a 100 x 60 target as a string, '#' for a covered row.
std::string coveredRows(const std::function<void(RowCover&)>& add, int top = 0, int bottom = H) {
  RowCover cover;
  cover.begin(W, top, bottom);
  add(cover);
  cover.finish();
  std::string rows;
  for (int y = 0; y < H; ++y)
    rows += cover.covered(y) ? '#' : '.';
  return rows;
}

/// Rows [from, to) as '#', the others '.'.
std::string rowsFrom(int from, int to) {
  std::string rows(H, '.');
  for (int y = from; y < to; ++y)
    rows[static_cast<std::size_t>(y)] = '#';
  return rows;
}

void rect(RowCover& c, float x0, float y0, float x1, float y1) {
  c.add({x0, y0}, {x1, y0}, {x1, y1});
  c.add({x0, y0}, {x1, y1}, {x0, y1});
}

TEST(RowCover, RowsWhoseEveryPixelCentreLiesInsideTheTriangles) {
  struct Case {
    const char* name;
    std::function<void(RowCover&)> add;
    std::string rows;
  };
  const Case cases[] = {
      {"nothing", [](RowCover&) {}, rowsFrom(0, 0)},
      {"a rectangle across", [](RowCover& c) { rect(c, -5, 10, W + 5, 20); }, rowsFrom(10, 20)},
      {"exactly the target's width", [](RowCover& c) { rect(c, 0, 10, W, 20); }, rowsFrom(10, 20)},
      // The first pixel's centre lies outside.
      {"short of the left edge", [](RowCover& c) { rect(c, 0.6f, 10, W, 20); }, rowsFrom(0, 0)},
      {"short of the right edge", [](RowCover& c) { rect(c, 0, 10, W - 0.6f, 20); }, rowsFrom(0, 0)},
      // A row's centre a hair inside an edge is not trusted to the rasteriser's rounding.
      {"an edge a hair past a row's centre", [](RowCover& c) { rect(c, -1, 10.49f, W + 1, 20.51f); },
       rowsFrom(11, 20)},
      {"an edge well past a row's centre", [](RowCover& c) { rect(c, -1, 10.4f, W + 1, 20.6f); }, rowsFrom(10, 21)},
      {"two halves side by side", [](RowCover& c) { rect(c, -1, 5, 40, 30), rect(c, 40, 5, W + 1, 30); },
       rowsFrom(5, 30)},
      {"two halves a sliver apart", [](RowCover& c) { rect(c, -1, 5, 40, 30), rect(c, 40.001f, 5, W + 1, 30); },
       rowsFrom(0, 0)},
      {"overlapping halves of different heights",
       [](RowCover& c) { rect(c, -1, 5, 60, 30), rect(c, 40, 10, W + 1, 50); }, rowsFrom(10, 30)},
      // One slanted edge shared by two triangles: every centre lies on one side or the other.
      {"a square cut along a slanted edge",
       [](RowCover& c) {
         c.add({-1, 0}, {W + 1, 0}, {30, H});
         c.add({-1, 0}, {30, H}, {-1, H});
         c.add({W + 1, 0}, {W + 1, H}, {30, H});
       },
       rowsFrom(0, H)},
      // The crack crosses every row but the top one, where it lies past the target's right edge.
      {"the same square with a crack along that edge",
       [](RowCover& c) {
         c.add({-1, 0}, {W + 1, 0}, {30, H});
         c.add({-1, 0}, {30, H}, {-1, H});
         c.add({W + 1, 0}, {W + 1, H}, {31, H});
       },
       rowsFrom(0, 1)},
      // Its sides pass the target's edges at row 32.
      {"a triangle alone", [](RowCover& c) { c.add({-200, 0}, {W + 200, 0}, {50, 40}); }, rowsFrom(0, 32)},
      {"a triangle without area", [](RowCover& c) { c.add({-5, 10}, {W + 5, 10}, {50, 10}); }, rowsFrom(0, 0)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(coveredRows(c.add), c.rows) << c.name;
  // Only the rows looked at.
  EXPECT_EQ(coveredRows([](RowCover& c) { rect(c, -5, 0, W + 5, H); }, 20, 40), rowsFrom(20, 40));
}

// A ground of plates each its own pair of triangles, seen in perspective: the seams between them
// are slanted edges that two triangles walk, each from its own side.
TEST(RowCover, AGroundOfPlatesInPerspectiveCoversTheRowsBelowItsFarEdge) {
  // A plate's corner (i, j) on the ground, projected: the far edge at row 12, rows widening below.
  auto at = [](int i, int j) {
    const float depth = 1.0f + static_cast<float>(j) * 0.5f;
    return glm::vec2(50 + (static_cast<float>(i) - 7.5f) * 40 / depth, 12 + 100 / depth - 100 / 4.5f);
  };
  auto ground = [&](int missing) {
    return [&, missing](RowCover& c) {
      for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 7; ++j) {
          if (i * 7 + j == missing) continue;
          c.add(at(i, j), at(i + 1, j), at(i + 1, j + 1));
          c.add(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    };
  };
  // The far edge lies at row 12 and the near edge past the bottom; the sides are past the target's.
  const float far = at(0, 7).y;
  ASSERT_NEAR(far, 12, 1e-3f);
  ASSERT_LT(at(0, 7).x, 0);
  ASSERT_GT(at(15, 7).x, W);
  ASSERT_GT(at(0, 0).y, H);
  std::string expected = rowsFrom(12, H);
  EXPECT_EQ(coveredRows(ground(-1)), expected);
  // A plate gone opens the rows it spanned, wherever its rows are not covered by the others.
  const std::string holed = coveredRows(ground(7 * 7 + 3));
  const float holeTop = at(7, 4).y, holeBottom = at(7, 3).y;
  for (int y = 0; y < H; ++y) {
    const bool inHole = static_cast<float>(y) + 0.5f > holeTop && static_cast<float>(y) + 0.5f < holeBottom;
    EXPECT_EQ(holed[static_cast<std::size_t>(y)] == '#', expected[static_cast<std::size_t>(y)] == '#' && !inHole)
        << "row " << y;
  }
}

}  // namespace
