/*
 * Drives the dice controls from two sources: the player state, which `buttonUpdate` turns into
 * sprites and texts, and the mode flags kept here. `init` resets the mode and starts the bubble's
 * loop, and listeners only collect bits in `onButtonFlg`. A recovery starts in
 * `kayakuIntervalTimeUp`, is moved on frame by frame by `onUpdate`, and ends with a sound, a fresh
 * `buttonUpdate` and a pulse of the launch button. While the icon flies, the one-die view still
 * looks as if gunpowder were awaited.
 */
#include "board/hud/DiceUI.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "app/SoundManager.h"
#include "app/Tutility.h"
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

// The bubble bobs between these two anchored heights, 10 units apart.
constexpr float kBubbleY = 98;
constexpr float kBubbleLowY = 88;
constexpr glm::vec2 kKayakuKaifukuStart{-273, -9};

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* g = object.get()) g->setActive(on);
}

void setText(const engine::Ref<engine::GameObject>& object, std::string s) {
  if (engine::GameObject* g = object.get())
    if (auto* t = g->getComponent<engine::Text>()) t->setText(std::move(s));
}

// World coordinates make the icon and the launch button comparable whatever their parents are.
glm::vec2 worldPoint(const engine::GameObject& g) {
  const glm::vec3 p = g.transform().position();
  return {p.x, p.y};
}

}  // namespace

void DiceUI::remapRefs(const engine::CloneMap& map) {
  for (auto* r : {&hasshaButton, &returnButton, &ticketButton, &slotButton, &kayakuTetsudauFukidashi,
                  &diceChangeButtonLeft, &diceChangeButtonRight, &kayakuKaifuku, &kayakuText, &ticketText,
                  &chusyakuText})
    map.remap(*r);
}

void DiceUI::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  const std::pair<engine::GameObject*, int32_t> buttons[] = {{hasshaButton.get(), 1},
                                                             {kayakuTetsudauFukidashi.get(), 1},
                                                             {returnButton.get(), 2},
                                                             {ticketButton.get(), 4},
                                                             {slotButton.get(), 8},
                                                             {diceChangeButtonLeft.get(), 0x10},
                                                             {diceChangeButtonRight.get(), 0x20}};
  for (const auto& [button, bit] : buttons) {
    if (!button) continue;
    // Bits are or-ed in, so taps on different buttons add up until the flags are cleared. `bit =
    // bit` makes a plain copy, as a structured binding cannot be captured by name before C++20.
    cm->addEventListener(button, [this, bit = bit](const MouseEvent&) { onButtonFlg |= bit; });
    cm->setDownMeido(button, 1);
  }
}

void DiceUI::open() {
  init();
  PopAnimation::fadeIn(gameObject(), thisSequence);
}

void DiceUI::close() {
  // Off before the fade starts, so that the controls take no taps while they disappear.
  buttonSetMouseEnable(false);
  PopAnimation::fadeOut(gameObject(), thisSequence);
}

void DiceUI::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
  if (engine::GameObject* bubble = kayakuTetsudauFukidashi.get()) {
    engine::RectTransform& rect = *bubble->rectTransform();
    rect.setAnchoredY(kBubbleY);
    // Kills the earlier loop first; otherwise each `init` would add another one moving the same
    // bubble.
    PopAnimation::kill(kayakuTetsudauFukidashiSequence);
    kayakuTetsudauFukidashiSequence = engine::tweens::sequence(world(), this);
    kayakuTetsudauFukidashiSequence->append(engine::tweens::anchorPosY(rect, kBubbleLowY, 1));
    kayakuTetsudauFukidashiSequence->append(engine::tweens::anchorPosY(rect, kBubbleY, 1));
    // One round goes down for 1 s and up for 1 s and ends where it began, so the restart shows no
    // jump.
    kayakuTetsudauFukidashiSequence->setLoops(-1, engine::LoopType::Restart);
  }
  show(kayakuKaifuku, false);
  // Has to be cleared before `buttonUpdate`, which picks the look by it.
  dice3SelectFlg = false;
  buttonUpdate();
}

void DiceUI::buttonUpdate() {
  // Three-dice mode swaps the gunpowder text for the note and hides the bubble. The switch
  // pictures name the other mode: "1つ" here, "3つ" in `oneDieUpdate`.
  if (dice3SelectFlg) {
    show(kayakuText, false);
    show(chusyakuText, true);
    setSprite(hasshaButton, "サイコロ発射ボタンc");
    setSprite(diceChangeButtonLeft, "サイコロ発射ボタン_1つ_L");
    setSprite(diceChangeButtonRight, "サイコロ発射ボタン_1つ_R");
    show(kayakuTetsudauFukidashi, false);
  } else {
    oneDieUpdate();
  }
  const StatusManager* st = StatusManager::Instance();
  // The switch appears from the third opened station on.
  const bool threeOffered = st->getStationKaihouNum() > 2;
  show(diceChangeButtonLeft, threeOffered);
  show(diceChangeButtonRight, threeOffered);
  // One total over all six kinds: two of ticket 1 and one of ticket 4 show 3. An index past the
  // item list adds nothing.
  int32_t tickets = 0;
  for (int32_t n = 1; n <= 6; ++n) {
    const auto itemNo = static_cast<std::size_t>(StatusManager::DICE_TICKET_ITEM_INDEX_ADD + n);
    if (itemNo < st->items.size()) tickets += st->items[itemNo];
  }
  setText(ticketText, std::to_string(tickets));
}

