/*
 * Shows a closed door's condition and price and decides whether its unlock button can be used.
 * That decision is kept in `kaihouEnable` and combined with the popup-wide `buttonEnable` whenever
 * clicks are switched.
 */
#include "board/events/OjamaPop.h"

#include "app/MyClickManager.h"
#include "app/WritingStyle.h"
#include "board/events/OjamaJouken.h"
#include "board/layout/HudParts.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void OjamaPop::init() {
  BoardPop::init();
  const OjamaJouken j = OjamaJouken::of(itemNo);
  if (engine::Text* t = joukenText1.get()) t->setText(j.line1());
  if (engine::Text* t = joukenText2.get()) t->setText(j.line2());
  // Must come before `buttonUpdate`, which reads the condition back from the tick's active state.
  if (engine::Image* c = checkImage1.get()) c->gameObject().setActive(j.met());
  WritingStyle::setMoneyTexts(Pro::Instance()->getOjamaKaihouPrice(itemNo), kaihouButtonPriceText1,
                              kaihouButtonPriceText2, kaihouButtonPriceText3);
  buttonUpdate();
}

void OjamaPop::buttonUpdate() {
  const engine::Image* check = checkImage1.get();
  // Without a tick image the button stays unusable. Money exactly equal to the price is enough.
  kaihouEnable = check && check->gameObject().activeSelf() &&
                 Pro::Instance()->getOjamaKaihouPrice(itemNo) <= StatusManager::Instance()->money;
  engine::Image* b = kaihouButton.get();
  if (!b) return;
  b->setSprite(HudParts::sprite(kaihouEnable ? "扉解放ポップ_解放ボタンa" : "扉解放ポップ_解放ボタンb"));
  MyClickManager::Instance()->SetMouseEnable(&b->gameObject(), kaihouEnable && buttonEnable);
}

void OjamaPop::buttonSetMouseEnable(bool enable) {
  // Remembered so that a later `buttonUpdate` does not make the button clickable while the popup's
  // buttons are off.
  buttonEnable = enable;
  MyClickManager* cm = MyClickManager::Instance();
  if (engine::Image* i = bg.get()) cm->SetMouseEnable(&i->gameObject(), enable);
  if (engine::Image* i = closeButton.get()) cm->SetMouseEnable(&i->gameObject(), enable);
  if (engine::Image* b = kaihouButton.get()) cm->SetMouseEnable(&b->gameObject(), enable && kaihouEnable);
}
