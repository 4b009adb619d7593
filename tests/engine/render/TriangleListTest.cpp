#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TriangleList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::Color;

/// Triangles drawn straight from a list into a headless screen, the same ones every time: slivers,
/// specks, small and large ones, many across the target's edges and the rows a header and a footer
/// hide, some see-through.
struct ScatteredTriangles {
  struct Triangle {
    glm::vec2 pixels[3];
    Color colors[3];
    float depth;
  };
  std::vector<Triangle> triangles;

  ScatteredTriangles(glm::vec2 size, int count) {
    std::uint32_t seed = 2024;
    const auto next = [&seed](float lo, float hi) {
      seed = seed * 1664525u + 1013904223u;
      return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
      // Mostly near an edge of the target or of a band, where a triangle barely colours anything.
      const float edgesY[] = {0, size.y * 0.08f, size.y * 0.5f, size.y * 0.9f, size.y};
      const glm::vec2 at{i % 3 == 0 ? next(-3, 3) + (i % 2) * size.x : next(0, size.x),
                         edgesY[i % 5] + next(-4, 4)};
      const float spans[] = {0.6f, 1.5f, 3, 12, 80};
      const float span = spans[i % 5];
      Triangle t;
      for (glm::vec2& p : t.pixels)
        p = at + glm::vec2(next(-span, span), next(-span, span));
      if (i % 7 == 0) t.pixels[2] = t.pixels[0] + (t.pixels[1] - t.pixels[0]) * next(-2, 3);  // in a line
      if (i % 11 == 0) t.pixels[1] = glm::floor(t.pixels[1]);                                 // a whole pixel
      const Color c(next(0, 1), next(0, 1), next(0, 1), i % 4 == 0 ? 0.5f : 1.0f);
      for (int k = 0; k < 3; ++k)
        t.colors[k] = Color(c.r, c.g * static_cast<float>(k + 1) / 3, c.b, c.a);
      t.depth = next(1, 50);
      triangles.push_back(t);
    }
  }
};

// The triangles that SDL's software renderer would colour no pixel of are left out (corners in a line
// once cut to whole pixels, or wholly beyond the target or in the rows a band hides): the frame is
// the one drawn from every triangle, with or without bands, at full and lowered render scales.
TEST(TriangleList, TrianglesThatColourNothingAreLeftOutWithoutChangingAPixel) {
  struct Case {
    const char* name;
    bool bands;
    float scale;
  };
  const Case cases[] = {
      {"the whole screen", false, 1},
      {"under a header and a footer", true, 1},
      {"a lowered render scale under bands", true, 0.6f},
  };
  for (const Case& c : cases) {
    engine::World world;
    world.screen() = {320, 560};
    engine::RenderSystem& render = world.module<engine::RenderSystem>();
    ASSERT_TRUE(render.open("cuts", 320, 560, true));
    render.setClearColor(Color(0, 0, 0.3f, 1));
    render.setWorldRenderScale(c.scale);
    if (c.bands) {
      engine::GameObject* hud = engine::ui::canvas(world, "UILayer", 0);
      for (const float edge : {0.0f, 1.0f}) {
        engine::Image* band = engine::ui::image(hud, "band", Color(0.2f, 0.4f, 0.6f), {0, 0}, {700, 90});
        engine::RectTransform* r = band->gameObject().rectTransform();
        r->setAnchorMin({0.5f, edge});
        r->setAnchorMax({0.5f, edge});
        r->setPivot({0.5f, edge});
      }
    }
    const glm::vec2 size(render.worldViewSize());
    const ScatteredTriangles scattered(size, 3000);
    bool cut = false;
    std::size_t kept = 0;
    engine::TriangleList list;
    render.setWorldDrawer([&](engine::RenderSystem& r) {
      list.begin({{1, 1}, 0.3f, size, cut ? glm::vec2(r.worldRowsShown()) : glm::vec2(0), cut});
      for (const ScatteredTriangles::Triangle& t : scattered.triangles)
        list.addProjected(t.pixels, t.colors, t.depth, 0);
      kept = list.size();
      list.draw(r);
    });
    cut = false;
    render.setHiddenRowsLeftOut(false);
    world.frame(1.0f / 60);
    render.render();
    const engine::Bitmap whole = render.capture();
    const std::size_t all = kept;
    cut = true;
    render.setHiddenRowsLeftOut(true);
    render.render();
    const engine::Bitmap leftOut = render.capture();
    EXPECT_LT(kept, all * 9 / 10) << c.name;  // the cut does leave triangles out
    EXPECT_TRUE(whole.pixels() == leftOut.pixels()) << c.name;
  }
}

}  // namespace
