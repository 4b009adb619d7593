#include "minigame/PenguinGetHelpPop.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"

void PenguinGetHelpPop::remapRefs(const engine::CloneMap& map) {
  map.remap(bg);
  map.remap(closeButton);
  map.remap(waku);
}

void PenguinGetHelpPop::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  const std::pair<engine::GameObject*, int32_t> buttons[] = {{bg.get(), 1}, {closeButton.get(), 2}};
  for (const auto& [button, bit] : buttons) {
    if (!button) continue;
    cm->addEventListener(button, [this, bit = bit](const MouseEvent&) { onButtonFlg |= bit; });
    cm->setDownMeido(button, 1);
  }
}

void PenguinGetHelpPop::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
}

void PenguinGetHelpPop::open() {
  init();
  if (waku) PopAnimation::open(gameObject(), *waku, thisSequence);
}

void PenguinGetHelpPop::close() {
  buttonSetMouseEnable(false);
  if (waku)
    PopAnimation::close(gameObject(), *waku, thisSequence);
  else
    gameObject().setActive(false);
}

void PenguinGetHelpPop::buttonSetMouseEnable(bool b) {
  buttonEnable = b;
  MyClickManager* cm = MyClickManager::Instance();
  for (auto* button : {bg.get(), closeButton.get()})
    if (button) cm->SetMouseEnable(button, b);
}

void PenguinGetHelpPop::_remove() {
  PopAnimation::kill(thisSequence);
}
