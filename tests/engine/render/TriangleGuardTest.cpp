#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TriangleList.h"

// A floor triangle with a corner just past the near plane projects far off the screen; it is cut to
// a band around the screen and still covers what it should, with no hole of the clear colour (the
// screen's rasteriser used to drop it).
TEST(TriangleList, TrianglesReachingFarOffTheScreenAreStillDrawn) {
  engine::World world;
  world.screen() = {320, 560};
  engine::RenderSystem& render = world.module<engine::RenderSystem>();
  ASSERT_TRUE(render.open("guard", 320, 560, true));
  const engine::Color red(1, 0, 0, 1);
  for (const float far : {1e3f, 1e5f, 1e7f}) {
    SCOPED_TRACE(far);
    engine::TriangleList list;
    list.begin({{1, 1}, 0.3f, {320, 560}});
    // Two triangles that together cover the screen many times over.
    const glm::vec2 a[3] = {{-far, -far}, {far, -far}, {160, far}};
    const glm::vec2 b[3] = {{-far, far}, {far, far}, {160, -far}};
    const engine::Color cols[3] = {red, red, red};
    list.addProjected(a, cols, 1, 0);
    list.addProjected(b, cols, 1, 0);
    render.setClearColor(engine::Color(0, 0, 1, 1));
    render.setWorldDrawer([&](engine::RenderSystem& r) { list.draw(r); });
    render.render();
    const engine::Bitmap shot = render.capture();
    for (int y = 0; y < 560; y += 37)
      for (int x = 0; x < 320; x += 29) {
        const engine::Color c = shot.at(x, y);
        ASSERT_GT(c.r, 0.9f) << x << "," << y;
        ASSERT_LT(c.b, 0.1f) << x << "," << y;
      }
  }
}

// Two triangles sharing an edge, both reaching far off the screen, are cut to the band each on its
// own: the shared edge's cut points come out the same for both, so no pixel of the clear colour
// shows between them along the edge (a dotted crack across a wide floor).
TEST(TriangleList, NeighboursCutToTheBandLeaveNoCrackBetweenThem) {
  engine::World world;
  world.screen() = {320, 560};
  engine::RenderSystem& render = world.module<engine::RenderSystem>();
  ASSERT_TRUE(render.open("guard", 320, 560, true));
  const engine::Color red(1, 0, 0, 1);
  const engine::Color cols[3] = {red, red, red};
  std::uint32_t seed = 12345;
  const auto next = [&seed](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  int cracked = 0;
  for (int n = 0; n < 40; ++n) {
    // A quad far larger than the screen, split along a diagonal that crosses the screen.
    const glm::vec2 p{next(-4000, -700), next(-4000, -700)}, q{next(1000, 4000), next(1200, 4000)};
    const glm::vec2 r{next(1000, 4000), next(-4000, -700)}, s{next(-4000, -700), next(1200, 4000)};
    engine::TriangleList list;
    list.begin({{1, 1}, 0.3f, {320, 560}});
    const glm::vec2 a[3] = {p, r, q};
    const glm::vec2 b[3] = {q, s, p};
    list.addProjected(a, cols, 1, 0);
    list.addProjected(b, cols, 1, 0);
    render.setClearColor(engine::Color(0, 0, 1, 1));
    render.setWorldDrawer([&](engine::RenderSystem& rs) { list.draw(rs); });
    render.render();
    const engine::Bitmap shot = render.capture();
    bool hole = false;
    for (int y = 0; y < 560 && !hole; ++y)
      for (int x = 0; x < 320 && !hole; ++x)
        hole = shot.at(x, y).b > 0.5f;
    cracked += hole;
  }
  EXPECT_EQ(cracked, 0) << "quads with a crack along their diagonal";
}
