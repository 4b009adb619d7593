/*
 * Fits a reference-size stage to the screen, lays the canvases out on it, lists their graphics for
 * drawing and finds which of them a pixel hits. One recursive walk, collect, serves drawing and
 * hit tests alike: it gathers graphics in drawing order, and raycast reads that list from its end
 * so that the frontmost comes first. The layout runs before the pointer is handled at frame start,
 * and again late in the frame before the hit index catches up.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem::UiSystem(World& world) : world_(world), hitIndex_(world) {
  stage_ = fit(world.screen().width, world.screen().height);
}

StageMetrics UiSystem::fit(int pixelWidth, int pixelHeight, float refW, float refH) {
  StageMetrics m;
  m.referenceWidth = refW;
  m.referenceHeight = refH;
  const float w = static_cast<float>(std::max(1, pixelWidth));
  const float h = static_cast<float>(std::max(1, pixelHeight));
  const float a = h / w;
  // A screen at least as tall in proportion as the reference is fitted by width and gains height;
  // a wider one is fitted by height. 1280 x 2560 against 640 x 1120 gives a = 2 over 1.75, so
  // scale is 2 and the display 640 x 1280.
  if (a >= refH / refW) {
    m.scale = w / refW;
    m.displayWidth = refW;
    m.displayHeight = h / m.scale;
  } else {
    m.scale = h / refH;
    m.displayHeight = refH;
    m.displayWidth = w / m.scale;
  }
  return m;
}

glm::vec2 UiSystem::stageFromPixel(glm::vec2 p) const {
  return {p.x / stage_.scale - stage_.displayWidth * 0.5f, p.y / stage_.scale - stage_.displayHeight * 0.5f};
}

// Not the inverse of stageFromPixel: y is flipped at the end, so a result must be turned bottom-up
// again before it goes into a hit test.
glm::vec2 UiSystem::pixelFromStage(glm::vec2 s) const {
  const float x = (s.x + stage_.displayWidth * 0.5f) * stage_.scale;
  const float yUp = (s.y + stage_.displayHeight * 0.5f) * stage_.scale;
  return {x, static_cast<float>(world_.screen().height) - yUp};
}

void UiSystem::addCanvas(Canvas* canvas) {
  for (const auto& c : known_)
    if (c.get() == canvas) return;
  known_.emplace_back(canvas);
}

std::vector<Canvas*> UiSystem::canvases() const {
  std::erase_if(known_, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> list;
  for (const auto& c : known_)
    if (c->isActiveAndEnabled()) list.push_back(c.get());
  // Serials break ties, so canvases of equal order sort the same way whatever order they were
  // enabled in.
  std::stable_sort(list.begin(), list.end(), [](Canvas* a, Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->gameObject().serial() < b->gameObject().serial();
  });
  return list;
}

namespace {

// Screen-aligned bounds of a rectangle's world corners, in stage units.
Rect boundsOf(const RectTransform& r) {
  const auto c = r.worldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// State and blocks go by value, so what a group or mask changes here reaches its descendants but
// not its siblings. Nested groups of alpha 0.5 give 0.25, and once one group stops blocking, a
// group below it cannot turn blocking back on.
void UiSystem::collect(GameObject& g, UiDrawItem state, bool blocks, std::vector<UiDrawItem>& out,
                       bool forHits, const glm::vec2* point) const {
  if (!g.activeSelf()) return;
  if (auto* group = g.getComponent<CanvasGroup>(); group && group->enabled()) {
    state.alpha *= group->alpha();
    blocks = blocks && group->blocksRaycasts();
  }
  if (!forHits || blocks) {
    for (Graphic* gr : g.getComponents<Graphic>())
      if (gr->enabled()) out.push_back({gr, state.alpha, state.clipped, state.clip});
  }
  if (auto* mask = g.getComponent<RectMask>(); mask && mask->enabled() && g.rectTransform()) {
    // Set after the object's own graphics are listed, so a mask clips its descendants and not
    // itself. A turned mask clips by the upright box around its corners, which can reach beyond
    // the mask.
    const Rect own = boundsOf(*g.rectTransform());
    state.clip = state.clipped ? intersect(state.clip, own) : own;
    state.clipped = true;
  }
  // The picked indices keep the children's order, which raycast needs to tell front from back.
  // Drawing passes no point and so visits every child.
  if (std::vector<std::size_t> picked; point && hitIndex_.candidates(g, *point, picked)) {
    for (const std::size_t i : picked)
      collect(*g.children()[i], state, blocks, out, forHits, point);
    return;
  }
  for (const auto& child : g.children())
    collect(*child, state, blocks, out, forHits, point);
}

std::vector<UiDrawItem> UiSystem::drawList(Canvas& canvas) const {
  std::vector<UiDrawItem> out;
  drawList(canvas, out);
  return out;
}

void UiSystem::drawList(Canvas& canvas, std::vector<UiDrawItem>& out) const {
  out.clear();
  collect(canvas.gameObject(), UiDrawItem{}, true, out, false);
}

bool UiSystem::containsStagePoint(const GameObject& object, glm::vec2 stage) {
  const RectTransform* r = object.rectTransform();
  if (!r) return false;
  const glm::vec3 local = r->inverseTransformPoint(glm::vec3(stage, 0));
  return r->rect().contains({local.x, local.y});
}

std::vector<UiHit> UiSystem::raycastAll(glm::vec2 pixel) const { return raycast(pixel, true); }

std::vector<UiHit> UiSystem::raycastAllWalked(glm::vec2 pixel) const { return raycast(pixel, false); }

std::vector<UiHit> UiSystem::raycast(glm::vec2 pixel, bool indexed) const {
  const glm::vec2 stage = stageFromPixel(pixel);
  std::vector<UiHit> hits;
  const auto list = canvases();
  std::vector<UiDrawItem> graphics;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    graphics.clear();
    collect((*it)->gameObject(), UiDrawItem{}, true, graphics, true, indexed ? &stage : nullptr);
    // Parents are listed before their children, so reading backwards meets the later-drawn graphic
    // first. A hit must lie both in the masks' clip and in the graphic's own rectangle.
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      Graphic* gr = g->graphic;
      if (!gr->raycastTarget()) continue;
      if (g->clipped && !g->clip.contains(stage)) continue;
      if (!containsStagePoint(gr->gameObject(), stage)) continue;
      hits.push_back({&gr->gameObject(), gr, gr->gameObject().layer(), (*it)->sortingOrder()});
    }
  }
  return hits;
}

void UiSystem::setSelected(GameObject* object) {
  // Selecting the same object again returns here, so its button is not switched off and on.
  if (selected_.get() == object) return;
  if (GameObject* old = selected_.get())
    if (auto* b = old->getComponent<Button>()) b->setSelected(false);
  selected_ = Ref<GameObject>(object);
  if (object)
    if (auto* b = object->getComponent<Button>()) b->setSelected(true);
}

void UiSystem::layout() {
  if (!stageFixed_) stage_ = fit(world_.screen().width, world_.screen().height);
  for (Canvas* c : canvases()) {
    RectTransform* r = c->gameObject().rectTransform();
    if (!r) continue;
    r->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->setLocalPosition({0, 0, 0});
    r->setSizeDelta({stage_.displayWidth, stage_.displayHeight});
  }
}

void UiSystem::lateFrame(World&) {
  layout();
  hitIndex_.catchUp();
}

void UiSystem::frameStart(World&) {
  layout();
  handlePointer();
}

void UiSystem::handlePointer() {
  const Input* input = world_.findModule<Input>();
  if (!input) return;
  for (const Touch& t : input->touches()) {
    if (t.fingerId != 0) continue;
    if (t.phase == TouchPhase::Began) {
      Button* target = nullptr;
      const auto hits = raycastAll(t.position);
      // The frontmost hit alone decides: a graphic that leads to no Button hides a button behind
      // it. A press on nothing, or on a button that is not interactable, clears the selection.
      if (!hits.empty()) target = hits.front().object->getComponentInParent<Button>();
      if (target && !target->interactable()) target = nullptr;
      setSelected(target ? &target->gameObject() : nullptr);
      if (target) target->setPressed(true);
      pressed_ = Ref<Button>(target);
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      // Released wherever the touch ends, as no hit test is made here; the Ref gives null if
      // nothing was pressed.
      if (Button* b = pressed_.get()) b->setPressed(false);
      pressed_.reset();
    }
  }
}

}  // namespace engine
