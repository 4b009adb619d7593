/*
 * Runs the top bar: its money and item texts, four sliding button groups, two drop-down plates and
 * the bars of active skills. Button handlers only set bits in `onButtonFlg`. The groups share one
 * routine, `groupSlide`, fed by `group`, and a group's button takes taps only when both
 * `buttonEnable` and the group's own opened flag are true. Skill bars stack in the order held by
 * `skillBarNos`, which is changed first while the pictures follow by tween.
 */
#include "board/hud/Header.h"

#include <algorithm>
#include <cmath>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "app/Tutility.h"
#include "app/WritingStyle.h"
#include "board/hud/Notice.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float kLeg = 0.2f;
constexpr float kSkillBarShownX = -118;
constexpr float kSkillBarHiddenX = -518;
constexpr float kSkillBarTopY = -163;
constexpr float kSkillBarStep = 70;
constexpr float kSkillBarSlide = 0.5f;

// Local y of a group's plate and button holder: the dip both ways start with, shown and hidden.
struct GroupPlaces {
  float plateDip, plateShown, plateHidden;
};
// In each row the dip is 20 below the shown place and the hidden place 350 above it, and the
// button holder's values below keep the same gaps. Plate and buttons therefore move as one piece;
// changing a single number would make them drift apart.
constexpr GroupPlaces kGroupPlaces[4] = {{409, 429, 779}, {423, 443, 793}, {385, 405, 755}, {368, 388, 738}};
constexpr float kButtonsDip = 364, kButtonsShown = 384, kButtonsHidden = 734;

void setText(const Header::TextRef& text, const std::string& s) {
  if (engine::Text* t = text.get()) t->setText(s);
}

void show(const Header::ImageRef& image, bool on) {
  if (engine::Image* i = image.get()) i->gameObject().setActive(on);
}

// Gives null for a missing object, which `slideY` and `groupSlide` both check before they tween.
engine::RectTransform* rectOf(engine::GameObject* g) {
  return g ? g->rectTransform() : nullptr;
}
engine::RectTransform* rectOf(const Header::ImageRef& image) {
  engine::Image* i = image.get();
  return i ? i->gameObject().rectTransform() : nullptr;
}

void setInteractable(const Header::ImageRef& button, bool on) {
  if (engine::Image* b = button.get()) MyClickManager::Instance()->SetMouseEnable(&b->gameObject(), on);
}

// Two legs of a local-y slide, each of 0.2 s, kept in `sequence` (the running one is killed).
void slideY(engine::GameObject& owner, engine::SequenceHandle& sequence, engine::RectTransform* rect,
            float first, float second) {
  // Killed even when there is no rect to move, so an older slide never outlives a newer request.
  PopAnimation::kill(sequence);
  if (!rect) return;
  sequence = engine::tweens::sequence(owner.world(), &owner);
  sequence->append(engine::tweens::anchorPosY(*rect, first, kLeg));
  sequence->append(engine::tweens::anchorPosY(*rect, second, kLeg));
}

}  // namespace

// A short-lived view of one button group. Its pointers lead to the header's own fields, so writing
// through `opened` or `sequence` changes the header itself.
struct Header::Group {
  engine::RectTransform* plate;
  engine::RectTransform* buttons;
  ImageRef* button;
  bool* opened;
  engine::SequenceHandle* sequence;
  GroupPlaces places;
};

// Index 0 is focus, 1 map, 2 shiten, and any other value falls to camera. The view is built anew
// on each call, so the rects are looked up as they are at that moment.
Header::Group Header::group(int32_t index) {
  switch (index) {
    case 0:
      return {rectOf(headerUnderFocus.get()),
              rectOf(headerUnderFocusButtons.get()),
              &focusButton,
              &headerUnderFocusOpened,
              &headerUnderFocusSequence,
              kGroupPlaces[0]};
    case 1:
      return {rectOf(headerUnderMap),
              rectOf(headerUnderMapButtons.get()),
              &mapButton,
              &headerUnderMapOpened,
              &headerUnderMapSequence,
              kGroupPlaces[1]};
    case 2:
      return {rectOf(headerUnderShiten),
              rectOf(headerUnderShitenButtons.get()),
              &shitenButton,
              &headerUnderShitenOpened,
              &headerUnderShitenSequence,
              kGroupPlaces[2]};
    default:
      return {rectOf(headerUnderCamera),
              rectOf(headerUnderCameraButtons.get()),
              &cameraButton,
              &headerUnderCameraOpened,
              &headerUnderCameraSequence,
              kGroupPlaces[3]};
  }
}

