/*
 * Scores a finished game and presents the outcome. open() runs init(), which resets and places the
 * view, scores the header's counts and starts reveal(); it then builds the fade on thisSequence.
 * Two sequences therefore run side by side: the fade with its callbacks, and the timed reveal
 * steps. The outcome travels from init() to the later steps in `result`, while the best score
 * lives in StatusManager. Button presses are merely collected as bits in onButtonFlg, which
 * PenguinGetScene reads and clears from its frame update.
 */
#include "minigame/PenguinGetResultEnsyutsu.h"

#include <string>

#include "app/MainEngine.h"
#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "app/SoundManager.h"
#include "app/WritingStyle.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigame/PenguinGetScene.h"
#include "minigame/PenguinGetSceneHeader.h"
#include "services/AdManager.h"
#include "services/UniWebAd.h"

namespace {

constexpr const char* kConfirm = "ボタン決定音_プニッ";

template <class T>
void show(const engine::Ref<T>& view, bool on) {
  if (T* v = view.get()) v->gameObject().setActive(on);
}

// Also activates the text's object, so a reveal step needs no separate show() after the init()
// that hid it.
void setText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (engine::Text* text = t.get()) {
    text->setText(s);
    text->gameObject().setActive(true);
  }
}

template <class T>
void placeY(const engine::Ref<T>& view, float y) {
  if (T* v = view.get())
    if (engine::RectTransform* r = v->gameObject().rectTransform()) r->setAnchoredY(y);
}

}  // namespace

int32_t PenguinGetResultEnsyutsu::totalPoint(int32_t normal, int32_t gold, int32_t yokubari) {
  return normal + 3 * gold - yokubari;
}

// Writes through bestScore, so the caller's stored best changes here. With 10 normal, 2 gold and 3
// yokubari the total is 10 + 6 - 3 = 13: a best of 12 becomes 13 and isBestScore is set, while a
// best of 13 stays and the flag is false, because a tie does not count.
PenguinGetResultEnsyutsu::Result PenguinGetResultEnsyutsu::score(int32_t normal, int32_t gold, int32_t yokubari,
                                                                 int32_t& bestScore) {
  Result r;
  r.totalPoint = totalPoint(normal, gold, yokubari);
  r.isBestScore = r.totalPoint > bestScore;
  if (r.isBestScore) bestScore = r.totalPoint;
  return r;
}

// Redirects the references through the clone map. A Ref field added to the class has to be added
// here too, or it is not remapped.
void PenguinGetResultEnsyutsu::remapRefs(const engine::CloneMap& map) {
  map.remap(penguinGetScene);
  map.remap(rectanDummy);
  for (auto* ref : {&resultWaku, &rectanWaku, &okButton, &shareButton, &bestPointImage})
    map.remap(*ref);
  for (auto* ref : {&normalPenguinCountText, &goldPenguinCountText, &yokubariPenguinCountText, &totalPointText,
                    &timePointText1, &timePointText2, &totalMoneyText1, &totalMoneyText2, &totalMoneyText3,
                    &bestPointText})
    map.remap(*ref);
}

void PenguinGetResultEnsyutsu::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  const std::pair<engine::Image*, int32_t> buttons[] = {{okButton.get(), 1}, {shareButton.get(), 2}};
  for (const auto& [button, bit] : buttons) {
    if (!button) continue;
    // Presses are ORed in, so both buttons can be pending at once until the scene takes the bits.
    // The init-capture copies the bit, since C++17 lambdas cannot capture a structured binding by
    // name.
    cm->addEventListener(&button->gameObject(), [this, bit = bit](const MouseEvent&) { onButtonFlg |= bit; });
    cm->setDownMeido(&button->gameObject(), 1);
  }
}

void PenguinGetResultEnsyutsu::open() {
  init();
  // Has to precede the appends below, which need the sequence that the fade leaves in
  // thisSequence.
  PopAnimation::fadeIn(gameObject(), thisSequence);
  // The callbacks capture Refs instead of `this` and test them when they run, as the targets may
  // be gone by then.
  engine::Ref<PenguinGetScene> scene = penguinGetScene;
  thisSequence->appendCallback([scene] {
    if (PenguinGetScene* s = scene.get())
      if (s->penguinGet) s->penguinGet->setActive(false);
  });
  engine::Ref<engine::GameObject> dummy = rectanDummy;
  thisSequence->appendInterval(1);
  thisSequence->appendCallback([dummy] {
    if (MainEngine* m = MainEngine::InstanceIfAny(); m && m->ad600x500) m->ad600x500->_start(dummy.get());
  });
  // Not part of the sequence: the footer slot stops at once, before the fade has run.
  if (MainEngine* m = MainEngine::InstanceIfAny(); m && m->ad_footer) m->ad_footer->_stop();
}

