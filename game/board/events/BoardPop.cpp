#include "board/events/BoardPop.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "board/GameScene.h"

void BoardPop::addButton(engine::GameObject* button, int32_t bit) {
  buttons_.push_back({engine::Ref<engine::GameObject>(button), bit});
}

void BoardPop::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  for (const PopButton& b : buttons_) {
    engine::GameObject* object = b.object.get();
    if (!object) continue;
    const int32_t bit = b.bit;
    cm->addEventListener(object, [this, bit](const MouseEvent&) { onButtonFlg |= bit; });
    cm->setDownMeido(object, 1);
  }
}

void BoardPop::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
}

void BoardPop::open() {
  init();
  if (engine::GameObject* frame = waku.get()) PopAnimation::open(gameObject(), *frame, thisSequence);
}

void BoardPop::close() {
  buttonSetMouseEnable(false);
  if (engine::GameObject* frame = waku.get()) PopAnimation::close(gameObject(), *frame, thisSequence);
  else gameObject().setActive(false);
}

void BoardPop::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  MyClickManager* cm = MyClickManager::Instance();
  for (const PopButton& b : buttons_) cm->SetMouseEnable(b.object.get(), buttonEnable);
}

void BoardPop::_remove() { PopAnimation::kill(thisSequence); }

void BoardPop::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(waku);
  for (PopButton& b : buttons_) map.remap(b.object);
}
