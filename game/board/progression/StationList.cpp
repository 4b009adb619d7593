/*
 * Runs the full-screen station list over rows that are reused while scrolling. Binding a row
 * stores its station number, registers the row with the list found through the scene, and fills
 * its StationChild. Opening switches the buttons on, recomputes the range, resets the scroll to it
 * and then refreshes the registered rows. The list's own buttons only set bits in onButtonFlg.
 */
#include "board/progression/StationList.h"

#include <algorithm>
#include <string>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "board/scene/GameScene.h"
#include "board/hud/UILayerController.h"
#include "board/hud/Header.h"
#include "board/progression/StationArt.h"
#include "board/progression/StationChild.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

// ---- StationListScroll ----

void StationListScroll::Start() {
  startFromTop(true);
}

void StationListScroll::SetSize() {
  setSizeWithInset(100, 0);
}

// ---- StationListNode ----

void StationListNode::OnUpdateData(int indexTemp, int) {
  // The number is stored before loadData can return early, so a row bound before the board data is
  // ready is filled by a later listUpdate.
  index = indexTemp;
  GameScene* scene = gameScene.get();
  UILayerController* layer = scene ? scene->uiLayerController.get() : nullptr;
  if (StationList* list = layer ? layer->stationList.get() : nullptr) list->addNode(this);
  loadData();
}

void StationListNode::loadData() {
  const GameScene* scene = gameScene.get();
  if (!scene || !scene->dataInitCompleteFlg) return;
  // The range is inclusive: with a range of 12, row 12 is shown and row 13 is hidden.
  if (index > StatusManager::Instance()->stationListRange) {
    gameObject().setActive(false);
    return;
  }
  // A row hidden while bound beyond the range comes back once it is bound within it.
  if (!gameObject().activeSelf()) gameObject().setActive(true);
  if (StationChild* child = stationChild.get()) {
    child->stationChildInit(index);
    child->buttonUpdate();
  }
}

void StationListNode::buttonUpdate() {
  if (StationChild* child = stationChild.get()) child->buttonUpdate();
}

void StationListNode::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(stationChild);
}

// ---- StationList ----

void StationList::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  // The bit is captured by value in the handler because wire has long returned when a press
  // arrives. A button that is not set is skipped.
  const auto wire = [&](const engine::Ref<engine::Image>& button, int32_t bit) {
    if (!button) return;
    cm->addEventListener(&button->gameObject(), [this, bit](const MouseEvent&) { onButtonFlg |= bit; });
    cm->setDownMeido(&button->gameObject(), 1);
  };
  wire(returnButton, 1);
  wire(stationLvupx10SelectButton, 2);
}

namespace {

// Sets whether the header bar takes pointer hits. open turns it off and close turns it on again,
// so the two calls have to stay paired.
void headerBarHits(GameScene* scene, bool on) {
  Header* header = scene ? scene->header.get() : nullptr;
  if (engine::Image* bar = header ? header->header.get() : nullptr) bar->setRaycastTarget(on);
}

}  // namespace

void StationList::open() {
  init();
  headerBarHits(gameScene.get(), false);
  PopAnimation::fadeIn(gameObject(), thisSequence);
}

void StationList::close() {
  // The buttons go off before the fade starts, so the list does not take new presses on them while
  // it is still visible.
  buttonSetMouseEnable(false);
  headerBarHits(gameScene.get(), true);
  PopAnimation::fadeOut(gameObject(), thisSequence);
}

void StationList::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
  listRangeUpdate();
  listUpdate();
  buttonUpdate();
}

void StationList::listRangeUpdate() {
  StatusManager* sm = StatusManager::Instance();
  // The manager has to recompute the range first, since the scroll is reset to the value it leaves
  // in stationListRange.
  sm->stationListRangeUpdate();
  if (StationListScroll* scroll = stationListScroll.get()) scroll->ResetRange(sm->stationListRange, true);
}

void StationList::listUpdate() {
  // Counting starts after the placeholder, so with no row registered the size is 1 and the loop
  // does nothing.
  for (std::size_t i = 1; i < stationListNodes.size(); ++i)
    if (StationListNode* node = stationListNodes[i].get()) node->loadData();
}

void StationList::buttonUpdate() {
  switch (StatusManager::Instance()->stationLvupx10SelectFlg) {
    case 0:
      StationArt::setImage(stationLvupx10SelectButton, "ランクアップx1");
      break;
    case 1:
      StationArt::setImage(stationLvupx10SelectButton, "ランクアップx5");
      break;
    case 2:
      StationArt::setImage(stationLvupx10SelectButton, "ランクアップx10");
      break;
    default:
      break;
  }
}

void StationList::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  StationArt::enable(returnButton, enable);
  StationArt::enable(stationLvupx10SelectButton, enable);
  for (std::size_t i = 1; i < stationListNodes.size(); ++i)
    if (StationListNode* node = stationListNodes[i].get())
      if (StationChild* child = node->stationChild.get()) child->buttonSetMouseEnable(enable);
}

void StationList::addNode(StationListNode* node) {
  // A reused row is bound again and again. The search keeps it in the list once, so listUpdate
  // does not fill it twice.
  for (const auto& n : stationListNodes)
    if (n.get() == node) return;
  stationListNodes.emplace_back(node);
}

void StationList::_remove() {
  // Runs on destruction through onDestroy, so a fade still playing does not go on for a list that
  // is gone.
  PopAnimation::kill(thisSequence);
}

void StationList::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(header);
  map.remap(footer);
  map.remap(returnButton);
  map.remap(stationLvupx10SelectButton);
  map.remap(stationListScroll);
  for (auto& n : stationListNodes)
    map.remap(n);
}
