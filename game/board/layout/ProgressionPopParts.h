#pragma once

#include <string>

#include <glm/glm.hpp>

#include "board/events/BoardPop.h"
#include "board/layout/HudParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

/// Builders of the progression popups' parts: pictures by sprite name (a plain colour while the
/// atlas lacks the sprite), buttons with a caption, texts, and the popup's root with its dimmed
/// background and frame.
struct ProgressionPopParts {
  /// A picture that takes no hits.
  static engine::Image* picture(engine::GameObject* parent, const std::string& name, const std::string& spriteName,
                                engine::Color fallback, glm::vec2 pos, glm::vec2 size) {
    const engine::Sprite* s = HudParts::sprite(spriteName);
    engine::Image* i = engine::ui::image(parent, name, s ? engine::Color(1, 1, 1) : fallback, pos, size, s);
    i->setRaycastTarget(false);
    return i;
  }
  /// A clickable picture with an outlined caption (empty: none) as its child "label".
  static engine::Image* button(engine::GameObject* parent, const std::string& name, const std::string& spriteName,
                               engine::Color fallback, glm::vec2 pos, glm::vec2 size,
                               const std::string& caption = "", float fontSize = 28) {
    const engine::Sprite* s = HudParts::sprite(spriteName);
    engine::Button* b = engine::ui::button(parent, name, s ? engine::Color(1, 1, 1) : fallback, pos, size, s);
    if (!caption.empty())
      HudParts::label(&b->gameObject(), "label", caption, fontSize, {0, 0}, size, HudParts::kInk,
                      engine::TextAnchor::MiddleCenter, true);
    return b->gameObject().getComponent<engine::Image>();
  }
  static engine::Text* text(engine::GameObject* parent, const std::string& name, const std::string& s, float size,
                            engine::Color color, glm::vec2 pos, glm::vec2 box, bool outline = false,
                            engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    return HudParts::label(parent, name, s, size, pos, box, color, align, outline);
  }
  /// The hidden popup's root under the layer with its component; a dimmed background (returned in
  /// `dim`) and the frame `waku` (the common frame, or a sprite when `frameSprite` is given).
  template <class T>
  static T* root(GameScene& scene, engine::GameObject* layer, const std::string& name, glm::vec2 frameSize,
                 engine::Image** dim = nullptr, const std::string& frameSprite = "", glm::vec2 framePos = {0, 30}) {
    engine::GameObject* r = engine::ui::fill(layer, name);
    r->addComponent<engine::CanvasGroup>();
    auto* p = r->addComponent<T>();
    p->gameScene = engine::Ref<GameScene>(&scene);
    engine::Image* d = engine::ui::image(r, "bg", engine::Color(0, 0.04f, 0.1f, 0.55f), {0, 0}, {4000, 4000});
    if (dim) *dim = d;
    engine::Image* w = frameSprite.empty()
                           ? HudParts::frame(r, "waku", framePos, frameSize)
                           : picture(r, "waku", frameSprite, HudParts::kPaper, framePos, frameSize);
    p->waku = engine::Ref<engine::GameObject>(&w->gameObject());
    return p;
  }
};
