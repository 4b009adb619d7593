/*
 * Builds UI objects from code: each builder creates an object in a world, sets its rectangle and
 * adds what it needs. The builders stack up, with image and text starting from node, and button
 * from image. Except for canvas, they reach the world through the parent, which must not be null.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

GameObject* canvas(World& world, const std::string& name, int sortingOrder) {
  GameObject* g = world.createUIObject(name);
  g->addComponent<Canvas>()->setSortingOrder(sortingOrder);
  const StageMetrics& m = world.module<UiSystem>().stage();
  // With no parent rectangle the anchors add nothing, so the size delta is the full size. It is
  // the stage size at the time of this call.
  g->rectTransform()->setSizeDelta({m.displayWidth, m.displayHeight});
  return g;
}

GameObject* node(GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
  GameObject* g = parent->world().createUIObject(name, parent);
  RectTransform* r = g->rectTransform();
  // The default anchors meet at the parent's centre, so the delta is the size itself and the
  // position is an offset from that centre, whatever the parent's pivot.
  r->setSizeDelta(size);
  r->setAnchoredPosition(pos);
  return g;
}

GameObject* fill(GameObject* parent, const std::string& name) {
  GameObject* g = parent->world().createUIObject(name, parent);
  // With zero margins the size is the parent's own and follows it when it changes.
  g->rectTransform()->stretch();
  return g;
}

Image* image(GameObject* parent, const std::string& name, Color color, glm::vec2 pos, glm::vec2 size,
             const Sprite* sprite) {
  GameObject* g = node(parent, name, pos, size);
  Image* img = g->addComponent<Image>();
  img->setColor(color);
  img->setSprite(sprite);
  return img;
}

Text* text(GameObject* parent, const std::string& name, const std::string& s, float fontSize, Color color,
           glm::vec2 pos, glm::vec2 size, TextAnchor align) {
  GameObject* g = node(parent, name, pos, size);
  // A Text starts with its raycast target off, unlike an Image, so a label does not take hits
  // unless that is switched on.
  Text* t = g->addComponent<Text>();
  t->setText(s);
  t->setFontSize(fontSize);
  t->setColor(color);
  t->setAlignment(align);
  return t;
}

Button* button(GameObject* parent, const std::string& name, Color color, glm::vec2 pos, glm::vec2 size,
               const Sprite* sprite) {
  Image* img = image(parent, name, color, pos, size, sprite);
  // The control shares the image's object, and the image is the graphic it tints.
  Button* b = img->gameObject().addComponent<Button>();
  b->setTargetGraphic(img);
  return b;
}

}  // namespace engine::ui
