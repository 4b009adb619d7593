/*
 * Keeps a button's state flags and tints its graphic to match. Each setter stores its value and
 * then calls applyTint, which works the colour out afresh from all flags; with no graphic found,
 * the state still changes and only the tint is skipped.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

Graphic* Button::targetGraphic() const {
  if (Graphic* g = target_.get()) return g;
  return gameObject().getComponent<Graphic>();
}

void Button::setInteractable(bool on) {
  interactable_ = on;
  // Otherwise a press held while disabling would show again once re-enabled.
  if (!on) pressed_ = false;
  applyTint();
}

void Button::setColors(const ColorBlock& c) {
  colors_ = c;
  applyTint();
}

void Button::setPressed(bool on) {
  pressed_ = on;
  applyTint();
}

void Button::setHighlighted(bool on) {
  highlighted_ = on;
  applyTint();
}

void Button::setSelected(bool on) {
  selected_ = on;
  applyTint();
}

Color Button::currentTint() const {
  Color c = colors_.normal;
  // The first match wins, so a disabled button ignores press, highlight and selection.
  if (!interactable_)
    c = colors_.disabled;
  else if (pressed_)
    c = colors_.pressed;
  else if (highlighted_)
    c = colors_.highlighted;
  else if (selected_)
    c = colors_.selected;
  return c * colors_.multiplier;
}

void Button::onDisable() {
  pressed_ = highlighted_ = false;
  if (Graphic* g = targetGraphic()) g->setTint(colors_.normal);
}

void Button::applyTint() {
  if (Graphic* g = targetGraphic()) g->setTint(currentTint());
}

}  // namespace engine
