#include "engine/render/ScreenCover.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Pixel centres lie half a pixel inside the screen's edges: a quad that reaches within a quarter
// pixel of each edge covers every one of them.
constexpr float kEdgeSlack = 0.25f;

// Whether the quad (corners in order around it) holds the point.
bool quadHolds(const std::array<glm::vec2, 4>& q, glm::vec2 p) {
  float sign = 0;
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 a = q[i], b = q[(i + 1) % 4];
    const glm::vec2 edge = b - a;
    const float length = glm::length(edge);
    if (length <= 0) return false;
    // Signed distance of the point from the edge, in pixels.
    const float d = (edge.x * (p.y - a.y) - edge.y * (p.x - a.x)) / length;
    if (sign == 0) sign = d >= 0 ? 1.0f : -1.0f;
    if (d * sign < -kEdgeSlack) return false;
  }
  return true;
}

}  // namespace

// Whether the quad of this object's rectangle holds every corner of the screen.
bool ScreenCover::overScreen(const GameObject& object, bool alignedBounds) const {
  const UiSystem* ui = world().findModule<UiSystem>();
  const RectTransform* rect = object.rectTransform();
  if (!ui || !rect) return false;
  const auto corners = rect->worldCorners();
  std::array<glm::vec2, 4> quad;
  for (int i = 0; i < 4; ++i)
    quad[i] = ui->pixelFromStage({corners[i].x, corners[i].y});
  if (alignedBounds) {
    // A mask clips to its rectangle's screen-aligned bounds.
    glm::vec2 lo = quad[0], hi = quad[0];
    for (const glm::vec2& p : quad) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    quad = {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)};
  }
  const float w = static_cast<float>(world().screen().width), h = static_cast<float>(world().screen().height);
  for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(w, 0), glm::vec2(0, h), glm::vec2(w, h)})
    if (!quadHolds(quad, p)) return false;
  return true;
}

void ScreenCover::onEnable() {
  world().module<ScreenCovers>().add(this);
}

bool ScreenCover::coversScreen(Canvas** canvasOut) const {
  if (!isActiveAndEnabled()) return false;
  const Image* image = gameObject().getComponent<Image>();
  const RectTransform* rect = gameObject().rectTransform();
  if (!image || !rect || !image->enabled() || image->sprite() || (image->filled() && image->fillAmount() < 1))
    return false;
  float alpha = image->color().a * image->tint().a;
  Canvas* canvas = nullptr;
  for (const GameObject* g = &gameObject(); g; g = g->parent()) {
    if (const auto* group = g->getComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha();
    if (g != &gameObject())
      if (const auto* mask = g->getComponent<RectMask>(); mask && mask->enabled() && !overScreen(*g, true)) return false;
    if (auto* c = g->getComponent<Canvas>()) {
      // A canvas inside another is drawn by the outer one too: only a top-level one is sure.
      if (canvas || !c->isActiveAndEnabled()) return false;
      canvas = c;
    }
  }
  // Drawn as a byte of 255: blending then leaves nothing of what lies under it.
  if (!canvas || alpha * 255.0f + 0.5f < 255.0f || !overScreen(gameObject(), false)) return false;
  if (canvasOut) *canvasOut = canvas;
  return true;
}

void ScreenCovers::add(ScreenCover* cover) {
  for (const auto& c : covers_)
    if (c.get() == cover) return;
  covers_.emplace_back(cover);
}

Canvas* ScreenCovers::coveringCanvas() {
  std::erase_if(covers_, [](const Ref<ScreenCover>& c) { return !c; });
  Canvas* top = nullptr;
  for (const auto& c : covers_) {
    Canvas* canvas = nullptr;
    if (!c->coversScreen(&canvas)) continue;
    if (!top || canvas->sortingOrder() > top->sortingOrder() ||
        (canvas->sortingOrder() == top->sortingOrder() && canvas->gameObject().serial() > top->gameObject().serial()))
      top = canvas;
  }
  return top;
}

}  // namespace engine
