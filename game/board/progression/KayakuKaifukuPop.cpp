/*
 * Draws and drives the popup for the gunpowder wait. init resets the pictures and starts the
 * looping decorations; animationStep then runs each frame and moves the pump while time is left.
 * The countdown itself lives in StatusManager: wakuTap shortens it, and timeUpdate turns it into
 * text, hand angle and pile size. When it is used up, kayakuIntervalTimeUp sets
 * kayakuIntervalTimeUpFlg and plays the panel, whose last callback calls close. close reads that
 * flag to add the refill's flight and sound, so the flag must be set first.
 */
#include "board/progression/KayakuKaifukuPop.h"

#include <cmath>
#include <string>

#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "app/SoundManager.h"
#include "app/Tutility.h"
#include "board/hud/DiceUI.h"
#include "board/layout/HudParts.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace tw = engine::tweens;

namespace {

constexpr int32_t kTicketItem = StatusManager::DICE_TICKET_ITEM_INDEX_ADD + 7;
// The plunger's travel is 24 units, the same number as the arms' 24 degrees, so one rate moves
// both: 12 frames at 2 a frame, 6 at 4. The squash of 0.03 takes as many frames at 0.0025 or
// 0.005.
constexpr float kPumpTopY = 132;
constexpr float kPumpBottomY = 108;
constexpr float kPenguinSquashedY = 0.97f;
constexpr float kBalloonY = -173;
constexpr float kBalloonLowY = -163;
// The completion panel comes up from below the screen to this height.
constexpr float kKaifukugoStartY = -892;
constexpr float kKaifukugoY = 50;

bool showing(const engine::Ref<engine::Image>& image) {
  const engine::Image* i = image.get();
  return i && i->gameObject().activeSelf();
}

// The z angle in [0, 360), to a thousandth of a degree: the pump's limits are whole degrees
// reached by whole steps, so the rotation's float noise must not tip a comparison.
float zAngle(const engine::GameObject& object) {
  // Rounded before the wrap, so 359.9999 becomes 360 and then 0, and -0.0001 becomes 0 instead of
  // nearly 360.
  const float z = std::round(object.transform().localEulerAngles().z * 1000.0f) / 1000.0f;
  const float a = std::fmod(z, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

void setZ(engine::GameObject* object, float degrees) {
  if (object) object->transform().setLocalEulerAngles({0, 0, degrees});
}

void setY(engine::Image* image, float y) {
  if (image) image->gameObject().rectTransform()->setAnchoredY(y);
}

void setScaleY(engine::Image* image, float y) {
  if (!image) return;
  engine::Transform& t = image->gameObject().transform();
  glm::vec3 s = t.localScale();
  s.y = y;
  t.setLocalScale(s);
}

// A puff or drop: shown at `from`, scale 0 and clear; it grows in while moving to `mid`, then moves
// on to `to` while fading (and shrinking when `shrink`), then hides.
void drift(engine::Image& image, engine::SequenceHandle& sequence, glm::vec2 from, glm::vec2 mid, glm::vec2 to,
           float legSeconds, bool shrink) {
  // An earlier run has to stop first, or its closing callback would hide the image in the middle
  // of the new one.
  PopAnimation::kill(sequence);
  engine::GameObject& g = image.gameObject();
  engine::RectTransform& rect = *g.rectTransform();
  g.setActive(true);
  rect.setAnchoredPosition(from);
  g.transform().setLocalScale(0.0f);
  image.setAlpha(0);
  sequence = tw::sequence(g.world(), &g);
  // A join runs beside the append before it, so there are two legs and the run lasts twice
  // legSeconds: 1 s for a puff, 0.6 s for the sweat drop.
  sequence->append(tw::anchorPos(rect, mid, legSeconds));
  sequence->join(tw::scale(g.transform(), 1.0f, legSeconds));
  sequence->join(tw::fade(image, 1, legSeconds));
  sequence->append(tw::anchorPos(rect, to, legSeconds));
  if (shrink) sequence->join(tw::scale(g.transform(), 0.0f, legSeconds));
  sequence->join(tw::fade(image, 0, legSeconds));
  engine::GameObject* self = &g;
  // Hiding frees the image again: fogStart and animationStep ask showing before they start one.
  sequence->appendCallback([self] { self->setActive(false); });
}

}  // namespace

int32_t KayakuKaifukuPop::ticketCount() const {
  const StatusManager* st = StatusManager::Instance();
  if (!st || static_cast<std::size_t>(kTicketItem) >= st->items.size()) return 0;
  return st->items[static_cast<std::size_t>(kTicketItem)];
}

void KayakuKaifukuPop::init() {
  BoardPop::init();
  // kayakuIntervalTimeUp leaves these shown, so a new opening has to hide them.
  for (engine::Image* i : {kayakuDekiagari.get(), fg.get()})
    if (i) i->gameObject().setActive(false);
  if (engine::GameObject* panel = kaifukugo.get()) panel->setActive(false);
  if (engine::Text* t = kayakuTicketText.get()) t->setText(std::to_string(ticketCount()));
  kayakuIntervalTimeUpFlg = false;
  decorationsStart();
  timeUpdate();
  buttonUpdate();
}

// The badge's pulse, and the balloon that bobs while no ticket is held.
void KayakuKaifukuPop::decorationsStart() {
  if (engine::Image* badge = zouryou.get()) {
    engine::Transform& t = badge->gameObject().transform();
    // A killed pulse stops at whatever size it had, so the badge goes back to 1 first.
    t.setLocalScale(1.0f);
    PopAnimation::kill(zouryouSequence);
    zouryouSequence = tw::sequence(world(), &badge->gameObject());
    for (int i = 0; i < 2; ++i) {
      zouryouSequence->append(tw::scale(t, 0.5f, 0.2f));
      zouryouSequence->append(tw::scale(t, 1.0f, 0.2f));
    }
    zouryouSequence->appendInterval(2);
    zouryouSequence->setLoops(-1, engine::LoopType::Restart);
  }
  if (engine::Image* balloon = kayakuTicketFukidashi.get()) {
    engine::GameObject& g = balloon->gameObject();
    PopAnimation::kill(kayakuTicketFukidashiSequence);
    g.rectTransform()->setAnchoredY(kBalloonY);
    g.setActive(ticketCount() <= 0);
    if (ticketCount() <= 0) {
      kayakuTicketFukidashiSequence = tw::sequence(world(), &g);
      kayakuTicketFukidashiSequence->append(tw::anchorPosY(*g.rectTransform(), kBalloonLowY, 0.5f));
      kayakuTicketFukidashiSequence->append(tw::anchorPosY(*g.rectTransform(), kBalloonY, 0.5f));
      kayakuTicketFukidashiSequence->setLoops(-1, engine::LoopType::Restart);
    }
  }
}

void KayakuKaifukuPop::buttonUpdate() {
  engine::Image* button = ticketButton.get();
  if (!button) return;
  // The picture follows the ticket count alone, while clicks also need buttonEnable, so the button
  // can look usable while the popup's clicks are off.
  const bool held = ticketCount() > 0;
  if (const engine::Sprite* s = HudParts::sprite(held ? "火薬回復_チケット使用a" : "火薬回復_チケット使用b"))
    button->setSprite(s);
  MyClickManager::Instance()->SetMouseEnable(&button->gameObject(), held && buttonEnable);
}

void KayakuKaifukuPop::timeUpdate() {
  const StatusManager* st = StatusManager::Instance();
  const int32_t interval = st ? st->kayakuInterval : 0;
  if (engine::Text* t = kayakuIntervalText.get()) t->setText(Tutility::secHenkan(interval));
  // f is the share of the wait that has passed. At 0 the hand stands at -22.5 degrees and the pile
  // at scale 0.2; at one half they are at -191.25 and 0.85; at 1, at a full -360 and 1.5.
  const float f = static_cast<float>(StatusManager::KAYAKU_INTERVAL_MAX - interval) /
                  static_cast<float>(StatusManager::KAYAKU_INTERVAL_MAX);
  setZ(clock_short.get(), -(f * 337.5f + 22.5f));
  if (engine::GameObject* pile = kayaku.get()) {
    const float s = f * 1.3f + 0.2f;
    pile->transform().setLocalScale({s, s, 1});
  }
}

void KayakuKaifukuPop::wakuTap() {
  // A tap starts the second of fast pumping afresh, so quick taps keep it going.
  wakuTapKeikaTime = 0;
  wakuTapFlg = true;
  if (StatusManager* st = StatusManager::Instance()) {
    st->kayakuInterval -= WAKU_TAP_SECONDS;
    // The interval need not land on 0: with 2 s left a tap gives -1, which also completes the
    // wait.
    if (st->kayakuInterval <= 0) kayakuIntervalTimeUp();
  }
  timeUpdate();
}

void KayakuKaifukuPop::kayakuIntervalTimeUp() {
  if (kayakuIntervalTimeUpFlg) return;
  SoundManager::Instance()->playSE("ブライトアップ");
  // Set before any way to close, since close reads it: even when a picture is missing and the
  // popup closes at once, the refill still flies.
  kayakuIntervalTimeUpFlg = true;
  buttonSetMouseEnable(false);
  engine::GameObject* panel = kaifukugo.get();
  engine::Image* picture = kayakuDekiagari.get();
  engine::Image* backdrop = fg.get();
  if (!panel || !picture || !backdrop) {
    close();
    return;
  }
  const GameScene* scene = gameScene.get();
  panel->setActive(true);
  panel->rectTransform()->setAnchoredPosition({0, kKaifukugoStartY - (scene ? scene->adjY : 0)});
  picture->gameObject().setActive(true);
  picture->gameObject().transform().setLocalScale(0.0f);
  backdrop->gameObject().setActive(true);
  backdrop->setAlpha(0);
  PopAnimation::kill(kaifukugoSequence);
  kaifukugoSequence = tw::sequence(world(), this);
  // Backdrop, panel and picture move together for 0.5 s, the picture overshooting to 1.2. It
  // settles in another 0.5 s and rests for 1 s, so close comes after 2 s.
  kaifukugoSequence->append(tw::fade(*backdrop, 1, 0.5f));
  kaifukugoSequence->join(tw::anchorPosY(*panel->rectTransform(), kKaifukugoY, 0.5f));
  kaifukugoSequence->join(tw::scale(picture->gameObject().transform(), 1.2f, 0.5f));
  kaifukugoSequence->append(tw::scale(picture->gameObject().transform(), 1.0f, 0.5f));
  kaifukugoSequence->appendInterval(1);
  kaifukugoSequence->appendCallback([this] { close(); });
}

void KayakuKaifukuPop::close() {
  const bool refilled = kayakuIntervalTimeUpFlg;
  if (refilled)
    if (GameScene* scene = gameScene.get())
      if (DiceUI* dice = scene->diceUI.get()) dice->kayakuIntervalTimeUp();
  BoardPop::close();
  // Appended after BoardPop::close, so the sound goes on the end of the sequence as the base class
  // leaves it. The callback captures nothing and so does not need the popup to be alive.
  if (refilled && thisSequence)
    thisSequence->appendCallback([] { SoundManager::Instance()->playSE("火薬回復_投げる音"); });
}

void KayakuKaifukuPop::animationStep() {
  const StatusManager* st = StatusManager::Instance();
  if (st && st->kayakuInterval > 0) {
    if (wakuTapFlg) {
      wakuTapKeikaTime += world().time().deltaTime;
      if (wakuTapKeikaTime >= 1) {
        wakuTapFlg = false;
        wakuTapKeikaTime = 0;
      }
      if (!showing(aseImage)) aseStart();
    }
    pumpStep();
  }
  if (kayakuIntervalTimeUpFlg)
    if (engine::Image* halo = gokou.get()) setZ(&halo->gameObject(), zAngle(halo->gameObject()) + 36);
}

// One frame of the pump: the arms, the plunger and the penguin's squash move by the rate; at the
// bottom of a push a puff rises, back at the top the pump sounds and the next push begins.
void KayakuKaifukuPop::pumpStep() {
  engine::GameObject* left = penguin_arm_L.get();
  engine::GameObject* right = penguin_arm_R.get();
  if (!left || !right) return;
  const float r = wakuTapFlg ? 4.0f : 2.0f;
  const float q = wakuTapFlg ? 0.005f : 0.0025f;
  // With +1 the left arm turns from 360 down to 336 while the right turns from 0 up to 24; -1 runs
  // both back.
  const float d = penguinArmRotatePlusFlg ? 1.0f : -1.0f;
  engine::Image* plunger = pump.get();
  engine::Image* body = penguinImage.get();
  setZ(left, zAngle(*left) - r * d);
  setZ(right, zAngle(*right) + r * d);
  if (plunger) setY(plunger, plunger->gameObject().rectTransform()->anchoredPosition().y - r * d);
  if (body) setScaleY(body, body->gameObject().transform().localScale().y - q * d);
  const float a = zAngle(*left);
  // The left arm alone decides for all the parts. Setting exact end values drops any overshoot, as
  // when a tap in mid-push doubles the rate and 338 less 4 gives 334.
  if (a > 180 && a <= PENGUIN_ARM_L_ROTATION_Z_LIMIT) {
    penguinArmRotatePlusFlg = false;
    setZ(left, PENGUIN_ARM_L_ROTATION_Z_LIMIT);
    setZ(right, PENGUIN_ARM_R_ROTATION_Z_LIMIT);
    setY(plunger, kPumpBottomY);
    setScaleY(body, kPenguinSquashedY);
    fogStart();
  } else if (a > 0 && a < 180) {
    // An angle of exactly 0 matches neither branch, so the return goes one step past it: from 336
    // at 2 a frame, 12 steps reach 360, read as 0, and the 13th gives 2 and lands here.
    SoundManager::Instance()->playSE("火薬回復_空気を入れる音");
    penguinArmRotatePlusFlg = true;
    setZ(left, 0);
    setZ(right, 0);
    setY(plunger, kPumpTopY);
    setScaleY(body, 1);
  }
}

// The first puff not showing rises; with all three up, the fourth (restarted if it is up too).
void KayakuKaifukuPop::fogStart() {
  // A puff lasts 1 s. A fast cycle is 6 frames down and 7 back, about 0.22 s at 60 frames a
  // second, so a fifth puff falls due after 0.87 s and restarts the fourth.
  engine::Image* image = nullptr;
  engine::SequenceHandle* sequence = nullptr;
  if (!showing(fogImage)) {
    image = fogImage.get();
    sequence = &fogImageSequence;
  } else if (!showing(fogImage2)) {
    image = fogImage2.get();
    sequence = &fogImage2Sequence;
  } else if (!showing(fogImage3)) {
    image = fogImage3.get();
    sequence = &fogImage3Sequence;
  } else {
    image = fogImage4.get();
    sequence = &fogImage4Sequence;
  }
  if (image) drift(*image, *sequence, {-82, -163}, {-62, -143}, {-22, -103}, 0.5f, true);
}

void KayakuKaifukuPop::aseStart() {
  if (engine::Image* drop = aseImage.get())
    drift(*drop, aseImageSequence, {171, 125}, {181, 130}, {191, 135}, 0.3f, false);
}

void KayakuKaifukuPop::_remove() {
  BoardPop::_remove();
  // Some callbacks hold bare pointers to the popup and its images, so these sequences must not
  // outlive them; onDestroy comes through here.
  for (engine::SequenceHandle* s : {&fogImageSequence, &fogImage2Sequence, &fogImage3Sequence, &fogImage4Sequence,
                                    &aseImageSequence, &kaifukugoSequence, &zouryouSequence,
                                    &kayakuTicketFukidashiSequence})
    PopAnimation::kill(*s);
}

void KayakuKaifukuPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(clock_short);
  map.remap(penguin_arm_L);
  map.remap(penguin_arm_R);
  map.remap(kayaku);
  map.remap(kaifukugo);
  for (engine::Ref<engine::Image>* r :
       {&dougaRewardButton, &closeButton, &ticketButton, &pump, &fogImage, &fogImage2, &fogImage3, &fogImage4,
        &aseImage, &penguinImage, &kayakuDekiagari, &fg, &gokou, &zouryou, &kayakuTicketFukidashi})
    map.remap(*r);
  map.remap(kayakuIntervalText);
  map.remap(kayakuTicketText);
}
