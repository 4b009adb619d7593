#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "RenderedWorld.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

using namespace engine;
using testing_render::RenderedWorld;
using Vertex = RenderSystem::Vertex;

namespace {

// A quad as the canvases send it: bottom-left, top-left, top-right; bottom-left, top-right,
// bottom-right.
void quad(std::vector<Vertex>& out, glm::vec2 bl, glm::vec2 tl, glm::vec2 tr, glm::vec2 br, Color c) {
  for (const glm::vec2 p : {bl, tl, tr, bl, tr, br})
    out.push_back({p.x, p.y, c});
}

// The screen after stripes of colour and then `shape` over them, drawn blended or not.
Bitmap drawn(const std::vector<Vertex>& shape, bool blend) {
  RenderedWorld s;
  EXPECT_TRUE(s.opened);
  std::vector<Vertex> stripes;
  for (int i = 0; i < 8; ++i) {
    const float x0 = 40.0f * i, x1 = x0 + 40;
    quad(stripes, {x0, 560}, {x0, 0}, {x1, 0}, {x1, 560}, Color(0.1f * i, 1 - 0.11f * i, 0.3f + 0.07f * i));
  }
  s.render.setWorldDrawer([&](RenderSystem& r) {
    r.drawTriangles(stripes.data(), static_cast<int>(stripes.size()), nullptr, false);
    r.drawTriangles(shape.data(), static_cast<int>(shape.size()), nullptr, blend);
  });
  s.render.render();
  return s.render.capture();
}

}  // namespace

// An opaque colour is filled in without blending: the software rasteriser then writes the pixels
// straight in, and they must be the very ones it blends in, whatever the shape and where it falls.
TEST(OpaqueFill, UnblendedOpaqueTrianglesCoverTheSamePixelsAsBlended) {
  const Color c(0.85f, 0.4f, 0.12f, 1);
  struct Case {
    const char* name;
    std::function<void(std::vector<Vertex>&)> shape;
  } cases[] = {
      {"upright, at fractions of a pixel",
       [&](std::vector<Vertex>& v) { quad(v, {20.3f, 300.6f}, {20.3f, 100.2f}, {250.7f, 100.2f}, {250.7f, 300.6f}, c); }},
      {"whole screen", [&](std::vector<Vertex>& v) { quad(v, {0, 560}, {0, 0}, {320, 0}, {320, 560}, c); }},
      {"past every edge",
       [&](std::vector<Vertex>& v) { quad(v, {-50.5f, 700.2f}, {-50.5f, -90.1f}, {410.8f, -90.1f}, {410.8f, 700.2f}, c); }},
      {"turned",
       [&](std::vector<Vertex>& v) { quad(v, {60.2f, 260.1f}, {140.4f, 80.7f}, {290.9f, 170.3f}, {210.6f, 349.8f}, c); }},
      {"a sliver under two pixels wide",
       [&](std::vector<Vertex>& v) { quad(v, {100.2f, 500.5f}, {100.2f, 20.5f}, {101.6f, 20.5f}, {101.6f, 500.5f}, c); }},
      {"a grid of cells sharing edges",
       [&](std::vector<Vertex>& v) {
         for (int j = 0; j < 3; ++j)
           for (int i = 0; i < 4; ++i) {
             const float x0 = 10.4f + 73.3f * i, x1 = x0 + 73.3f, y0 = 40.6f + 151.7f * j, y1 = y0 + 151.7f;
             quad(v, {x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}, Color(0.2f * i, 0.3f * j, 0.9f, 1));
           }
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<Vertex> shape;
    k.shape(shape);
    const Bitmap blended = drawn(shape, true), filled = drawn(shape, false);
    EXPECT_EQ(testing_render::differingPixels(blended, filled), 0);
    // The shape was drawn at all: some pixel has its colour.
    bool shows = false;
    for (int y = 0; y < 560 && !shows; ++y)
      for (int x = 0; x < 320 && !shows; ++x)
        shows = std::fabs(filled.at(x, y).b - shape[0].color.b) < 0.01f &&
                std::fabs(filled.at(x, y).r - shape[0].color.r) < 0.01f;
    EXPECT_TRUE(shows);
  }
}

// An image is filled in without blending only where it is wholly opaque: a translucent colour or
// tint, a fading group or a sprite's own alpha still show what is under it.
TEST(OpaqueFill, OnlyWhollyOpaqueImagesHideWhatIsUnder) {
  struct Case {
    const char* name;
    Color color, tint;
    float groupAlpha;
    bool sprite;  // a sprite whose pixels are half transparent
    bool hides;
  } cases[] = {
      {"opaque colour", Color(0.9f, 0.2f, 0.1f, 1), Color(1, 1, 1, 1), 1, false, true},
      {"translucent colour", Color(0.9f, 0.2f, 0.1f, 0.5f), Color(1, 1, 1, 1), 1, false, false},
      {"translucent tint", Color(0.9f, 0.2f, 0.1f, 1), Color(1, 1, 1, 0.5f), 1, false, false},
      {"fading group", Color(0.9f, 0.2f, 0.1f, 1), Color(1, 1, 1, 1), 0.5f, false, false},
      {"a sprite's own alpha", Color(1, 1, 1, 1), Color(1, 1, 1, 1), 1, true, false},
  };
  auto halfClear = std::make_shared<Bitmap>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      halfClear->set(x, y, Color(0.9f, 0.2f, 0.1f, 0.5f));
  SpriteAtlas atlas("test");
  const Sprite* sprite = atlas.add("half", halfClear, {8, 8}, "");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    RenderedWorld s;
    ASSERT_TRUE(s.opened);
    GameObject* canvas = ui::canvas(s.world, "ui", 0);
    ui::image(canvas, "under", Color(0.1f, 0.3f, 0.9f), {0, 0}, {320, 560});
    GameObject* group = ui::node(canvas, "group", {0, 0}, {320, 560});
    group->addComponent<CanvasGroup>()->setAlpha(k.groupAlpha);
    Image* over = ui::image(group, "over", k.color, {0, 0}, {100, 100}, k.sprite ? sprite : nullptr);
    over->setTint(k.tint);
    s.render.render();
    const Color middle = s.render.capture().at(160, 280);
    if (k.hides) {
      EXPECT_NEAR(middle.r, 0.9f, 0.01f);
      EXPECT_NEAR(middle.b, 0.1f, 0.01f);
    } else {
      EXPECT_NEAR(middle.r, 0.5f, 0.02f);
      EXPECT_NEAR(middle.b, 0.5f, 0.02f);
    }
  }
}
