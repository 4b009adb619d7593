/*
 * Covers and uncovers the screen by tweening the scale of one hole in an overlay. Opening and
 * closing share thisSequence, and each kills the running sequence before starting its own, so two
 * tweens never pull at the same scale. The builder creates the overlay, the hole and the
 * component, and leaves the view hidden.
 */
#include "board/events/EventStartEnsyutsu.h"

#include "app/PopAnimation.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/UiFactory.h"

void EventStartEnsyutsu::init() { gameObject().setActive(true); }

void EventStartEnsyutsu::open() {
  init();
  PopAnimation::kill(thisSequence);
  engine::GameObject* hole = unmask.get();
  // With no hole there is nothing to tween; the view stays shown.
  if (!hole) return;
  thisSequence = engine::tweens::sequence(world(), &gameObject());
  thisSequence->append(engine::tweens::scale(hole->transform(), 0.0f, unmaskInTime));
}

void EventStartEnsyutsu::close() {
  PopAnimation::kill(thisSequence);
  engine::GameObject* self = &gameObject();
  engine::GameObject* hole = unmask.get();
  thisSequence = engine::tweens::sequence(world(), self);
  if (hole) thisSequence->append(engine::tweens::scale(hole->transform(), 4.0f, unmaskOutTime));
  // Appended after the tween, so the view is hidden only once the hole is fully open; with no hole
  // there is no tween to wait for. The callback holds a plain pointer to the object, which is why
  // onDestroy kills the sequence.
  thisSequence->appendCallback([self] { self->setActive(false); });
}

void EventStartEnsyutsu::_remove() { PopAnimation::kill(thisSequence); }

EventStartEnsyutsu* buildEventStartEnsyutsu(engine::GameObject* layer) {
  engine::GameObject* root = engine::ui::fill(layer, "eventStartEnsyutsu");
  auto* overlay = root->addComponent<engine::HoleOverlay>();
  overlay->setColor(engine::Color::rgb255(12, 30, 58));
  engine::GameObject* hole = engine::ui::node(root, "unmask", {0, 0}, {440, 440});
  // The first open shrinks the hole from this scale, as open itself sets no starting value.
  hole->transform().setLocalScale(4.0f);
  // A round porthole: at scale 4 its radius of 880 clears the tallest screen the stage fits.
  overlay->outline = engine::HoleOverlay::circle(220, 96);
  overlay->hole = engine::Ref<engine::GameObject>(hole);
  auto* iris = root->addComponent<EventStartEnsyutsu>();
  iris->unmask = engine::Ref<engine::GameObject>(hole);
  root->setActive(false);
  return iris;
}
