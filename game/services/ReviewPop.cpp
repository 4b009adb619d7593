/*
 * Collects the popup's clicks as bits and plays the panel changes its owner asks for. The
 * listeners only add bits to onButtonFlg and nothing here clears them, so that is left to the
 * reader of the flags. Each push method first switches off the buttons of the leaving panel and
 * enables those of the next, then change animates both. Buttons are numbered from 1, while
 * reviewButtons is indexed from 0.
 */
#include "services/ReviewPop.h"

#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float kLeg = PopAnimation::POP_TIME;

engine::CanvasGroup& groupOf(engine::GameObject& g) {
  engine::CanvasGroup* group = g.getComponent<engine::CanvasGroup>();
  return group ? *group : *g.addComponent<engine::CanvasGroup>();
}

}  // namespace

void ReviewPop::remapRefs(const engine::CloneMap& map) {
  map.remap(waku1);
  map.remap(waku2);
  map.remap(waku3);
  for (auto& b : reviewButtons)
    map.remap(b);
}

void ReviewPop::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  for (std::size_t i = 0; i < reviewButtons.size(); ++i) {
    engine::GameObject* b = reviewButtons[i].get();
    if (!b) continue;
    // The bit is captured by value for each button: index 3, button 4, gives 1 << 3 = 0x8.
    cm->addEventListener(b, [this, bit = 1 << i](const MouseEvent&) { onButtonFlg |= bit; });
    cm->setDownMeido(b, 1);
    // Applies the stored state, which buttonSetMouseEnable may have set before this start ran.
    cm->SetMouseEnable(b, buttonEnable);
  }
}

// Both ends are included and count from 1: (4, 5) reaches indexes 3 and 4.
void ReviewPop::setButtons(int from, int to, bool enable) {
  MyClickManager* cm = MyClickManager::Instance();
  for (int i = from; i <= to; ++i)
    cm->SetMouseEnable(reviewButtons[static_cast<std::size_t>(i - 1)].get(), enable);
}

void ReviewPop::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  setButtons(1, 6, enable);
}

void ReviewPop::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
  if (waku1) waku1->setActive(true);
  if (waku2) waku2->setActive(false);
  if (waku3) waku3->setActive(false);
}

void ReviewPop::open() {
  init();
  if (!waku1) return;
  PopAnimation::open(gameObject(), *waku1, waku1Sequence);
}

void ReviewPop::change(engine::GameObject& from, engine::GameObject& to, engine::SequenceHandle& sequence) {
  to.setActive(true);
  // Active at once but with zero size, so the panel stays unseen during the two legs in which the
  // other one leaves.
  to.transform().setLocalScale(0.0f);
  PopAnimation::kill(sequence);
  sequence = engine::tweens::sequence(world(), this);
  sequence->append(engine::tweens::scale(from.transform(), 1.2f, kLeg));
  sequence->append(engine::tweens::scale(from.transform(), 0.0f, kLeg));
  engine::GameObject* leaving = &from;
  sequence->appendCallback([leaving] { leaving->setActive(false); });
  sequence->append(engine::tweens::scale(to.transform(), 1.2f, kLeg));
  sequence->append(engine::tweens::scale(to.transform(), 1.0f, kLeg));
}

void ReviewPop::button1Push() {
  if (!waku1 || !waku2) return;
  setButtons(1, 3, false);
  setButtons(4, 5, buttonEnable);
  change(*waku1, *waku2, waku2Sequence);
}

void ReviewPop::button23Push() {
  if (!waku1 || !waku3) return;
  setButtons(1, 3, false);
  // Unlike buttons 4 and 5, button 6 is enabled whatever buttonEnable says, so panel 3 can still
  // be closed.
  setButtons(6, 6, true);
  change(*waku1, *waku3, waku3Sequence);
}

void ReviewPop::button45Push() {
  if (!waku2 || !waku3) return;
  setButtons(4, 5, false);
  setButtons(6, 6, true);
  change(*waku2, *waku3, waku3Sequence);
}

void ReviewPop::close() {
  setButtons(1, 6, false);
  if (!waku3) return gameObject().setActive(false);
  // Closing reuses the handle of panel 3's entrance; an unfinished entrance is stopped so that two
  // sequences do not scale the same panel.
  PopAnimation::kill(waku3Sequence);
  engine::CanvasGroup& group = groupOf(gameObject());
  engine::GameObject* self = &gameObject();
  waku3Sequence = engine::tweens::sequence(world(), this);
  waku3Sequence->append(engine::tweens::scale(waku3->transform(), 1.2f, kLeg));
  waku3Sequence->append(engine::tweens::scale(waku3->transform(), 0.0f, kLeg));
  // Joined to the shrinking leg, so the fade runs beside it and the popup is hidden only after
  // both.
  waku3Sequence->join(engine::tweens::fade(group, 0, kLeg));
  waku3Sequence->appendCallback([self] { self->setActive(false); });
}

void ReviewPop::_remove() {
  PopAnimation::kill(waku1Sequence);
  PopAnimation::kill(waku2Sequence);
  PopAnimation::kill(waku3Sequence);
}