void Header::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  // `cm` is captured by value and an unset button is skipped, so a header lacking one button still
  // connects the rest.
  const auto listen = [cm](const ImageRef& button, auto handler) {
    engine::Image* b = button.get();
    if (!b) return;
    cm->addEventListener(&b->gameObject(), handler);
    cm->setDownMeido(&b->gameObject(), 1);
  };
  listen(jishaWallButton, [this](const MouseEvent& e) { onJishaWallButton(e); });
  listen(jissekiButton, [this](const MouseEvent& e) { onJissekiButton(e); });
  listen(menuButton, [this](const MouseEvent& e) { onMenuButton(e); });
  listen(mapButton, [this](const MouseEvent& e) { onMapButton(e); });
  listen(shitenButton, [this](const MouseEvent& e) { onShitenButton(e); });
  listen(cameraButton, [this](const MouseEvent& e) { onCameraButton(e); });
  listen(focusButton, [this](const MouseEvent& e) { onFocusButton(e); });
}

void Header::onJishaWallButton(const MouseEvent&) {
  // Or-ing keeps bits that are still waiting: this button followed by the menu button before the
  // flags are read leaves 9, not just 8.
  onButtonFlg |= 1;
}
void Header::onJissekiButton(const MouseEvent&) {
  onButtonFlg |= 4;
}
void Header::onMenuButton(const MouseEvent&) {
  onButtonFlg |= 8;
}
void Header::onMapButton(const MouseEvent&) {
  onButtonFlg |= 0x10;
}
void Header::onShitenButton(const MouseEvent&) {
  onButtonFlg |= 0x40;
}
void Header::onCameraButton(const MouseEvent&) {
  onButtonFlg |= 0x80;
}
void Header::onFocusButton(const MouseEvent&) {
  onButtonFlg |= 0x100;
}

void Header::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
  headerUpdate();
  noticeUpdate();
}

void Header::open() {
  init();
  PopAnimation::fadeIn(gameObject(), thisSequence);
}

void Header::close() {
  // Off before the fade starts, so a bar that is fading out takes no more taps.
  buttonSetMouseEnable(false);
  PopAnimation::fadeOut(gameObject(), thisSequence);
}

void Header::buttonSetMouseEnable(bool enable) {
  // Remembered because a group that opens later reads it in `groupSlide` to decide whether its
  // button may take taps.
  buttonEnable = enable;
  setInteractable(jishaWallButton, enable);
  setInteractable(jissekiButton, enable);
  setInteractable(menuButton, enable);
  headerUnderFocusButtonSetMouseEnable(enable);
  headerUnderMapButtonSetMouseEnable(enable);
  headerUnderShitenButtonSetMouseEnable(enable);
  headerUnderCameraButtonSetMouseEnable(enable);
}

void Header::groupButtonEnable(int32_t index, bool enable) {
  Group g = group(index);
  // Enabling the whole header does not wake the button of a closed group, which is parked at its
  // hidden place; it waits for the group to open.
  setInteractable(*g.button, enable && *g.opened);
}

void Header::headerUnderFocusButtonSetMouseEnable(bool enable) {
  groupButtonEnable(0, enable);
}
void Header::headerUnderMapButtonSetMouseEnable(bool enable) {
  groupButtonEnable(1, enable);
}
void Header::headerUnderShitenButtonSetMouseEnable(bool enable) {
  groupButtonEnable(2, enable);
}
void Header::headerUnderCameraButtonSetMouseEnable(bool enable) {
  groupButtonEnable(3, enable);
}

void Header::groupSlide(int32_t index, bool open) {
  Group g = group(index);
  // A repeated request for the same state does nothing, so callers may ask again and again without
  // restarting the slide.
  if (*g.opened == open) return;
  *g.opened = open;
  // Has to follow the change of `opened`, which `groupButtonEnable` reads. A closing group thus
  // loses its taps at once, not at the end of the slide.
  groupButtonEnable(index, buttonEnable);
  PopAnimation::kill(*g.sequence);
  engine::SequenceHandle& seq = *g.sequence;
  seq = engine::tweens::sequence(world(), &gameObject());
  // Both directions dip first and then go to their end. The button holder joins each plate leg, so
  // the two move together for 0.4 s in all.
  if (g.plate) seq->append(engine::tweens::anchorPosY(*g.plate, g.places.plateDip, kLeg));
  if (g.buttons) seq->join(engine::tweens::anchorPosY(*g.buttons, kButtonsDip, kLeg));
  if (g.plate)
    seq->append(
        engine::tweens::anchorPosY(*g.plate, open ? g.places.plateShown : g.places.plateHidden, kLeg));
  if (g.buttons)
    seq->join(engine::tweens::anchorPosY(*g.buttons, open ? kButtonsShown : kButtonsHidden, kLeg));
}

