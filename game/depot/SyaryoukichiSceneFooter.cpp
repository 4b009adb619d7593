/*
 * Turns taps on the two buttons into bits of onButtonFlg, which this class sets but never clears,
 * and keeps the badge and the instruction picture in step with the game. The picture is polled in
 * onUpdate, while the badge changes only when noticeUpdate runs, through init, open or a direct
 * call. Both fades use thisSequence, which _remove kills on destruction.
 */
#include "depot/SyaryoukichiSceneFooter.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "board/hud/Notice.h"
#include "data/StatusManager.h"
#include "depot/NejiBinPop.h"
#include "depot/SyaryoukichiScene.h"
#include "engine/ui/Image.h"

void SyaryoukichiSceneFooter::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  if (engine::Image* b = partsListButton.get()) {
    cm->addEventListener(&b->gameObject(), [this](const MouseEvent&) { onPartsListButton(); });
    cm->setDownMeido(&b->gameObject(), 1);
  }
  if (engine::Image* b = returnButton.get()) {
    cm->addEventListener(&b->gameObject(), [this](const MouseEvent&) { onReturnButton(); });
    cm->setDownMeido(&b->gameObject(), 1);
  }
}

void SyaryoukichiSceneFooter::onUpdate() {
  const SyaryoukichiScene* scene = syaryoukichiScene.get();
  // Without a scene or a bottle popup the popup counts as closed, so the picture stays visible.
  const NejiBinPop* bin = scene ? scene->nejiBinPop.get() : nullptr;
  const bool binShown = bin && bin->gameObject().activeInHierarchy();
  if (engine::Image* s = sousaImage.get()) s->gameObject().setActive(!binShown);
}

void SyaryoukichiSceneFooter::init() {
  gameObject().setActive(true);
  noticeUpdate();
}

void SyaryoukichiSceneFooter::open() {
  // The object is active and the badge up to date before the fade begins.
  init();
  PopAnimation::fadeIn(gameObject(), thisSequence);
}

void SyaryoukichiSceneFooter::close() {
  PopAnimation::fadeOut(gameObject(), thisSequence);
}

void SyaryoukichiSceneFooter::noticeUpdate() {
  Notice* badge = partsListButtonNotice.get();
  if (!badge) return;
  const StatusManager* st = StatusManager::Instance();
  bool lit = false;
  if (st->neji >= StatusManager::TRAIN_PARTS_LVUP_PRICE) {
    for (int32_t n = 1; n <= StatusManager::TRAIN_PARTS_NUM && !lit; ++n) {
      // Part numbers start at 1, so part 1 is read at TRAIN_PARTS_ITEM_INDEX_ADD + 1. An entry
      // beyond the end of items counts as level 0.
      const std::size_t i = static_cast<std::size_t>(StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + n);
      const int32_t level = i < st->items.size() ? st->items[i] : 0;
      // Level 0 and the top level both leave the badge dark; the first part in between lights it
      // and ends the loop.
      lit = level > 0 && level < StatusManager::TRAIN_PARTS_LV_MAX;
    }
  }
  badge->gameObject().setActive(lit);
}

void SyaryoukichiSceneFooter::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  MyClickManager* cm = MyClickManager::Instance();
  for (const auto* b : {&partsListButton, &returnButton})
    if (engine::Image* i = b->get()) cm->SetMouseEnable(&i->gameObject(), enable);
}

void SyaryoukichiSceneFooter::_remove() {
  if (Notice* n = partsListButtonNotice.get()) n->_remove();
  PopAnimation::kill(thisSequence);
}

void SyaryoukichiSceneFooter::remapRefs(const engine::CloneMap& map) {
  map.remap(syaryoukichiScene);
  map.remap(footer);
  map.remap(partsListButton);
  map.remap(returnButton);
  map.remap(sousaImage);
  map.remap(partsListButtonNotice);
}
