/*
 * Checks the triangles that a HoleOverlay produces by asking, for chosen points, whether some
 * triangle contains them. The hole object supplies position and scale, the outline supplies the
 * shape, and the points are in the canvas's coordinates.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

bool inTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 w) { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
  // Each value's sign tells on which side of an edge p lies. Mixed signs mean outside, so either
  // winding works and a point on an edge counts as inside.
  const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

bool covered(const std::vector<glm::vec2>& tris, glm::vec2 p) {
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
    if (inTriangle(p, tris[i], tris[i + 1], tris[i + 2])) return true;
  return false;
}

}  // namespace

// The iris's overlay covers what lies outside its hole, whatever the hole's shape and scale; at
// scale 0 it covers everything.
TEST(HoleOverlay, CoversOutsideTheHoleOnly) {
  World world;
  GameObject* root = ui::canvas(world, "c", 0);
  auto* overlay = root->addComponent<HoleOverlay>();
  GameObject* hole = ui::node(root, "hole", {100, 0});
  overlay->hole = Ref<GameObject>(hole);
  // A five-pointed star: star-shaped about its centre but not convex.
  for (int i = 0; i < 10; ++i) {
    const float a = 3.14159265f * 2 * static_cast<float>(i) / 10;
    const float r = i % 2 == 0 ? 100.0f : 40.0f;
    overlay->outline.push_back({r * std::cos(a), r * std::sin(a)});
  }
  struct Case {
    float scale;
    glm::vec2 point;
    bool cover;
  };
  // Straight above the centre the star's edge is about 54 units away at scale 1 and 109 at scale
  // 2, so the point 60 above is covered first and then open.
  for (const Case& c : {Case{1, {100, 0}, false}, Case{1, {180, 0}, false}, Case{1, {100, 60}, true},
                        Case{1, {-500, 700}, true}, Case{2, {100, 60}, false}, Case{2, {900, -900}, true},
                        Case{0, {100, 0.5f}, true}, Case{0, {-300, 500}, true}}) {
    hole->transform().setLocalScale(c.scale);
    EXPECT_EQ(covered(overlay->coverTriangles(3000), c.point), c.cover)
        << "scale " << c.scale << " at " << c.point.x << ", " << c.point.y;
  }
  overlay->hole = {};
  EXPECT_TRUE(overlay->coverTriangles(3000).empty());
}
