#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A full-screen overlay of one colour with a see-through hole (an iris). The hole is placed,
/// moved and scaled by the transform of the object `hole` (scale 0 covers the whole screen); its
/// shape is `outline`, points in that object's local space, stage units. Any shape serves that is
/// star-shaped about the local origin (every ray from the origin leaves the outline once): a
/// circle, a star, a heart, a keyhole. The hole is scaled and moved, not rotated. The overlay's
/// own rectangle is its hit area, so it blocks the touches behind it while shown.
class HoleOverlay : public Graphic {
  ENGINE_COMPONENT(HoleOverlay)

 public:
  HoleOverlay() : Graphic(Kind::HoleOverlay) {}
  Ref<GameObject> hole;
  std::vector<glm::vec2> outline;

  /// A circular outline of `radius` with `segments` points.
  static std::vector<glm::vec2> circle(float radius, int segments = 64);
  /// Triangles (three points each, stage units) that cover everything outside the hole out to
  /// `reach` from the hole's centre; empty without a hole object or an outline.
  std::vector<glm::vec2> coverTriangles(float reach) const;

  void remapRefs(const CloneMap& map) override { map.remap(hole); }
};

}  // namespace engine
