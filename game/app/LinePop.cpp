#include "app/LinePop.h"

#include "app/MyClickManager.h"
#include "app/PopAnimation.h"

void LinePop::remapRefs(const engine::CloneMap& map) {
  map.remap(bg);
  map.remap(returnButton);
  map.remap(friendButton);
  map.remap(waku);
}

void LinePop::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  const std::pair<engine::GameObject*, void (LinePop::*)()> buttons[] = {
      {bg.get(), &LinePop::onBg},
      {returnButton.get(), &LinePop::onReturnButton},
      {friendButton.get(), &LinePop::onFriendButton}};
  for (const auto& entry : buttons) {
    // Plain names: Clang 14 cannot capture structured bindings in a lambda.
    engine::GameObject* button = entry.first;
    const auto handler = entry.second;
    if (!button) continue;
    cm->addEventListener(button, [this, handler](const MouseEvent&) { (this->*handler)(); });
    cm->setDownMeido(button, 1);
  }
}

void LinePop::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
}

void LinePop::buttonSetMouseEnable(bool b) {
  buttonEnable = b;
  MyClickManager* cm = MyClickManager::Instance();
  for (const auto* button : {&bg, &returnButton, &friendButton})
    cm->SetMouseEnable(button->get(), b);
}

void LinePop::open() {
  init();
  if (waku) PopAnimation::open(gameObject(), *waku, thisSequence);
}

void LinePop::close() {
  buttonSetMouseEnable(false);
  if (waku)
    PopAnimation::close(gameObject(), *waku, thisSequence);
  else
    gameObject().setActive(false);
}

void LinePop::_remove() {
  PopAnimation::kill(thisSequence);
}
