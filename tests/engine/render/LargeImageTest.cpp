#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

// A textured image far larger than the screen keeps its texture everywhere (the software
// rasteriser used to lose the coordinates of such big triangles and read out of bounds).
TEST(RenderSystem, LargeTexturedImagesDrawTheirPictureEverywhere) {
  engine::World world;
  world.screen() = {1080, 2340};
  engine::RenderSystem& render = world.module<engine::RenderSystem>();
  ASSERT_TRUE(render.open("large", 1080, 2340, true));
  render.setClearColor(engine::Color(0, 0, 0, 1));
  // Top half red, bottom half green.
  auto bmp = std::make_shared<engine::Bitmap>(8, 8, engine::Color(1, 0, 0, 1));
  bmp->fillRect(0, 4, 8, 4, engine::Color(0, 1, 0, 1));
  engine::SpriteAtlas atlas("test");
  const engine::Sprite* sprite = atlas.add("halves", bmp);
  engine::GameObject* canvas = engine::ui::canvas(world, "UILayer", 0);
  engine::ui::image(canvas, "big", engine::Color(), {0, 0}, {1400, 2400}, sprite);
  world.frame(1.0f / 60);
  render.render();
  const engine::Bitmap shot = render.capture();
  for (const auto& [x, y, green] :
       {std::tuple{20, 20, false}, std::tuple{1060, 20, false}, std::tuple{1060, 1000, false},
        std::tuple{20, 2320, true}, std::tuple{1060, 2320, true}, std::tuple{540, 1300, true}}) {
    const engine::Color c = shot.at(x, y);
    EXPECT_NEAR(c.r, green ? 0 : 1, 0.02f) << x << "," << y;
    EXPECT_NEAR(c.g, green ? 1 : 0, 0.02f) << x << "," << y;
  }
}

// An image over a texture some thousands of texels tall (the sprites of a large screen) draws each
// band where it belongs: the software rasteriser's texel sums used to overflow on such textures and
// read far outside them, which crashed the share card's capture.
TEST(RenderSystem, ImagesOverTallTexturesDrawEveryBandInPlace) {
  engine::World world;
  world.screen() = {1536, 2048};
  engine::RenderSystem& render = world.module<engine::RenderSystem>();
  ASSERT_TRUE(render.open("tall", 1536, 2048, true));
  render.setClearColor(engine::Color(0, 0, 0, 1));
  // Four bands, top to bottom: red, green, blue, white.
  const engine::Color bands[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
  auto bmp = std::make_shared<engine::Bitmap>(64, 3200, bands[0]);
  for (int b = 1; b < 4; ++b) bmp->fillRect(0, b * 800, 64, 800, bands[b]);
  engine::SpriteAtlas atlas("test");
  const engine::Sprite* sprite = atlas.add("bands", bmp);
  engine::GameObject* canvas = engine::ui::canvas(world, "UILayer", 0);
  // Slightly turned, so no part of it is a plain upright copy.
  engine::Image* image = engine::ui::image(canvas, "bands", engine::Color(), {0, 0}, {600, 1100}, sprite);
  image->gameObject().transform().setLocalEulerAngles({0, 0, 3});
  world.frame(1.0f / 60);
  render.render();
  const engine::Bitmap shot = render.capture();
  // Band centres down the screen's middle (the image fills about the screen's height).
  for (int b = 0; b < 4; ++b) {
    const int y = 1024 + static_cast<int>((b - 1.5f) * 0.25f * 2011);
    const engine::Color c = shot.at(768, y);
    EXPECT_NEAR(c.r, bands[b].r, 0.05f) << "band " << b << " at row " << y;
    EXPECT_NEAR(c.g, bands[b].g, 0.05f) << "band " << b << " at row " << y;
    EXPECT_NEAR(c.b, bands[b].b, 0.05f) << "band " << b << " at row " << y;
  }
}

// An upright image over a tall texture, cut along the grid, covers the screen without a gap
// between its cells: no row or column of the clear colour shows through it.
TEST(RenderSystem, ACutUprightImageLeavesNoSeamsBetweenItsCells) {
  engine::World world;
  world.screen() = {1080, 2340};
  engine::RenderSystem& render = world.module<engine::RenderSystem>();
  ASSERT_TRUE(render.open("seams", 1080, 2340, true));
  render.setClearColor(engine::Color(0, 0, 0, 1));
  auto bmp = std::make_shared<engine::Bitmap>(64, 3200, engine::Color(1, 1, 1, 1));
  engine::SpriteAtlas atlas("test");
  const engine::Sprite* sprite = atlas.add("tall", bmp);
  engine::GameObject* canvas = engine::ui::canvas(world, "UILayer", 0);
  engine::ui::image(canvas, "cover", engine::Color(), {0, 0}, {700, 1500}, sprite);
  world.frame(1.0f / 60);
  render.render();
  const engine::Bitmap shot = render.capture();
  int dark = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.at(x, y).r < 0.9f && dark++ == 0) {
        firstX = x;
        firstY = y;
      }
  EXPECT_EQ(dark, 0) << "first at " << firstX << "," << firstY;
}
