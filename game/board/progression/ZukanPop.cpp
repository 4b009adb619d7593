/*
 * Turns button taps into bits of onButtonFlg and fades the popup in and out. onStart attaches the
 * listeners, while open and close switch the return button and share thisSequence for their fades.
 */
#include "board/progression/ZukanPop.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "engine/ui/Image.h"

namespace {

engine::GameObject* objectOf(const engine::Ref<engine::Image>& image) {
  engine::Image* i = image.get();
  return i ? &i->gameObject() : nullptr;
}

}  // namespace

void ZukanPop::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  const auto listen = [&](engine::GameObject* g, int32_t bit) {
    if (!g) return;
    // The handler outlives this call, so bit and cm are captured by value. Bits add up until they
    // are cleared: taps on 1 and 8 give 9, and onButtonNo keeps the latest animal key.
    cm->addEventListener(g, [this, bit, cm](const MouseEvent& e) {
      onButtonFlg |= bit;
      if (bit == 8) onButtonNo = cm->getKey(e);
    });
    cm->setDownMeido(g, 1);
  };
  listen(objectOf(returnButton), 1);
  listen(objectOf(nextPageButton), 2);
  listen(objectOf(prevPageButton), 4);
  for (std::size_t i = 0; i < animalButtons.size(); ++i) {
    engine::GameObject* g = objectOf(animalButtons[i]);
    listen(g, 8);
    // An empty entry still uses up its index, so the keys of later buttons do not shift.
    if (g) cm->setKey(g, static_cast<int32_t>(i) + 1);
  }
}

void ZukanPop::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
}

void ZukanPop::open() {
  init();
  PopAnimation::fadeIn(gameObject(), thisSequence);
}

void ZukanPop::close() {
  buttonSetMouseEnable(false);
  PopAnimation::fadeOut(gameObject(), thisSequence);
}

void ZukanPop::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  MyClickManager::Instance()->SetMouseEnable(objectOf(returnButton), enable);
}

void ZukanPop::_remove() {
  PopAnimation::kill(thisSequence);
}
