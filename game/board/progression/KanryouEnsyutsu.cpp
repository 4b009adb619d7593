/*
 * Runs the stage shared by the completion presentations on two sequences: `thisSequence` carries
 * the fades and the delayed ad rectangle, `reveal_` the pictures, curtains and lamps. A member
 * activates the view, fills its texts, resets positions with `stageLayout`, then starts
 * `playReveal` and `openStage`. The buttons stay hidden until the last step of the reveal. `close`
 * stops the reveal, fades the view out and swaps the ad slots back.
 */
#include "board/progression/KanryouEnsyutsu.h"

#include "app/MainEngine.h"
#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "app/SoundManager.h"
#include "board/scene/GameScene.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "services/AdManager.h"
#include "services/UniWebAd.h"

namespace {

// Takes a pointer to member so one helper serves both ad slots; the result is null without an
// engine, and callers test it.
UniWebAd* slot(UniWebAd* MainEngine::*which) {
  MainEngine* e = MainEngine::InstanceIfAny();
  return e ? e->*which : nullptr;
}

void setY(engine::GameObject* g, float y) {
  if (engine::RectTransform* r = g ? g->rectTransform() : nullptr) r->setAnchoredY(y);
}

void show(engine::GameObject* g, bool on) {
  if (g) g->setActive(on);
}

// A game object reference yields the object itself, a component reference the object that owns it.
// `if constexpr` drops the unused branch at compile time.
template <class T>
engine::GameObject* objectOf(const engine::Ref<T>& ref) {
  T* t = ref.get();
  if constexpr (std::is_same_v<T, engine::GameObject>)
    return t;
  else
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

void KanryouEnsyutsu::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  if (engine::GameObject* ok = objectOf(okButton)) {
    cm->addEventListener(ok, [this](const MouseEvent&) { onButtonFlg |= 1; });
    cm->setDownMeido(ok, 1);
  }
  if (engine::GameObject* share = objectOf(shareButton)) {
    cm->addEventListener(share, [this](const MouseEvent&) { onButtonFlg |= 2; });
    cm->setDownMeido(share, 1);
  }
}

void KanryouEnsyutsu::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  if (engine::GameObject* ok = objectOf(okButton)) MyClickManager::Instance()->SetMouseEnable(ok, enable);
}

void KanryouEnsyutsu::stageActivate() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
}

void KanryouEnsyutsu::stageLayout(const std::vector<Placed>& placed, const std::vector<Revealed>& reveal) {
  const bool ad = adLayout();
  show(objectOf(rectanWaku), ad);
  for (const Placed& p : placed)
    setY(p.object, ad ? p.adY : p.plainY);
  // Scale 0 as well as inactive: when the reveal switches these on, they grow from nothing instead
  // of flashing at their old size.
  for (const Revealed& r : reveal) {
    if (!r.object) continue;
    r.object->transform().setLocalScale(0.0f);
    r.object->setActive(false);
  }
  // Start heights are set each time because a finished reveal leaves these parts lowered, the
  // lamps at 710 for example.
  setY(curtain1.get(), 970);
  setY(curtain2.get(), 830);
  setY(curtain3.get(), 802);
  setY(lamp1.get(), 1354);
  setY(lamp2.get(), 1354);
  show(objectOf(okButton), false);
  show(objectOf(shareButton), false);
}

