/*
 * Opens and closes a popup and gathers its clicks as bits in onButtonFlg, set by the listeners
 * that onStart attaches to the buttons.
 */
#include "app/StandardPop.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"

void StandardPop::remapRefs(const engine::CloneMap& map) {
  map.remap(waku);
}

void StandardPop::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  for (const auto& [button, bit] : popButtons()) {
    if (!button) continue;
    // OR-ing keeps the bits of earlier clicks that have not been cleared yet.
    cm->addEventListener(button, [this, bit = bit](const MouseEvent&) { onButtonFlg |= bit; });
    cm->setDownMeido(button, 1);
  }
}

void StandardPop::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
}

void StandardPop::open() {
  init();
  if (waku) PopAnimation::open(gameObject(), *waku, thisSequence);
}

void StandardPop::close() {
  // Buttons go off before the animation starts, so a closing popup takes no more clicks; init
  // turns them on again.
  buttonSetMouseEnable(false);
  if (waku)
    PopAnimation::close(gameObject(), *waku, thisSequence);
  else
    gameObject().setActive(false);
}

void StandardPop::buttonSetMouseEnable(bool b) {
  buttonEnable = b;
  MyClickManager* cm = MyClickManager::Instance();
  for (const auto& entry : popButtons())
    cm->SetMouseEnable(entry.first, b);
}

void StandardPop::_remove() {
  PopAnimation::kill(thisSequence);
}
