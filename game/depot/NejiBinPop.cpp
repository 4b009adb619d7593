/*
 * Runs the screw bottle popup: it shows the fill level and turns presses on the put button into
 * bit 2 of onButtonFlg. The pointer handlers and onUpdate share okButtonDownFlg, which is set on
 * press and cleared by release, dragging, leaving the button, a full bottle or a disabled button.
 * buttonUpdate redraws everything from StatusManager and starts or stops the reward button's hop,
 * so it has to run again after those values change.
 */
#include "depot/NejiBinPop.h"

#include <cmath>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "app/Tutility.h"
#include "data/StatusManager.h"
#include "depot/DepotArt.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float kRewardButtonY = -280;

engine::RectTransform* rectOf(const engine::Ref<engine::Image>& image) {
  engine::Image* i = image.get();
  return i ? i->gameObject().rectTransform() : nullptr;
}

}  // namespace

void NejiBinPop::onStart() {
  BoardPop::onStart();
  engine::Image* ok = okButton.get();
  // Without a put button there is nothing to listen to, and the rest of the popup still works.
  if (!ok) return;
  MyClickManager* cm = MyClickManager::Instance();
  engine::GameObject* g = &ok->gameObject();
  cm->addEventListenerDownUp(
      g, [this](const MouseEvent& e) { onOKButtonDown({e.x, e.y}); }, [this](const MouseEvent&) { onOKButtonUp(); });
  cm->addEventListenerMove(g, [this](const MouseEvent& e) { onOKButtonMove({e.x, e.y}); });
  cm->addEventListenerOut(g, [this](const MouseEvent&) { onOKButtonOut(); });
  cm->setDownMeido(g, 1);
  cm->setIsBubbleEvent(g, true);
}

void NejiBinPop::init() {
  BoardPop::init();
  if (engine::RectTransform* r = rectOf(rewardButton)) r->setAnchoredY(kRewardButtonY);
  // Any earlier hop is stopped before a new one starts, since rewardButtonHop overwrites the
  // handle and two loops would then move the same button. buttonUpdate comes last and stops the
  // new hop again if the reward is still waiting.
  PopAnimation::kill(rewardButtonSequence);
  rewardButtonHop();
  buttonUpdate();
}

void NejiBinPop::rewardButtonHop() {
  engine::RectTransform* r = rectOf(rewardButton);
  if (!r) return;
  rewardButtonSequence = engine::tweens::sequence(world(), &gameObject());
  // Two hops of 10 units, ending at the resting height so that rounds join without a jump. With
  // the pause, one round lasts 4 * 0.2 + 2 = 2.8 seconds.
  for (float y : {-270.0f, -280.0f, -270.0f, -280.0f})
    rewardButtonSequence->append(engine::tweens::anchorPosY(*r, y, 0.2f));
  rewardButtonSequence->appendInterval(2.0f);
  rewardButtonSequence->setLoops(-1);
}

void NejiBinPop::buttonUpdate() {
  const StatusManager* st = StatusManager::Instance();
  const int32_t bin = st->nejiBinNeji;
  // Both sides are converted first, since an integer division would give 0 until the bottle is
  // full.
  const float fill = static_cast<float>(bin) / static_cast<float>(StatusManager::TRAIN_PARTS_LVUP_PRICE);
  if (engine::Image* b = bar.get()) {
    b->setFilled(true);
    b->setFillAmount(fill);
  }
  DepotArt::setText(nejinokazuText, std::to_string(StatusManager::TRAIN_PARTS_LVUP_PRICE - bin));
  // Rounded and then made an integer so that no decimals are printed: a fill of 0.254 shows as
  // "25%".
  DepotArt::setText(percentText, std::to_string(static_cast<int64_t>(std::round(fill * 100.0f))) + "%");
  // Putting needs at least 10 screws in stock and room in the bottle. The picture follows these
  // counts alone, while the clickable state also depends on buttonEnable.
  if (st->neji > 9 && bin < StatusManager::TRAIN_PARTS_LVUP_PRICE) {
    DepotArt::setImage(okButton, "車両基地_ねじ入れるボタン2a");
    DepotArt::enable(okButton, buttonEnable);
  } else {
    DepotArt::setImage(okButton, "車両基地_ねじ入れるボタン2b");
    DepotArt::enable(okButton, false);
    // Ends a hold in progress; otherwise onUpdate would go on requesting puts with the button
    // disabled.
    okButtonDownFlg = 0;
  }
  if (st->nejiRewardInterval <= 0) {
    DepotArt::setImage(rewardButton, "ネジリワードボタン");
    DepotArt::enable(rewardButton, buttonEnable);
    // This method can run while the button is already hopping, so a new sequence starts only if
    // none is active.
    if (!rewardButtonSequence || !rewardButtonSequence->isActive()) rewardButtonHop();
    DepotArt::show(rewardNejiNumText, false);
  } else {
    DepotArt::setImage(rewardButton, "ネジリワードボタンb");
    DepotArt::enable(rewardButton, false);
    // The hop may be stopped halfway, so the button is put back at its resting height.
    if (engine::RectTransform* r = rectOf(rewardButton)) r->setAnchoredY(kRewardButtonY);
    PopAnimation::kill(rewardButtonSequence);
    DepotArt::show(rewardNejiNumText, true);
    DepotArt::setText(rewardNejiNumText, Tutility::secHenkan(st->nejiRewardInterval));
  }
}

