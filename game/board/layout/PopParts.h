#pragma once

#include <string>

#include <glm/glm.hpp>

#include "board/layout/HudParts.h"
#include "board/scene/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

/// Builders shared by the square events' popup layouts: a hidden popup's root over a dimmed
/// screen with its frame, money amounts in three texts, captioned buttons registered for a bit.
struct PopParts {
  /// The popup's root under `layer` with its component T and its frame `waku`; hide it when built.
  template <class T>
  static T* root(GameScene& scene, engine::GameObject* layer, const std::string& name, glm::vec2 wakuSize,
                 float wakuY = 40) {
    engine::GameObject* g = engine::ui::fill(layer, name);
    g->addComponent<engine::CanvasGroup>();
    T* p = g->addComponent<T>();
    p->gameScene = engine::Ref<GameScene>(&scene);
    engine::ui::image(g, "dim", engine::Color(0, 0, 0, 0.45f), {0, 0}, {4000, 4000})->setRaycastTarget(true);
    p->waku = engine::Ref<engine::GameObject>(&HudParts::frame(g, "waku", {0, wakuY}, wakuSize)->gameObject());
    return p;
  }

  /// A money amount in three texts centred on `at`: the whole part with its point, the hundredths,
  /// the unit suffix.
  static void moneyLine(engine::GameObject* parent, const std::string& prefix, glm::vec2 at, float size,
                        engine::Color color, engine::Ref<engine::Text>& t1, engine::Ref<engine::Text>& t2,
                        engine::Ref<engine::Text>& t3) {
    using engine::TextAnchor;
    t1 = engine::Ref<engine::Text>(
        HudParts::label(parent, prefix + "1", "", size, at, {160, size + 8}, color, TextAnchor::MiddleRight));
    t2 = engine::Ref<engine::Text>(HudParts::label(parent, prefix + "2", "", size * 0.75f,
                                                   at + glm::vec2{98, -2}, {36, size}, color,
                                                   TextAnchor::MiddleLeft));
    t3 = engine::Ref<engine::Text>(HudParts::label(parent, prefix + "3", "", size, at + glm::vec2{130, 0},
                                                   {40, size + 8}, color, TextAnchor::MiddleLeft));
  }

  /// An amount plate: a caption on the left and the amount in three texts on a light panel.
  static void moneyPlate(engine::GameObject* parent, const std::string& name, const std::string& caption,
                         glm::vec2 at, engine::Ref<engine::Text>& t1, engine::Ref<engine::Text>& t2,
                         engine::Ref<engine::Text>& t3) {
    engine::Image* panel = HudParts::panel(parent, name, engine::Color::rgb255(255, 236, 190), at, {440, 64});
    engine::GameObject* p = &panel->gameObject();
    HudParts::label(p, "caption", caption, 24, {-150, 0}, {130, 40}, HudParts::kDarkInk,
                    engine::TextAnchor::MiddleLeft);
    moneyLine(p, name + "Text", {20, 0}, 32, engine::Color::rgb255(150, 70, 10), t1, t2, t3);
  }

  /// A captioned button of the popup, registered for `bit`.
  template <class T>
  static engine::Image* button(T& pop, engine::GameObject* parent, const std::string& name,
                               const std::string& caption, engine::Color color, glm::vec2 pos,
                               glm::vec2 size, int32_t bit, float fontSize = 28) {
    engine::Image* b = HudParts::button(parent, name, caption, color, pos, size, fontSize);
    pop.addButton(&b->gameObject(), bit);
    return b;
  }

  /// A wrapped text of the frame.
  static engine::Text* message(engine::GameObject* parent, const std::string& name, const std::string& s,
                               float size, glm::vec2 pos, glm::vec2 box) {
    engine::Text* t = HudParts::label(parent, name, s, size, pos, box, HudParts::kDarkInk);
    t->setWrap(true);
    return t;
  }
};
