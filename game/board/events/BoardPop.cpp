#include "board/events/BoardPop.h"

#include "app/MainEngine.h"
#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "board/scene/GameScene.h"
#include "services/UniWebAd.h"

void BoardPop::addButton(engine::GameObject* button, int32_t bit) {
  buttons_.push_back({engine::Ref<engine::GameObject>(button), bit});
}

void BoardPop::setFullScreen(bool stopsFooterBanner) {
  fullScreen_ = true;
  stopsFooterBanner_ = stopsFooterBanner;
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
  if (fullScreen_) {
    PopAnimation::fadeIn(gameObject(), thisSequence);
    if (stopsFooterBanner_) footerBanner(false);
    return;
  }
  if (engine::GameObject* frame = waku.get()) PopAnimation::open(gameObject(), *frame, thisSequence);
}

void BoardPop::close() {
  buttonSetMouseEnable(false);
  if (fullScreen_) {
    PopAnimation::fadeOut(gameObject(), thisSequence);
    if (stopsFooterBanner_) footerBanner(true);
    return;
  }
  if (engine::GameObject* frame = waku.get())
    PopAnimation::close(gameObject(), *frame, thisSequence);
  else
    gameObject().setActive(false);
}

void BoardPop::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  MyClickManager* cm = MyClickManager::Instance();
  for (const PopButton& b : buttons_)
    cm->SetMouseEnable(b.object.get(), buttonEnable);
}

void BoardPop::_remove() {
  PopAnimation::kill(thisSequence);
}

void BoardPop::footerBanner(bool start) const {
  MainEngine* engine = MainEngine::InstanceIfAny();
  UniWebAd* banner = engine ? engine->ad_footer : nullptr;
  if (!banner) return;
  if (start)
    banner->_start();
  else
    banner->_stop();
}

void BoardPop::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(waku);
  for (PopButton& b : buttons_)
    map.remap(b.object);
}
