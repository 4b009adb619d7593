#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace engine {

/// An axis-aligned rectangle in a transform's local space (x, y at the lower left).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

/// The transform of a UI element: a rectangle placed by anchors in its parent's rectangle.
/// Units are stage units, y up. The local position follows the anchored position (and the other
/// way round), as the anchors and the parent's size say.
class RectTransform : public Transform {
 public:
  explicit RectTransform(GameObject& owner) : Transform(owner) {}

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 anchoredPosition() const { return anchoredPosition_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchors(glm::vec2 min, glm::vec2 max);
  void setAnchorMin(glm::vec2 v) { setAnchors(v, anchorMax_); }
  void setAnchorMax(glm::vec2 v) { setAnchors(anchorMin_, v); }
  void setPivot(glm::vec2 p);
  void setAnchoredPosition(glm::vec2 p);
  void setAnchoredX(float x) { setAnchoredPosition({x, anchoredPosition_.y}); }
  void setAnchoredY(float y) { setAnchoredPosition({anchoredPosition_.x, y}); }
  void setSizeDelta(glm::vec2 s);
  /// Size as shown (size delta plus the anchors' share of the parent).
  glm::vec2 size() const;
  void setSize(glm::vec2 s);
  void setWidth(float w) { setSize({w, size().y}); }
  void setHeight(float h) { setSize({size().x, h}); }
  /// Stretches to fill the parent with the given margins.
  void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  /// The rectangle in local space, placed by the pivot.
  Rect rect() const;
  /// World corners: lower left, upper left, upper right, lower right.
  std::array<glm::vec3, 4> worldCorners() const;

  void setLocalPosition(const glm::vec3& p) override;
  void copyFrom(const Transform& other) override;
  /// Recomputes the local position from the anchored position, here and below.
  void relayout();

 private:
  glm::vec2 anchorReference() const;
  glm::vec2 parentSize() const;
  void relayoutChildren();

  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 anchoredPosition_{0, 0};
  glm::vec2 sizeDelta_{100, 100};
};

}  // namespace engine
