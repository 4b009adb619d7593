/*
 * Chooses between the two popup variants: a standard popup is handed to StandardPop, while a
 * full-screen one runs init and the PopAnimation fades from here. Both fades go through the same
 * thisSequence handle. Buttons collected by addButton reach the base class through popButtons as
 * plain pointer and bit pairs.
 */
#include "board/events/BoardPop.h"

#include "app/MainEngine.h"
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

std::vector<std::pair<engine::GameObject*, int32_t>> BoardPop::popButtons() {
  std::vector<std::pair<engine::GameObject*, int32_t>> out;
  out.reserve(buttons_.size());
  for (const PopButton& b : buttons_)
    out.emplace_back(b.object.get(), b.bit);
  return out;
}

void BoardPop::open() {
  if (!fullScreen_) return StandardPop::open();
  init();
  PopAnimation::fadeIn(gameObject(), thisSequence);
  if (stopsFooterBanner_) footerBanner(false);
}

void BoardPop::close() {
  if (!fullScreen_) return StandardPop::close();
  // Disabled before the fade starts, so a click on the fading view cannot set another bit.
  buttonSetMouseEnable(false);
  PopAnimation::fadeOut(gameObject(), thisSequence);
  if (stopsFooterBanner_) footerBanner(true);
}

void BoardPop::footerBanner(bool start) const {
  // Without an engine instance or a footer banner the popup still opens and closes; only the
  // banner step is skipped.
  MainEngine* engine = MainEngine::InstanceIfAny();
  UniWebAd* banner = engine ? engine->ad_footer : nullptr;
  if (!banner) return;
  if (start)
    banner->_start();
  else
    banner->_stop();
}

void BoardPop::remapRefs(const engine::CloneMap& map) {
  StandardPop::remapRefs(map);
  map.remap(gameScene);
  for (PopButton& b : buttons_)
    map.remap(b.object);
}
