/*
 * Drives the capsule part of the footer: the button's look, the prize presentation and the return
 * to rest. `gachaStart` stores the prize, squashes the panel and hands over to
 * `GachaCapsule::play`; once that capsule has flown and opened, it calls back `capsuleOpen`, which
 * shows the stored prize and ends in `gachaUpdate`. `gachaButtonUpdate` chooses between countdown
 * and stock from StatusManager, which is only read here, and may be repeated freely because it
 * leaves a running hint bob alone.
 */
#include "board/hud/Footer.h"

#include <cmath>
#include <string>

#include "app/PopAnimation.h"
#include "app/SoundManager.h"
#include "app/Tutility.h"
#include "app/WritingStyle.h"
#include "board/hud/GachaCapsule.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

// Local x of the stock and of the countdown over the capsule panel.
constexpr float kGachaNumStockX = -6;
constexpr float kGachaNumIntervalX = 0;
// The tap hint bobs between these local positions.
constexpr glm::vec2 kTapImageAt{30, -95};
constexpr float kTapImageBobY = -80;
// The prize amount's local x: money (three texts), the other prizes (one text).
constexpr float kItemTextMoneyX = -41;
constexpr float kItemTextX = -20;

// Switches the whole game object, not just the component. An unset reference is skipped, so
// callers need no checks of their own.
template <class T>
void show(const engine::Ref<T>& ref, bool on) {
  if (T* c = ref.get()) c->gameObject().setActive(on);
}

// A null text, or one without a RectTransform, is left alone; `gachaButtonUpdate` relies on this
// when it passes `num` unchecked.
void setAnchoredX(engine::Text* t, float x) {
  if (engine::RectTransform* r = t ? t->gameObject().rectTransform() : nullptr) r->setAnchoredX(x);
}

}  // namespace

// The glow turns only while its object is active, a span that `capsuleOpen` begins and
// `gachaUpdate` ends. At 4 degrees a frame a full turn takes 90 frames.
void Footer::onUpdate() {
  // Per frame, not per second.
  if (engine::Image* g = gachaGokou.get(); g && g->gameObject().activeSelf())
    g->transform().rotate({0, 0, 4});
}

void Footer::gachaButtonUpdate() {
  const StatusManager* st = StatusManager::Instance();
  if (!st) return;
  engine::Text* num = gachaNumText.get();
  if (st->gachaNum <= 0) {
    // "05:00" without its first character: minutes in one digit.
    setAnchoredX(num, kGachaNumIntervalX);
    if (num) num->setText(Tutility::secHenkan(st->gachaInterval).substr(1));
    show(gachaNumTaniText, false);
    setFooterSprite(gachaBg.get(), "カプセルボタンb");
    show(gachaTapImage, false);
    // During the countdown the bubble shows whether or not taps are armed; with stock in hand it
    // follows `gachaTapOK`.
    show(gachaFukidashi, true);
    return;
  }
  setAnchoredX(num, kGachaNumStockX);
  if (num) num->setText(std::to_string(st->gachaNum));
  show(gachaNumTaniText, true);
  setFooterSprite(gachaBg.get(), "カプセルボタンa");
  show(gachaTapImage, gachaTapOK);
  show(gachaFukidashi, gachaTapOK);
  engine::Image* tap = gachaTapImage.get();
  // A bob already running is kept, so a refresh in mid-bob does not throw the hint back to its
  // resting place.
  if (!gachaTapOK || !tap || (gachaTapImageSequence && gachaTapImageSequence->isActive())) return;
  engine::RectTransform& r = *tap->gameObject().rectTransform();
  r.setAnchoredPosition(kTapImageAt);
  gachaTapImageSequence = engine::tweens::sequence(world(), &tap->gameObject());
  gachaTapImageSequence->append(engine::tweens::anchorPosY(r, kTapImageBobY, 0.5f));
  gachaTapImageSequence->append(engine::tweens::anchorPosY(r, kTapImageAt.y, 0.5f));
  gachaTapImageSequence->setLoops(-1);
}

void Footer::gachaUpdate() {
  show(gachaGokou, false);
  show(gachaItemImage, false);
  if (engine::GameObject* g = gachaItemTextObject.get()) g->setActive(false);
  show(gachaCapsule, false);
  // Must come before the refresh: `gachaButtonUpdate` leaves an active bob alone, so only a
  // stopped one starts again from `kTapImageAt`.
  PopAnimation::kill(gachaTapImageSequence);
  gachaButtonUpdate();
}

