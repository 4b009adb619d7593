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