void Header::headerUnderFocusOpen() {
  groupSlide(0, true);
}
void Header::headerUnderFocusClose() {
  groupSlide(0, false);
}
void Header::headerUnderMapOpen() {
  groupSlide(1, true);
}
void Header::headerUnderMapClose() {
  groupSlide(1, false);
}
void Header::headerUnderShitenOpen() {
  groupSlide(2, true);
}
void Header::headerUnderShitenClose() {
  groupSlide(2, false);
}
void Header::headerUnderCameraOpen() {
  groupSlide(3, true);
}
void Header::headerUnderCameraClose() {
  groupSlide(3, false);
}

void Header::headerUpdate() {
  const StatusManager* st = StatusManager::Instance();
  WritingStyle::setMoneyTexts(st->money, headerMoneyText1, headerMoneyText2, headerMoneyText3);
  WritingStyle::setMoneyTexts(st->spec, totalSpecText1, totalSpecText2, totalSpecText3);
  setText(heartText, std::to_string(st->heart));
  setText(nejiText, std::to_string(st->neji));
  // The balance shown is worked out, not read: `spec` times `yokinTime`, so 500 and 60 show as
  // 30000. It changes whenever either of them does.
  WritingStyle::setMoneyTexts(st->spec * static_cast<double>(st->yokinTime), zandakaText1, zandakaText2,
                              zandakaText3);
  const GameScene* scene = gameScene.get();
  // Without a scene the view counts as not fixed. Exactly one of the two pictures below is then
  // asked to show.
  const bool fixedView = scene && scene->cameraViewMode != 0;
  show(shiten_kotei, fixedView);
  show(shiten_mawasu, !fixedView);
  tsuuchiTextUpdate();
}

void Header::masCountOpen() {
  engine::Image* plate = masCount.get();
  if (!plate) return;
  plate->gameObject().setActive(true);
  masCountUpdate();
  // Also kills a close still under way, and with it the callback that would have hidden the plate
  // just shown.
  slideY(gameObject(), masCountSequence, plate->gameObject().rectTransform(), 359, 379);
}

void Header::masCountUpdate() {
  const GameScene* scene = gameScene.get();
  setText(masText, std::to_string(scene ? scene->masCount : 0));
}

void Header::masCountClose() {
  engine::Image* plate = masCount.get();
  if (!plate) return;
  slideY(gameObject(), masCountSequence, plate->gameObject().rectTransform(), 359, 579);
  engine::GameObject* g = &plate->gameObject();
  // Hiding is the last step of the same sequence, so the plate stays visible through both legs and
  // a reopening cancels it.
  masCountSequence->appendCallback([g] { g->setActive(false); });
}

void Header::bankYokinzandakaOpen() {
  // With nothing deposited the flag stays false, so a later call can still open the plate once
  // `yokin` is above zero.
  if (bankYokinzandakaOpened || StatusManager::Instance()->yokin <= 0) return;
  bankYokinzandakaOpened = true;
  slideY(gameObject(), bankYokinzandakaSequence, rectOf(bankYokinzandaka.get()), 390, 410);
}

void Header::bankYokinzandakaClose() {
  // `yokin` is not asked here, so an open plate can still leave after the deposit has dropped to
  // zero.
  if (!bankYokinzandakaOpened) return;
  bankYokinzandakaOpened = false;
  slideY(gameObject(), bankYokinzandakaSequence, rectOf(bankYokinzandaka.get()), 390, 760);
}

std::string Header::skillBarSetsumei(int32_t skillNo) {
  const StatusManager* st = StatusManager::Instance();
  if (skillNo == 1) return std::to_string(st->getSkillSpecUpTimeMax() + 1) + "秒間収益30倍";
  if (skillNo == 2) {
    const float percent = st->getSkillMoneyGetSpec() * 100.0f;
    // The factor becomes a gain in percent: 1.2 gives 120, then 20. Rounding keeps a float product
    // just under a whole number from losing one percent, and a gain of zero or less selects the
    // plain sentence.
    const int32_t p = static_cast<int32_t>(std::round(percent)) - 100;
    if (p <= 0) return "大量のお金をゲット！";
    return "大量のお金をゲット！（入手金額" + std::to_string(p) + "%アップ）";
  }
  return std::to_string(st->getSkillNejiHeartTimeMax() + 1) + "秒間ネジとハートの入手量1.5倍";
}