void KanryouEnsyutsu::playReveal(const std::vector<Revealed>& reveal, float lampImageEndY) {
  // An older timeline still running would move the same objects against the new one.
  if (reveal_) reveal_->kill();
  reveal_ = engine::tweens::sequence(world(), this);
  engine::Sequence& s = *reveal_;
  // The list is captured by value, since this runs a second later, when the caller's vector may be
  // gone.
  s.appendInterval(1.0f).appendCallback([reveal] {
    if (SoundManager* sm = SoundManager::InstanceIfAny()) sm->playSE("駅解放後ポップ_テッテレー");
    for (const Revealed& r : reveal)
      show(r.object, true);
  });
  // Two passes of 0.5 s, first to the peak and then to rest. A picture with 1.2 and 1 reaches 1.2
  // at 1.5 s and settles at 2 s.
  for (bool peak : {true, false}) {
    bool first = true;
    for (const Revealed& r : reveal) {
      if (!r.object) continue;
      auto t = engine::tweens::scale(r.object->transform(), peak ? r.peak : r.rest, 0.5f);
      // The first element present opens the pass and the others run alongside it. Missing ones are
      // skipped before `first` is cleared, so no tween joins the previous pass.
      if (first)
        s.append(t);
      else
        s.join(t);
      first = false;
    }
  }
  // A move of an element's y, after the steps so far or together with the last one; a missing
  // element keeps the timing.
  const auto move = [&s](engine::GameObject* g, float y, float seconds, bool join = false) {
    engine::RectTransform* r = g ? g->rectTransform() : nullptr;
    if (!r) {
      // A joined move adds no wait, because the step it accompanies already takes the time.
      if (!join) s.appendInterval(seconds);
      return;
    }
    auto t = engine::tweens::anchorPosY(*r, y, seconds);
    if (join)
      s.join(t);
    else
      s.append(t);
  };
  // The presence of `curtain1` picks the variant. After a pulse ending at 2 s, the curtain variant
  // ends at 4.5 s and the lamp picture variant at 3 s.
  if (curtain1) {
    move(curtain3.get(), 618, 0.5f);
    move(curtain2.get(), 710, 0.5f);
    move(curtain1.get(), 710, 0.5f);
    // Each lamp drops 20 past its resting height, then springs back.
    move(lamp2.get(), 690, 0.3f);
    move(lamp2.get(), 710, 0.2f);
    move(lamp1.get(), 690, 0.3f);
    move(lamp1.get(), 710, 0.2f);
  } else {
    move(lamp2.get(), 690, 0.3f);
    move(lamp2.get(), 710, 0.2f);
    move(lamp1.get(), 690, 0.3f);
    // Joined to the move of `lamp1`, so both fall together; an end height of 768 means down to 748
    // and back up.
    move(objectOf(lampImage), lampImageEndY - 20, 0.3f, true);
    move(lamp1.get(), 710, 0.2f);
    move(objectOf(lampImage), lampImageEndY, 0.2f, true);
  }
  s.appendCallback([this] {
    show(objectOf(okButton), true);
    show(objectOf(shareButton), true);
  });
}

bool KanryouEnsyutsu::adLayout() {
  // Without an ad manager the compact layout is used.
  const AdManager* ads = AdManager::InstanceIfAny();
  return ads && ads->checkOKFlg();
}

bool KanryouEnsyutsu::revealing() const {
  return reveal_ && reveal_->isActive();
}

void KanryouEnsyutsu::openStage(std::function<void()> afterFade) {
  // The fade has to come first, as the later steps are appended to its sequence. `afterFade` takes
  // no time there, so it does not delay the rectangle.
  PopAnimation::fadeIn(gameObject(), thisSequence);
  if (afterFade) thisSequence->appendCallback(std::move(afterFade));
  thisSequence->appendInterval(1.0f).appendCallback([this] {
    if (UniWebAd* rect = slot(&MainEngine::ad600x500)) rect->_start(rectanDummy.get());
  });
  if (UniWebAd* footer = slot(&MainEngine::ad_footer)) footer->_stop();
}

void KanryouEnsyutsu::close() {
  buttonSetMouseEnable(false);
  // Stopped before the fade out, otherwise its last callback could bring the buttons back on a
  // closing view.
  if (reveal_) reveal_->kill();
  PopAnimation::fadeOut(gameObject(), thisSequence);
  if (UniWebAd* footer = slot(&MainEngine::ad_footer)) footer->_start();
  if (UniWebAd* rect = slot(&MainEngine::ad600x500)) rect->_stop();
}

void KanryouEnsyutsu::_remove() {
  PopAnimation::kill(thisSequence);
  if (reveal_) reveal_->kill();
  // Dropping the handle makes `revealing` report false and lets `_remove` be called again.
  reveal_ = {};
}

void KanryouEnsyutsu::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  // The references are grouped by type, because the pointers in one braced list must share a type.
  for (auto* r : {&rectanDummy, &lamp1, &lamp2, &curtain1, &curtain2, &curtain3})
    map.remap(*r);
  for (auto* r : {&rectanWaku, &okButton, &shareButton, &lampImage})
    map.remap(*r);
}
