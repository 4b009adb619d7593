#include "engine/render/Capture.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::Bitmap;
using engine::Capture;
using engine::Color;

// Rows 0..h-1 from the top, each filled with its own red value.
Bitmap rows(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    b.fillRect(0, y, w, 1, Color::rgb255(y, 0, 255 - y));
  return b;
}

int redAt(const Bitmap& b, int x, int y) {
  return static_cast<int>(b.at(x, y).r * 255 + 0.5f);
}

TEST(Capture, BlocksCountRowsUpwardAndStayInside) {
  const Bitmap src = rows(8, 10);
  struct Case {
    engine::PixelBlock block;
    int w, h, topRow;  // the source row (from the top) that the copy's first row comes from
  };
  const Case cases[] = {
      {{0, 0, 8, 3}, 8, 3, 7},    // the bottom three rows
      {{2, 7, 4, 3}, 4, 3, 0},    // the top three
      {{-3, -2, 6, 5}, 3, 3, 7},  // cut at the left and the bottom
      {{6, 8, 10, 10}, 2, 2, 0},  // cut at the right and the top
      {{9, 0, 4, 4}, 0, 0, 0},    // outside: empty
  };
  for (const Case& c : cases) {
    const Bitmap out = Capture::copyBlock(src, c.block);
    EXPECT_EQ(out.width(), c.w) << c.block.x << "," << c.block.y;
    EXPECT_EQ(out.height(), c.h) << c.block.x << "," << c.block.y;
    if (c.h > 0) {
      EXPECT_EQ(redAt(out, 0, 0), c.topRow) << c.block.x << "," << c.block.y;
    }
  }
}

// Reading back one block of the screen gives what the block's copy from the whole screen gives.
TEST(Capture, AScreenBlockIsTheBlockOfTheWholeScreen) {
  engine::World world;
  engine::RenderSystem& render = world.module<engine::RenderSystem>();
  ASSERT_TRUE(render.open("block", 90, 160, true));
  render.setClearColor(Color(0.1f, 0.2f, 0.3f, 1));
  engine::GameObject* canvas = engine::ui::canvas(world, "UILayer", 0);
  engine::ui::image(canvas, "top", Color(1, 0, 0, 1), {0, 300}, {300, 400});
  engine::ui::image(canvas, "left", Color(0, 1, 0, 1), {-200, -100}, {200, 300});
  world.frame(1.0f / 60);
  const Bitmap whole = Capture::screen(world);
  for (const engine::PixelBlock block :
       {engine::PixelBlock{0, 0, 90, 160}, engine::PixelBlock{0, 23, 90, 114}, engine::PixelBlock{10, 5, 30, 40},
        engine::PixelBlock{-5, 150, 40, 40}, engine::PixelBlock{100, 0, 5, 5}}) {
    const Bitmap part = Capture::screen(world, block);
    const Bitmap expected = Capture::copyBlock(whole, block);
    EXPECT_EQ(part.width(), expected.width()) << block.x << "," << block.y;
    EXPECT_EQ(part.height(), expected.height()) << block.x << "," << block.y;
    EXPECT_TRUE(part.pixels() == expected.pixels()) << block.x << "," << block.y;
  }
}

TEST(Capture, ScaledCopiesKeepWhereColoursAre) {
  // Left half red, right half blue, top row green: shrunk and grown, each stays on its side.
  Bitmap src(200, 100, Color(1, 0, 0));
  src.fillRect(100, 0, 100, 100, Color(0, 0, 1));
  src.fillRect(0, 0, 200, 1, Color(0, 1, 0));
  for (auto [w, h] : {std::pair{64, 32}, std::pair{640, 1120}, std::pair{200, 100}}) {
    const Bitmap out = Capture::scaled(src, w, h);
    ASSERT_EQ(out.width(), w);
    ASSERT_EQ(out.height(), h);
    EXPECT_EQ(out.at(w / 4, h / 2), Color(1, 0, 0)) << w;
    EXPECT_EQ(out.at(w * 3 / 4, h / 2), Color(0, 0, 1)) << w;
    if (h >= src.height()) {
      EXPECT_GT(out.at(w / 4, 0).g, 0.3f) << w;
    }
    EXPECT_EQ(out.at(w / 4, h - 1), Color(1, 0, 0)) << w;
  }
  EXPECT_EQ(Capture::scaled(src, 0, 10).width(), 0);
}

}  // namespace