void NejiBinPop::buttonSetMouseEnable(bool enable) {
  BoardPop::buttonSetMouseEnable(enable);
  DepotArt::enable(okButton, enable);
}

void NejiBinPop::onOKButtonDown(glm::vec2 pointer) {
  okButtonDownFlg = 1;
  // Both times start equal, but only downKeizokuTime moves on with the repeats; downTime stays at
  // the press so that onOKButtonUp can measure the whole hold.
  downTime = downKeizokuTime = world().clock().ticks();
  downKeizokuFlg = 0;
  downXY = pointer;
}

void NejiBinPop::onOKButtonUp() {
  // Only a short press that was not cancelled counts as a tap. A longer hold has its requests made
  // by onUpdate, and its release adds none.
  if (world().clock().ticks() - downTime < StatusManager::SCROLL_CLICK_MOKUHYOU_TIME && okButtonDownFlg > 0)
    onButtonFlg |= 2;
  okButtonDownFlg = 0;
}

void NejiBinPop::onOKButtonMove(glm::vec2 pointer) {
  // Each axis is measured from the point of the press, not from the last move. Once the limit is
  // reached on either one, the press is over, and moving back does not revive it.
  if (std::abs(pointer.x - downXY.x) >= StatusManager::SCROLL_MOVE_DISTANCE ||
      std::abs(pointer.y - downXY.y) >= StatusManager::SCROLL_MOVE_DISTANCE)
    okButtonDownFlg = 0;
}

void NejiBinPop::onUpdate() {
  if (okButtonDownFlg <= 0) return;
  // A full bottle ends the hold itself, so the repeats do not resume if the bottle is emptied
  // while the pointer is still down.
  if (StatusManager::Instance()->nejiBinNeji >= StatusManager::TRAIN_PARTS_LVUP_PRICE) {
    okButtonDownFlg = 0;
    return;
  }
  const int64_t now = world().clock().ticks();
  // downKeizokuFlg picks the wait: the long first delay while it is 0, the short repeat after
  // that. With frames short enough, a hold of 0.42 s makes requests at about 0.3, 0.35 and 0.4 s.
  if (downKeizokuFlg == 0) {
    if (now - downKeizokuTime >= StatusManager::SCROLL_DOWN_KEIZOKU_MOKUHYOU_TIME1) {
      onButtonFlg |= 2;
      downKeizokuTime = now;
      downKeizokuFlg = 1;
    }
  } else if (now - downKeizokuTime >= KEIZOKU_TIME2) {
    onButtonFlg |= 2;
    // Counted from now rather than from the time the repeat was due, so a slow frame gives one
    // request and the missed ones are not made up.
    downKeizokuTime = now;
  }
}

void NejiBinPop::_remove() {
  BoardPop::_remove();
  // The hop loops on its own, so it must be stopped when the popup goes away; onDestroy comes
  // through here as well.
  PopAnimation::kill(rewardButtonSequence);
}

// Passes each image and text reference through the clone map after the base class has done its
// own. A new reference field must be added to these lists, or a cloned popup keeps the unmapped
// one.
void NejiBinPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  for (auto* i : {&returnButton, &okButton, &rewardButton, &bar})
    map.remap(*i);
  for (auto* t : {&nejinokazuText, &percentText, &rewardNejiNumText})
    map.remap(*t);
}
