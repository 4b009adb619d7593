/*
 * Prepares a registered control's button and forwards its events to the manager, whose deliver
 * finds the callback by the object's serial. The tint setters copy the whole colour block, change
 * one entry and write it back, which keeps the other tints.
 */
#include "app/MyClick.h"

#include "app/MyClickManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void MyClick::Setup() {
  engine::Button* b = gameObject().getComponent<engine::Button>();
  if (!b) b = gameObject().addComponent<engine::Button>();
  // deliver reads this reference to see whether the control is interactable.
  button = engine::Ref<engine::Button>(b);
  engine::ColorBlock colors = b->colors();
  colors.highlighted = colors.selected = colors.disabled = engine::Color(1, 1, 1, 1);
  b->setColors(colors);
}

void MyClick::setInteractive(bool b) {
  // Looks the button up afresh, so it works without Setup having run; with no button the call does
  // nothing.
  if (auto* button = gameObject().getComponent<engine::Button>()) button->setInteractable(b);
}

void MyClick::setDownMeido(float brightness) {
  if (auto* button = gameObject().getComponent<engine::Button>()) {
    engine::ColorBlock colors = button->colors();
    colors.pressed = engine::Color(brightness, brightness, brightness, 1);
    button->setColors(colors);
  }
}

void MyClick::setDisableMeido(float brightness) {
  if (auto* button = gameObject().getComponent<engine::Button>()) {
    engine::ColorBlock colors = button->colors();
    colors.disabled = engine::Color(brightness, brightness, brightness, 1);
    button->setColors(colors);
  }
}

// addEventListener fills cm for the marks it makes; a mark that came about otherwise gets the
// singleton at its first event.
MyClickManager& MyClick::manager() {
  if (!cm) cm = MyClickManager::Instance();
  return *cm;
}

void MyClick::onMouseDown() {
  manager().deliver(MouseEventType::MOUSE_DOWN, *this);
}
void MyClick::onMouseUp() {
  manager().deliver(MouseEventType::MOUSE_UP, *this);
}
void MyClick::onMouseClick() {
  manager().deliver(MouseEventType::CLICK, *this);
}
void MyClick::onMouseOver() {
  manager().deliver(MouseEventType::MOUSE_OVER, *this);
}
void MyClick::onMouseOut() {
  manager().deliver(MouseEventType::MOUSE_OUT, *this);
}
void MyClick::onMouseMove() {
  manager().deliver(MouseEventType::MOUSE_MOVE, *this);
}