void Footer::gachaStart(int32_t itemNoTemp, double itemNumTemp) {
  // Kept in fields because `capsuleOpen` needs them only after the capsule's flight, long after
  // this call has returned.
  gachaItemNo = itemNoTemp;
  gachaItemNum = itemNumTemp;
  SoundManager::Instance()->playSE("カプセル_ガチャる");
  if (engine::Image* bg = gachaBg.get()) {
    engine::Transform& t = bg->transform();
    // A second start can interrupt the squash at, say, 0.9; resetting the scale gives each squash
    // the same starting shape.
    t.setLocalScale({1, 1, 1});
    PopAnimation::kill(gachaBgSequence);
    gachaBgSequence = engine::tweens::sequence(world(), &bg->gameObject());
    gachaBgSequence->append(engine::tweens::scaleY(t, 0.9f, 0.2f));
    gachaBgSequence->append(engine::tweens::scaleY(t, 1.1f, 0.2f));
    gachaBgSequence->append(engine::tweens::scaleY(t, 1.0f, 0.2f));
  }
  if (GachaCapsule* capsule = gachaCapsule.get()) capsule->play();
}

// The prize picture at its native size times `scale` (the display's own scale is animated) and
// the amount: money in three texts, anything else as "+" and the whole amount.
void Footer::gachaItemShow(engine::Image& image, float scale, float textX, bool money) {
  const Pro* pro = Pro::Instance();
  if (const engine::Sprite* s = pro ? pro->getItemSprite(gachaItemNo) : nullptr) {
    image.setSprite(s);
    image.setNativeSize();
    // Takes the place of the native size just set: a 100 by 80 sprite at 0.7 becomes 70 by 56.
    if (engine::RectTransform* r = image.gameObject().rectTransform()) r->setSize(s->size * scale);
  }
  engine::Text* t1 = gachaItemText1.get();
  setAnchoredX(t1, textX);
  // The whole part of money runs on into its decimals; a count stands alone.
  if (t1) t1->setAlignment(money ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleCenter);
  show(gachaItemText2, money);
  show(gachaItemText3, money);
  if (money) {
    const std::array<std::string, 3> parts = WritingStyle::convertMoneyStyleArray(gachaItemNum, true);
    if (t1) t1->setText("+" + parts[0]);
    if (engine::Text* t = gachaItemText2.get()) t->setText(parts[1]);
    if (engine::Text* t = gachaItemText3.get()) t->setText(parts[2]);
  } else if (t1) {
    // Going through an integer drops the fraction and the decimals `std::to_string` would print
    // for a double: 3.0 gives "+3", not "+3.000000".
    t1->setText("+" + std::to_string(static_cast<int64_t>(std::trunc(gachaItemNum))));
  }
}

void Footer::capsuleOpen() {
  engine::Image* glow = gachaGokou.get();
  engine::Image* image = gachaItemImage.get();
  engine::GameObject* text = gachaItemTextObject.get();
  GachaCapsule* capsule = gachaCapsule.get();
  if (!glow || !image || !text || !capsule) return;
  for (engine::GameObject* g : {&glow->gameObject(), &image->gameObject(), text}) {
    g->setActive(true);
    // Scale 0 before the first tween, so the three parts grow from nothing instead of flashing up
    // at full size.
    g->transform().setLocalScale({0, 0, 0});
  }
  if (gachaItemNo == 51)
    gachaItemShow(*image, 1, kItemTextMoneyX, true);
  else if ((gachaItemNo >= 52 && gachaItemNo <= 54) || gachaItemNo == 267)
    gachaItemShow(*image, 1, kItemTextX, false);
  else if (gachaItemNo >= 261 && gachaItemNo <= 266)
    gachaItemShow(*image, 0.7f, kItemTextX, false);
  engine::Transform* parts[] = {&glow->transform(), &image->transform(), &text->transform()};
  PopAnimation::kill(gachaCapsuleSequence);
  engine::SequenceHandle& seq = gachaCapsuleSequence = engine::tweens::sequence(world(), &gameObject());
  // Adds one 0.2 s step in which the three parts scale together, with the capsule joining in on
  // request. `append` opens the step and `join` runs beside it, so the append has to stay first.
  const auto all = [&](float to, bool withCapsule, float capsuleTo) {
    seq->append(engine::tweens::scale(*parts[0], to, 0.2f));
    seq->join(engine::tweens::scale(*parts[1], to, 0.2f));
    seq->join(engine::tweens::scale(*parts[2], to, 0.2f));
    if (withCapsule) seq->join(engine::tweens::scale(capsule->transform(), capsuleTo, 0.2f));
  };
  all(1.2f, false, 0);
  all(1.0f, false, 0);
  // The steps around this pause are 0.2 s each, two before and two after, so the whole display
  // lasts 2.8 s. The capsule stays open behind the prize until the last two.
  seq->appendInterval(2);
  all(1.2f, true, 1.8f);
  all(0.0f, true, 0.0f);
  // `gachaUpdate` kills the tap hint's sequence but not `gachaCapsuleSequence`, the one that is
  // running this callback.
  seq->appendCallback([this] { gachaUpdate(); });
}
