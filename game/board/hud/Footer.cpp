#include "board/hud/Footer.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "board/scene/GameScene.h"

void Footer::onStart() {
  if (engine::GameObject* b = diceButton.get()) {
    MyClickManager* cm = MyClickManager::Instance();
    cm->addEventListener(b, [this](const MouseEvent&) { onButtonFlg |= 4; });
    cm->setDownMeido(b, 1);
  }
}

void Footer::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
}

void Footer::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  MyClickManager::Instance()->SetMouseEnable(diceButton.get(), buttonEnable);
}

void Footer::open() {
  init();
  PopAnimation::fadeIn(gameObject(), thisSequence);
}

void Footer::close() {
  buttonSetMouseEnable(false);
  PopAnimation::fadeOut(gameObject(), thisSequence);
}

void Footer::_remove() {
  PopAnimation::kill(thisSequence);
}
