/*
 * Opens and closes the goal list and passes refills and click switching on to its rows. open and
 * close share thisSequence for their fades and switch the board header's bar in opposite ways, so
 * the bar takes no taps while the list is up. The rows are reached through mokuhyouListNodes,
 * where each MokuhyouListNode enters itself.
 */
#include "board/progression/MokuhyouList.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "board/hud/Header.h"
#include "board/progression/MokuhyouChild.h"
#include "board/progression/MokuhyouListNode.h"
#include "board/progression/MokuhyouListScroll.h"
#include "board/scene/GameScene.h"
#include "engine/ui/Image.h"

void MokuhyouList::onStart() {
  if (engine::Image* b = returnButton.get()) {
    MyClickManager* cm = MyClickManager::Instance();
    cm->addEventListener(&b->gameObject(), [this](const MouseEvent&) { onButtonFlg |= 1; });
    cm->setDownMeido(&b->gameObject(), 1);
  }
}

void MokuhyouList::open() {
  init();
  headerTapTarget(false);
  PopAnimation::fadeIn(gameObject(), thisSequence);
}

void MokuhyouList::close() {
  // Clicks go off before the fade starts, so a fading list takes no more taps on its buttons.
  buttonSetMouseEnable(false);
  headerTapTarget(true);
  PopAnimation::fadeOut(gameObject(), thisSequence);
}

void MokuhyouList::init() {
  gameObject().setActive(true);
  // Clicks first, rows second: a row's refill ends in its buttonUpdate, which turns clicks off
  // again where the target is not reached.
  buttonSetMouseEnable(true);
  listUpdate();
}

void MokuhyouList::listUpdate() {
  // Entry 0 is an empty place; with no row registered yet the loop does nothing.
  for (std::size_t i = 1; i < mokuhyouListNodes.size(); ++i)
    if (MokuhyouListNode* node = mokuhyouListNodes[i].get()) node->loadData();
}

void MokuhyouList::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  if (engine::Image* b = returnButton.get()) MyClickManager::Instance()->SetMouseEnable(&b->gameObject(), enable);
  for (std::size_t i = 1; i < mokuhyouListNodes.size(); ++i)
    if (MokuhyouListNode* node = mokuhyouListNodes[i].get())
      if (MokuhyouChild* child = node->mokuhyouChild.get()) child->buttonSetMouseEnable(enable);
}

void MokuhyouList::_remove() {
  PopAnimation::kill(thisSequence);
}

void MokuhyouList::headerTapTarget(bool on) const {
  const GameScene* scene = gameScene.get();
  const Header* h = scene ? scene->header.get() : nullptr;
  if (engine::Image* bar = h ? h->header.get() : nullptr) bar->setRaycastTarget(on);
}

void MokuhyouList::remapRefs(const engine::CloneMap& map) {
  map.remap(header);
  map.remap(footer);
  map.remap(returnButton);
  map.remap(mokuhyouListScroll);
}
