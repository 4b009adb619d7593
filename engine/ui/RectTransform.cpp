/*
 * Keeps each UI rectangle's local position in step with its anchors, pivot and anchored position.
 * Sizes are not stored: they are worked out on request, up through the parents. Changes to layout
 * go the other way: a setter stores the value, tells the listeners, then lays out this rectangle
 * and those below it, since their places depend on this one's size and pivot.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

// One list shared by all worlds, built on first use. It holds plain pointers, so a listener has to
// be removed before it is destroyed.
std::vector<UiLayoutListener*>& listeners() {
  static std::vector<UiLayoutListener*> list;
  return list;
}

RectTransform* parentRect(const RectTransform& r) {
  GameObject* p = r.gameObject().parent();
  return p ? p->rectTransform() : nullptr;
}

}  // namespace

void addUiLayoutListener(UiLayoutListener* listener) { listeners().push_back(listener); }

void removeUiLayoutListener(UiLayoutListener* listener) { std::erase(listeners(), listener); }

void uiLayoutChanged(const GameObject& changed) {
  // A callback must not add or remove listeners, as that would invalidate this loop's iterators.
  for (UiLayoutListener* l : listeners())
    l->layoutChanged(changed);
}

void uiChildrenChanged(const GameObject& parent) {
  for (UiLayoutListener* l : listeners())
    l->childrenChanged(parent);
}

glm::vec2 RectTransform::parentSize() const {
  const RectTransform* p = parentRect(*this);
  return p ? p->size() : glm::vec2(0);
}

glm::vec2 RectTransform::size() const {
  // With anchors 0 and 1, a delta of -20 in a parent 300 wide gives 280; with equal anchors the
  // delta alone is the size.
  return sizeDelta_ + parentSize() * (anchorMax_ - anchorMin_);
}

void RectTransform::setSize(glm::vec2 s) {
  setSizeDelta(s - parentSize() * (anchorMax_ - anchorMin_));
}

Rect RectTransform::rect() const {
  const glm::vec2 s = size();
  // The pivot is the local origin: width 100 with pivot 0.5 runs from -50 to 50.
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

glm::vec2 RectTransform::anchorReference() const {
  const RectTransform* p = parentRect(*this);
  if (!p) return {0, 0};
  const Rect pr = p->rect();
  // Between spread anchors the reference lies at the pivot's share of the way: anchors 0 and 1
  // with pivot 0.25 give 0.25 of the parent's width.
  const glm::vec2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::relayout() {
  const glm::vec2 ref = anchorReference();
  assignLocalPosition({ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z});
  relayoutChildren();
}

void RectTransform::relayoutChildren() {
  // The walk stops at a child without a rectangle; rectangles under it see a parent size of zero.
  for (const auto& child : gameObject().children())
    if (RectTransform* r = child->rectTransform()) r->relayout();
}

void RectTransform::setLocalPosition(const glm::vec3& p) {
  const glm::vec2 ref = anchorReference();
  // Stored as an offset from the anchors, so that a later relayout arrives at this same position.
  anchoredPosition_ = glm::vec2(p.x, p.y) - ref;
  assignLocalPosition(p);
}

// Setting a value a rectangle already has lays nothing out again: the canvases are set to the
// screen every frame, and their trees hold thousands of rectangles when the map is drawn.
void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  uiLayoutChanged(gameObject());
  relayout();
}

void RectTransform::setPivot(glm::vec2 p) {
  if (p == pivot_) return;
  pivot_ = p;
  uiLayoutChanged(gameObject());
  relayout();
}

void RectTransform::setAnchoredPosition(glm::vec2 p) {
  // No early return or relayout of children here: a move changes neither this size nor the
  // children's local positions.
  anchoredPosition_ = p;
  const glm::vec2 ref = anchorReference();
  assignLocalPosition({ref.x + p.x, ref.y + p.y, localPosition_.z});
}

void RectTransform::setSizeDelta(glm::vec2 s) {
  if (s == sizeDelta_) return;
  sizeDelta_ = s;
  uiLayoutChanged(gameObject());
  relayout();
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  sizeDelta_ = {-(left + right), -(bottom + top)};
  // Left 10 and right 30 in a centred parent 200 wide give width 160 and x -10, so the rectangle
  // runs from -90 to 70.
  anchoredPosition_ = {(left - right) * 0.5f, (bottom - top) * 0.5f};
  uiLayoutChanged(gameObject());
  relayout();
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
  const Rect r = rect();
  const glm::mat4 m = localToWorld();
  auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
  return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

void RectTransform::copyFrom(const Transform& other) {
  Transform::copyFrom(other);  // tells of the change
  // Copying from a plain transform leaves the anchors, pivot and size delta as they are.
  if (const auto* r = dynamic_cast<const RectTransform*>(&other)) {
    anchorMin_ = r->anchorMin_;
    anchorMax_ = r->anchorMax_;
    pivot_ = r->pivot_;
    anchoredPosition_ = r->anchoredPosition_;
    sizeDelta_ = r->sizeDelta_;
  }
}

}  // namespace engine
