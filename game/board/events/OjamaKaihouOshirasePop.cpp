/*
 * Fills the notice with the door's condition and price, then shows the tick if the condition is
 * met. The tick either stands at full size or is stamped in by a sequence, which is stopped when
 * the popup is removed or destroyed.
 */
#include "board/events/OjamaKaihouOshirasePop.h"

#include "app/PopAnimation.h"
#include "app/SoundManager.h"
#include "app/WritingStyle.h"
#include "board/events/OjamaJouken.h"
#include "data/Pro.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void OjamaKaihouOshirasePop::init() {
  BoardPop::init();
  const OjamaJouken j = OjamaJouken::of(itemNo);
  if (engine::Text* t = joukenText1.get()) t->setText(j.line1());
  if (engine::Text* t = joukenText2.get()) t->setText(j.line2());
  WritingStyle::setMoneyTexts(Pro::Instance()->getOjamaKaihouPrice(itemNo), kaihouPriceText1, kaihouPriceText2,
                              kaihouPriceText3);
  engine::Image* check = checkImage1.get();
  if (!check) return;
  check->gameObject().setActive(j.met());
  engine::Transform& t = check->gameObject().transform();
  if (!checkImage1AnimationFlg) {
    // Restores full size, which a stamp stopped halfway would not have reached.
    t.setLocalScale(1.0f);
    return;
  }
  // The stamp runs whether or not the tick is shown.
  t.setLocalScale(0.0f);
  // Ends a run still going from an earlier opening, so that two sequences never scale the tick
  // together.
  PopAnimation::kill(checkImage1Sequence);
  checkImage1Sequence = engine::tweens::sequence(world(), &gameObject());
  checkImage1Sequence->appendInterval(1);
  checkImage1Sequence->appendCallback([] { SoundManager::Instance()->playSE("スタンプ音_ポムッ"); });
  // Grows from 1 s to 1.5 s, overshooting to 1.5, then settles at normal size by 2 s.
  checkImage1Sequence->append(engine::tweens::scale(t, 1.5f, 0.5f));
  checkImage1Sequence->append(engine::tweens::scale(t, 1.0f, 0.5f));
}

void OjamaKaihouOshirasePop::_remove() {
  BoardPop::_remove();
  PopAnimation::kill(checkImage1Sequence);
}
