/*
 * Shows and hides the full-screen parts list, at once or with a fade, and refreshes the rows in
 * it. Row holders add themselves to partsListNodes when they are first bound, so listUpdate
 * reaches just the rows that exist by then. The fades in both directions share thisSequence.
 */
#include "depot/PartsList.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "depot/DepotArt.h"
#include "depot/SyaryoukichiScene.h"
#include "depot/PartsListNode.h"
#include "depot/PartsListScroll.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void PartsList::onCreate() {
  // Reserves entry 0 as an empty place, since holders are appended behind it and listUpdate starts
  // at 1.
  if (partsListNodes.empty()) partsListNodes.assign(1, {});
}

void PartsList::onStart() {
  if (engine::Image* b = returnButton.get()) {
    MyClickManager* cm = MyClickManager::Instance();
    cm->addEventListener(&b->gameObject(), [this](const MouseEvent&) { onButtonFlg |= 1; });
    cm->setDownMeido(&b->gameObject(), 1);
  }
}

void PartsList::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
  listUpdate();
}

// init comes first in both cases, because the object has to be active and its rows current before
// it becomes visible.
void PartsList::open(int32_t fadeFlg) {
  init();
  if (fadeFlg) {
    PopAnimation::fadeIn(gameObject(), thisSequence);
    return;
  }
  // A fade still running would go on changing the alpha after it is set to 1 here.
  PopAnimation::kill(thisSequence);
  if (auto* g = gameObject().getComponent<engine::CanvasGroup>()) g->setAlpha(1);
}

void PartsList::close(int32_t fadeFlg) {
  // Switched off before the fade, so the return button cannot be pressed again while the list is
  // disappearing.
  buttonSetMouseEnable(false);
  if (fadeFlg) {
    PopAnimation::fadeOut(gameObject(), thisSequence);
    return;
  }
  PopAnimation::kill(thisSequence);
  if (auto* g = gameObject().getComponent<engine::CanvasGroup>()) g->setAlpha(0);
  gameObject().setActive(false);
}

void PartsList::listUpdate() {
  for (std::size_t i = 1; i < partsListNodes.size(); ++i)
    if (PartsListNode* node = partsListNodes[i].get()) node->loadData();
}

void PartsList::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  DepotArt::enable(returnButton, enable);
}

void PartsList::_remove() {
  PopAnimation::kill(thisSequence);
}

// Null when no scroll is assigned, so callers have to check.
engine::RectTransform* PartsList::scrollRect() const {
  PartsListScroll* s = partsListScroll.get();
  return s ? s->gameObject().rectTransform() : nullptr;
}

void PartsList::remapRefs(const engine::CloneMap& map) {
  map.remap(syaryoukichiScene);
  map.remap(header);
  map.remap(footer);
  map.remap(returnButton);
  map.remap(partsListScroll);
  for (auto& n : partsListNodes)
    map.remap(n);
}
