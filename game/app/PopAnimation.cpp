/*
 * Builds the tween sequences with which popups and overlays appear and vanish. Each animation
 * takes the view's CanvasGroup, kills whatever the caller's handle still runs and stores its own
 * sequence there, so one handle never drives two animations. The opening ones set their start
 * values themselves, the closing ones go on from the current values and deactivate the view as
 * their last step. None of them activates the view; that is left to the caller.
 */
#include "app/PopAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace {

engine::CanvasGroup& groupOf(engine::GameObject& pop) {
  auto* group = pop.getComponent<engine::CanvasGroup>();
  return group ? *group : *pop.addComponent<engine::CanvasGroup>();
}

}  // namespace

// An empty handle is accepted, and the handle is left empty, so killing twice does no harm.
void PopAnimation::kill(engine::SequenceHandle& sequence) {
  if (sequence) sequence->kill();
  sequence.reset();
}

void PopAnimation::open(engine::GameObject& pop, engine::GameObject& waku, engine::SequenceHandle& sequence) {
  engine::CanvasGroup& group = groupOf(pop);
  group.setAlpha(0);
  waku.transform().setLocalScale(0.0f);
  kill(sequence);
  sequence = engine::tweens::sequence(pop.world(), &pop);
  sequence->append(engine::tweens::fade(group, 1, POP_TIME));
  // Joined to the fade, not appended: 1.2 is reached at 0.2 s together with full opacity, and the
  // settling leg ends at 0.4 s.
  sequence->join(engine::tweens::scale(waku.transform(), 1.2f, POP_TIME));
  sequence->append(engine::tweens::scale(waku.transform(), 1.0f, POP_TIME));
}

void PopAnimation::close(engine::GameObject& pop, engine::GameObject& waku,
                         engine::SequenceHandle& sequence) {
  engine::CanvasGroup& group = groupOf(pop);
  kill(sequence);
  engine::GameObject* self = &pop;
  sequence = engine::tweens::sequence(pop.world(), &pop);
  sequence->append(engine::tweens::scale(waku.transform(), 1.2f, POP_TIME));
  sequence->append(engine::tweens::scale(waku.transform(), 0.0f, POP_TIME));
  sequence->join(engine::tweens::fade(group, 0, POP_TIME));
  // Runs only after both legs, at 0.4 s. The raw pointer holds because the sequence is bound to
  // the popup.
  sequence->appendCallback([self] { self->setActive(false); });
}

void PopAnimation::fadeIn(engine::GameObject& view, engine::SequenceHandle& sequence, float seconds) {
  engine::CanvasGroup& group = groupOf(view);
  group.setAlpha(0);
  kill(sequence);
  sequence = engine::tweens::sequence(view.world(), &view);
  sequence->append(engine::tweens::fade(group, 1, seconds));
}

void PopAnimation::fadeOut(engine::GameObject& view, engine::SequenceHandle& sequence, float seconds) {
  engine::CanvasGroup& group = groupOf(view);
  kill(sequence);
  engine::GameObject* self = &view;
  sequence = engine::tweens::sequence(view.world(), &view);
  sequence->append(engine::tweens::fade(group, 0, seconds));
  sequence->appendCallback([self] { self->setActive(false); });
}