void DiceUI::oneDieUpdate() {
  const StatusManager* st = StatusManager::Instance();
  show(kayakuText, true);
  show(chusyakuText, false);
  // The flight counts as waiting even if the stock is already above 0, so the number appears only
  // when the icon lands.
  const bool waiting = st->kayaku <= 0 || kayakuKaifukuMoveFlg;
  setText(kayakuText, waiting ? Tutility::secHenkan(st->kayakuInterval) : std::to_string(st->kayaku));
  if (engine::GameObject* t = kayakuText.get()) t->rectTransform()->setAnchoredX(waiting ? 0 : 13);
  setSprite(hasshaButton, waiting ? "サイコロ発射ボタンb" : "サイコロ発射ボタンa");
  show(kayakuTetsudauFukidashi, waiting);
  setSprite(diceChangeButtonLeft, "サイコロ発射ボタン_3つ_L");
  setSprite(diceChangeButtonRight, "サイコロ発射ボタン_3つ_R");
}

void DiceUI::setSprite(const engine::Ref<engine::GameObject>& image, const std::string& name) {
  engine::GameObject* g = image.get();
  engine::Image* img = g ? g->getComponent<engine::Image>() : nullptr;
  const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  const engine::Sprite* sprite = atlas ? atlas->find(name) : nullptr;
  // Both the image and the new sprite are needed; otherwise picture and size stay as they were.
  if (!img || !sprite) return;
  img->setSprite(sprite);
  img->setNativeSize();
}

void DiceUI::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  MyClickManager* cm = MyClickManager::Instance();
  for (const auto* b : {&hasshaButton, &returnButton, &ticketButton, &slotButton, &kayakuTetsudauFukidashi,
                        &diceChangeButtonLeft, &diceChangeButtonRight})
    cm->SetMouseEnable(b->get(), enable);
}

void DiceUI::kayakuIntervalTimeUp() {
  engine::GameObject* icon = kayakuKaifuku.get();
  engine::GameObject* target = hasshaButton.get();
  if (!icon || !target) return;
  // The icon is put back at its start and turned upright first, as the last flight left it
  // elsewhere and rotated; the world position read below depends on this.
  icon->rectTransform()->setAnchoredPosition(kKayakuKaifukuStart);
  icon->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  kayakuKaifukuStartPosition = worldPoint(*icon);
  kayakuKaifukuEndPosition = worldPoint(*target);
  // Straight-line distance, used as the measure of progress although the icon follows a curve.
  kayakuKaifukuDis = kayakuKaifukuDisMax = glm::length(kayakuKaifukuEndPosition - kayakuKaifukuStartPosition);
  // With the end's x and the start's y as control point, the icon leaves horizontally and arrives
  // vertically.
  kayakuKaifukuChukanPosition = {kayakuKaifukuEndPosition.x, kayakuKaifukuStartPosition.y};
  kayakuKaifukuMoveFlg = true;
  // Reset for each flight, because the step keeps growing while the icon moves.
  kayakuKaifukuSpeed = 3;
  icon->setActive(true);
  buttonUpdate();
}

void DiceUI::onUpdate() {
  if (kayakuKaifukuMoveFlg) kayakuKaifukuUpdate();
}

// Per-frame amounts: the step grows by 5 % and the icon turns 36 degrees each frame, whatever the
// frame's length.
void DiceUI::kayakuKaifukuUpdate() {
  engine::GameObject* icon = kayakuKaifuku.get();
  if (icon) icon->transform().rotate({0, 0, -36});
  kayakuKaifukuSpeed *= 1.05f;
  // Clamped at 0, so the flight is sure to end. With 300 to go, the first frame's step is 3 × 1.05
  // = 3.15, which leaves 296.85 and makes t about 0.99.
  kayakuKaifukuDis = std::max(kayakuKaifukuDis - kayakuKaifukuSpeed, 0.0f);
  const float t = kayakuKaifukuDisMax > 0 ? kayakuKaifukuDis / kayakuKaifukuDisMax : 0;
  if (icon && t > 0) {
    // A quadratic Bézier curve run backwards: t falls from 1 at the start to 0 at the end. At t =
    // 0.5 the point is a quarter start, half control point and a quarter end.
    const glm::vec2 p = kayakuKaifukuStartPosition * (t * t) +
                        kayakuKaifukuChukanPosition * (2 * t * (1 - t)) +
                        kayakuKaifukuEndPosition * ((1 - t) * (1 - t));
    const float z = icon->transform().position().z;
    icon->transform().setPosition({p.x, p.y, z});
  }
  if (kayakuKaifukuDis >= 0.1f) return;
  SoundManager::Instance()->playSE("レールがでるとき_もきゅ");
  if (icon) icon->setActive(false);
  // Cleared before `buttonUpdate`, or `oneDieUpdate` would go on showing the countdown.
  kayakuKaifukuMoveFlg = false;
  buttonUpdate();
  // An unfinished pulse is stopped so that two do not scale the button at once.
  PopAnimation::kill(hasshaButtonSequence);
  if (engine::GameObject* button = hasshaButton.get()) {
    hasshaButtonSequence = engine::tweens::sequence(world(), this);
    hasshaButtonSequence->append(engine::tweens::scale(button->transform(), 1.2f, 0.2f));
    hasshaButtonSequence->append(engine::tweens::scale(button->transform(), 1.0f, 0.2f));
  }
}

void DiceUI::_remove() {
  PopAnimation::kill(thisSequence);
  PopAnimation::kill(kayakuTetsudauFukidashiSequence);
  PopAnimation::kill(hasshaButtonSequence);
}
