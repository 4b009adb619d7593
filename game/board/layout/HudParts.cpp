/*
 * Wraps the interface factory calls so that the board's texts, plates, frames and buttons share
 * colours, atlas pictures and tap behaviour. The picture builders get their art through sprite,
 * which has the atlas loaded before it looks a name up. Decorative parts are closed to taps, so
 * that a tap reaches the button or cover behind them. The layout helpers work through anchors,
 * pivot and size delta, which have to be read together.
 */
#include "board/layout/HudParts.h"

#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenCover.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace ui = engine::ui;
using engine::Color;

const Color HudParts::kBar = Color::rgb255(14, 58, 96);
const Color HudParts::kInk = Color::rgb255(250, 250, 246);
const Color HudParts::kPaper = Color::rgb255(250, 246, 232);
const Color HudParts::kDarkInk = Color::rgb255(40, 60, 90);
const Color HudParts::kButton = Color::rgb255(255, 170, 50);
const Color HudParts::kCancel = Color::rgb255(70, 130, 200);
// Same value as kBar, so a strip in this colour continues a bar without a visible seam.
const Color HudParts::kBarEdge = Color::rgb255(14, 58, 96);

engine::Text* HudParts::label(engine::GameObject* parent, const std::string& name, const std::string& text,
                              float size, glm::vec2 pos, glm::vec2 box, Color color, engine::TextAnchor align,
                              bool outline) {
  engine::Text* t = ui::text(parent, name, text, size, color, pos, box, align);
  t->setRaycastTarget(false);
  if (outline) t->setOutline(Color::rgb255(10, 30, 50), 2);
  return t;
}

engine::Image* HudParts::plate(engine::GameObject* parent, const std::string& name, Color color,
                               glm::vec2 pos, glm::vec2 size) {
  engine::Image* img = ui::image(parent, name, color, pos, size);
  img->setRaycastTarget(false);
  return img;
}

const engine::Sprite* HudParts::sprite(const std::string& name) {
  // Must run before the atlas is fetched; if there is still no atlas, the result is nullptr, as
  // for an unknown name.
  Pro::Instance()->spriteAtlasLoad();
  const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  return atlas ? atlas->find(name) : nullptr;
}

engine::Image* HudParts::panel(engine::GameObject* parent, const std::string& name, Color color, glm::vec2 pos,
                               glm::vec2 size) {
  engine::Image* img = plate(parent, name, color, pos, size);
  img->setSprite(sprite("共通_プレート"));
  return img;
}

engine::Image* HudParts::frame(engine::GameObject* parent, const std::string& name, glm::vec2 pos,
                               glm::vec2 size) {
  // White leaves the picture's own colours unchanged. Unlike plate, this does not turn taps off.
  engine::Image* img = ui::image(parent, name, Color(1, 1, 1), pos, size, sprite("共通_ポップ枠"));
  return img;
}

engine::Image* HudParts::edgeStrip(engine::GameObject* bar, Color color, bool up) {
  constexpr float kReach = 1000;
  engine::Image* strip = plate(bar, up ? "edgeUp" : "edgeDown", color, {0, 0}, {0, kReach});
  engine::RectTransform* r = strip->gameObject().rectTransform();
  // Stretched across the bar, hanging from its top edge upwards or its bottom edge downwards.
  r->setAnchors({0, up ? 1.0f : 0.0f}, {1, up ? 1.0f : 0.0f});
  r->setPivot({0.5f, up ? 0.0f : 1.0f});
  r->setAnchoredPosition({0, 0});
  // The side anchors lie on the bar's two sides, so a width delta of 0 means exactly the bar's
  // width. Top and bottom anchors coincide, so the height is kReach itself.
  r->setSizeDelta({0, kReach});
  return strip;
}

engine::Image* HudParts::button(engine::GameObject* parent, const std::string& name,
                                const std::string& caption, Color color, glm::vec2 pos, glm::vec2 size,
                                float fontSize) {
  engine::Button* b = ui::button(parent, name, color, pos, size, sprite("共通_ボタン"));
  if (!caption.empty())
    label(&b->gameObject(), "label", caption, fontSize, {0, 0}, size, kInk, engine::TextAnchor::MiddleCenter,
          true);
  // The image sits on the same object as the Button, so a caller can reach both from it.
  return b->gameObject().getComponent<engine::Image>();
}

engine::GameObject* HudParts::stageGroup(engine::GameObject* parent, const std::string& name) {
  return ui::node(parent, name, {0, 0}, {640, 1120});
}

void HudParts::pivotAt(engine::GameObject& element, glm::vec2 pivot) {
  engine::RectTransform* r = element.rectTransform();
  if (!r) return;
  // Shifts the position by the pivot's move in units of the size. For a 200 by 100 element, going
  // from (0.5, 0.5) to (0.5, 0) moves it by (0, -50), and the rectangle stays put. Scale and
  // rotation are not counted, so this holds for an element not yet turned or scaled.
  const glm::vec2 at = r->anchoredPosition() + (pivot - r->pivot()) * r->size();
  r->setPivot(pivot);
  r->setAnchoredPosition(at);
}

void HudParts::completionStage(engine::GameObject* root, const engine::Sprite* stage) {
  engine::Image* back = ui::image(root, "bgBack", engine::Color::rgb255(42, 22, 64), {0, 0}, {0, 0});
  back->gameObject().rectTransform()->stretch();
  back->gameObject().addComponent<engine::ScreenCover>();
  back->setRaycastTarget(true);
  engine::Image* floor = ui::image(root, "bgFloor", engine::Color::rgb255(122, 74, 36), {0, 0}, {0, -560});
  engine::RectTransform* f = floor->gameObject().rectTransform();
  f->setAnchors({0, 0}, {1, 0.5f});
  f->setPivot({0.5f, 0});
  // The floor is half the screen less 560 high, and the picture reaches 560 below the middle, so
  // the two meet. On a screen 1400 high both edges lie at 700 - 560 = 140 from the bottom.
  f->setSizeDelta({0, -560});
  f->setAnchoredPosition({0, 0});
  floor->setRaycastTarget(false);
  engine::Image* bg = ui::image(root, "bg", engine::Color(1, 1, 1), {0, 0}, {0, 1120}, stage);
  engine::RectTransform* r = bg->gameObject().rectTransform();
  r->setAnchors({0, 0.5f}, {1, 0.5f});
  r->setSizeDelta({0, 1120});
  r->setAnchoredPosition({0, 0});
  bg->setRaycastTarget(true);
}