void PenguinGetResultEnsyutsu::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
  layout();
  for (auto* t : {&normalPenguinCountText, &goldPenguinCountText, &yokubariPenguinCountText, &totalPointText,
                  &timePointText1, &timePointText2, &totalMoneyText1, &totalMoneyText2, &totalMoneyText3,
                  &bestPointText})
    show(*t, false);
  show(bestPointImage, false);
  show(okButton, false);
  show(shareButton, false);
  PenguinGetScene* scene = penguinGetScene.get();
  PenguinGetSceneHeader* header = scene ? scene->penguinGetSceneHeader.get() : nullptr;
  // Without a header nothing is scored, `result` keeps its former value and the buttons stay
  // hidden, since reveal() is what shows them.
  if (!header) return;
  // Has to come before score(): the penguins still busy are added to the counts first.
  scene->penguinDataUpdate();
  StatusManager* status = StatusManager::Instance();
  result = score(header->normalPenguinCount, header->goldPenguinCount, header->yokubariPenguinCount,
                 status->penguinGetBestScore);
  reveal();
}

// With the ad shown, the frame and the share button both move up by 122 (186 to 308, 125 to 247)
// and so keep their distance, while OK moves down by 175 (-330 to -505).
void PenguinGetResultEnsyutsu::layout() {
  const AdManager* ads = AdManager::InstanceIfAny();
  const bool ad = ads && ads->checkOKFlg();
  show(rectanWaku, ad);
  placeY(resultWaku, ad ? 308 : 186);
  placeY(okButton, ad ? -505 : -330);
  placeY(shareButton, ad ? 247 : 125);
}

// Plays five steps, each after a one-second interval, so they fall at about 1, 2, 3, 4 and 5
// seconds. Each callback holds a Ref to this component and does nothing once it is gone.
void PenguinGetResultEnsyutsu::reveal() {
  // Not kept in thisSequence: it ends when it has run, or with every tween at the scene's removal.
  auto seq = engine::tweens::sequence(world(), this);
  const engine::Ref<PenguinGetResultEnsyutsu> self(this);
  const auto step = [&](std::function<void(PenguinGetResultEnsyutsu&)> f) {
    seq->appendInterval(1);
    seq->appendCallback([self, f = std::move(f)] {
      if (PenguinGetResultEnsyutsu* r = self.get()) f(*r);
    });
  };
  step([](PenguinGetResultEnsyutsu& r) {
    SoundManager::Instance()->playSE(kConfirm);
    const PenguinGetScene* scene = r.penguinGetScene.get();
    const PenguinGetSceneHeader* h = scene ? scene->penguinGetSceneHeader.get() : nullptr;
    if (!h) return;
    setText(r.normalPenguinCountText, std::to_string(h->normalPenguinCount));
    setText(r.goldPenguinCountText, std::to_string(h->goldPenguinCount));
    setText(r.yokubariPenguinCountText, std::to_string(h->yokubariPenguinCount));
  });
  step([](PenguinGetResultEnsyutsu& r) {
    SoundManager::Instance()->playSE(kConfirm);
    setText(r.totalPointText, std::to_string(r.result.totalPoint));
    if (r.result.isBestScore) show(r.bestPointImage, true);
  });
  step([](PenguinGetResultEnsyutsu& r) {
    SoundManager::Instance()->playSE(kConfirm);
    // Copies the text already on screen, so this step relies on the one before it having filled
    // totalPointText.
    const std::string total = r.totalPointText ? r.totalPointText->text() : "";
    setText(r.timePointText1, total);
    setText(r.timePointText2, r.timePointText1 ? r.timePointText1->text() : total);
  });
  step([](PenguinGetResultEnsyutsu& r) {
    SoundManager::Instance()->playSE("駅解放後ポップ_テッテレー");
    StatusManager* status = StatusManager::Instance();
    // A spec of 2 and a total of 13 give 2 * 60 * 13 = 1560; a negative total gives a negative
    // figure. The result is split over three texts.
    const auto money = WritingStyle::convertMoneyStyleArray(PenguinGetResultEnsyutsu::money(status->spec, r.result.totalPoint), true);
    setText(r.totalMoneyText1, money[0]);
    setText(r.totalMoneyText2, money[1]);
    setText(r.totalMoneyText3, money[2]);
    // score() has already stored a new best by now, so a record shows up here as well.
    setText(r.bestPointText, std::to_string(status->penguinGetBestScore));
  });
  step([](PenguinGetResultEnsyutsu& r) {
    show(r.okButton, true);
    show(r.shareButton, true);
  });
}

void PenguinGetResultEnsyutsu::buttonSetMouseEnable(bool b) {
  buttonEnable = b;
  if (okButton) MyClickManager::Instance()->SetMouseEnable(&okButton->gameObject(), b);
}

void PenguinGetResultEnsyutsu::close() {
  buttonSetMouseEnable(false);
  PopAnimation::fadeOut(gameObject(), thisSequence);
  if (MainEngine* m = MainEngine::InstanceIfAny()) {
    if (m->ad_footer) m->ad_footer->_start();
    if (m->ad600x500) m->ad600x500->_stop();
  }
}

// Reached from the scene's _remove() and again from onDestroy(), so it has to bear a second call.
// The reveal sequence is not touched here.
void PenguinGetResultEnsyutsu::_remove() {
  PopAnimation::kill(thisSequence);
}