void Header::addSkillBar(int32_t skillNo) {
  if (skillNo < 1 || skillNo > 3) return;
  // A skill holds at most one place in the stack, so adding it again neither moves its bar nor
  // restarts the slide.
  if (std::find(skillBarNos.begin(), skillBarNos.end(), skillNo) != skillBarNos.end()) return;
  skillBarNos.push_back(skillNo);
  const auto i = static_cast<std::size_t>(skillNo - 1);
  engine::Image* bar = skillBars[i].get();
  if (!bar) return;
  bar->gameObject().setActive(true);
  engine::RectTransform* rect = bar->gameObject().rectTransform();
  const auto count = static_cast<float>(skillBarNos.size());
  // The new number is already in the list, hence `count - 1`: the first bar stands at -163, the
  // second at -233, the third at -303. The bar starts at the hidden x and slides in level.
  rect->setAnchoredPosition({kSkillBarHiddenX, kSkillBarTopY - kSkillBarStep * (count - 1)});
  setText(skillBarSetsumeiTexts[i], skillBarSetsumei(skillNo));
  engine::tweens::anchorPosX(*rect, kSkillBarShownX, kSkillBarSlide)->setTarget(bar->gameObject());
}

void Header::removeSkillBar(int32_t skillNo) {
  const auto it = std::find(skillBarNos.begin(), skillBarNos.end(), skillNo);
  if (it == skillBarNos.end()) return;
  // Taken before the erase, which invalidates `it`. Afterwards this index is that of the next bar:
  // removing 1 from {2, 1, 3} gives position 1, where 3 now stands.
  const auto position = static_cast<std::size_t>(it - skillBarNos.begin());
  skillBarNos.erase(it);
  // `addSkillBar` admits only 1 to 3, so a number it has put in the list gives an index from 0 to
  // 2.
  engine::Image* bar = skillBars[static_cast<std::size_t>(skillNo - 1)].get();
  if (!bar) return;
  engine::GameObject* g = &bar->gameObject();
  // The bars that came out after this one move up once it has gone, as they stand at that moment.
  engine::tweens::anchorPosX(*g->rectTransform(), kSkillBarHiddenX, kSkillBarSlide)
      ->setTarget(*this)
      .onComplete([this, g, position] {
        g->setActive(false);
        for (std::size_t k = position; k < skillBarNos.size(); ++k)
          moveSkillBar(skillBarNos[k]);
      });
}

void Header::moveSkillBar(int32_t skillNo) {
  if (skillNo < 1 || skillNo > 3) return;
  engine::Image* bar = skillBars[static_cast<std::size_t>(skillNo - 1)].get();
  if (!bar) return;
  engine::RectTransform* rect = bar->gameObject().rectTransform();
  // The step is relative to where the bar stands now, so a third bar at -303 goes to -233 without
  // its place in the list being consulted.
  engine::tweens::anchorPosY(*rect, rect->anchoredPosition().y + kSkillBarStep, kSkillBarSlide)
      ->setTarget(bar->gameObject());
}

void Header::skillBarUpdate() {
  const StatusManager* st = StatusManager::Instance();
  setText(skillBarTimeTexts[0], "- " + Tutility::secHenkan(st->skillSpecUpTime));
  // Only skills 1 and 3 carry a countdown; the time text of skill 2 is kept blank.
  setText(skillBarTimeTexts[1], "");
  setText(skillBarTimeTexts[2], "- " + Tutility::secHenkan(st->skillNejiHeartTime));
}

void Header::_remove() {
  if (Notice* n = jissekiButtonNotice.get()) n->_remove();
  // A new kept sequence belongs in this list too. The skill bars' slides are absent because no
  // handle is stored for them; they are tied to a target through `setTarget`.
  for (engine::SequenceHandle* s : {&thisSequence, &headerUnderFocusSequence, &headerUnderMapSequence,
                                    &headerUnderShitenSequence, &headerUnderCameraSequence, &masCountSequence,
                                    &bankYokinzandakaSequence, &tsuuchiTextSequence, &penguinIconSequence})
    PopAnimation::kill(*s);
}
