#include "board/layout/HudParts.h"

#include "engine/core/GameObject.h"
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

engine::Image* HudParts::button(engine::GameObject* parent, const std::string& name,
                                const std::string& caption, Color color, glm::vec2 pos, glm::vec2 size,
                                float fontSize) {
  engine::Button* b = ui::button(parent, name, color, pos, size);
  if (!caption.empty())
    label(&b->gameObject(), "label", caption, fontSize, {0, 0}, size, kInk, engine::TextAnchor::MiddleCenter,
          true);
  return b->gameObject().getComponent<engine::Image>();
}

engine::GameObject* HudParts::stageGroup(engine::GameObject* parent, const std::string& name) {
  return ui::node(parent, name, {0, 0}, {640, 1120});
}
