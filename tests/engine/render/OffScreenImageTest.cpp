#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

// Upright pictures beside the screen's edges: one wholly past an edge draws nothing, one that
// reaches a pixel onto the screen draws that pixel (images past the edges are left out early).
TEST(RenderSystem, PicturesAtTheScreensEdgesDrawExactlyTheirPixelsOnIt) {
  struct Case {
    const char* name;
    glm::vec2 lowerLeft;  // pixels from the screen's lower left, y up
    glm::ivec2 probe;     // pixel from the top left
    bool drawn;
  } cases[] = {
      {"past the left edge", {-12, 45}, {0, 50}, false},   {"a pixel onto the left", {-9, 45}, {0, 50}, true},
      {"past the right edge", {101, 45}, {99, 50}, false}, {"a pixel onto the right", {99, 45}, {99, 50}, true},
      {"past the top", {45, 101}, {50, 0}, false},         {"a pixel onto the top", {45, 99}, {50, 0}, true},
      {"past the bottom", {45, -12}, {50, 99}, false},     {"a pixel onto the bottom", {45, -9}, {50, 99}, true},
  };
  for (const Case& c : cases) {
    engine::World world;
    world.screen() = {100, 100};
    engine::RenderSystem& render = world.module<engine::RenderSystem>();
    ASSERT_TRUE(render.open("edges", 100, 100, true));
    render.setClearColor(engine::Color(0, 0, 0, 1));
    world.module<engine::UiSystem>().setStage({100, 100, 100, 100, 1});
    auto bmp = std::make_shared<engine::Bitmap>(4, 4, engine::Color(1, 0, 0, 1));
    engine::SpriteAtlas atlas("test");
    const engine::Sprite* sprite = atlas.add("red", bmp);
    engine::GameObject* canvas = engine::ui::canvas(world, "UILayer", 0);
    // A 10-pixel square; stage units are pixels from the screen's centre.
    engine::ui::image(canvas, "square", engine::Color(), c.lowerLeft + glm::vec2(5 - 50, 5 - 50), {10, 10}, sprite);
    world.frame(1.0f / 60);
    render.render();
    const engine::Color px = render.capture().at(c.probe.x, c.probe.y);
    EXPECT_NEAR(px.r, c.drawn ? 1 : 0, 0.02f) << c.name;
  }
}
