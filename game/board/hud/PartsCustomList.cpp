/*
 * Shows, hides and refreshes the row objects that register themselves in `partsCustomListNodes`.
 * Refreshes and button states go from the list through each row to its child. Both fades use the
 * one handle `thisSequence`, which the instant paths and the teardown kill.
 */
#include "board/hud/PartsCustomList.h"

#include "app/PopAnimation.h"
#include "board/hud/PartsCustomChild.h"
#include "board/hud/PartsCustomListNode.h"
#include "board/hud/PartsCustomListScroll.h"
#include "engine/ui/CanvasGroup.h"

void PartsCustomList::init() {
  gameObject().setActive(true);
  listUpdate();
}

void PartsCustomList::listUpdate() {
  // Starts at 1 because `onCreate` puts an empty entry at 0; until a row registers, the loop does
  // nothing.
  for (std::size_t i = 1; i < partsCustomListNodes.size(); ++i)
    if (PartsCustomListNode* node = partsCustomListNodes[i].get()) node->loadData();
}

void PartsCustomList::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  for (std::size_t i = 1; i < partsCustomListNodes.size(); ++i)
    if (PartsCustomListNode* node = partsCustomListNodes[i].get())
      if (PartsCustomChild* child = node->partsCustomChild.get()) child->buttonSetMouseEnable(enable);
}

void PartsCustomList::open(int32_t fadeFlg) {
  gameObject().setActive(true);
  if (fadeFlg == 1) {
    PopAnimation::fadeIn(gameObject(), thisSequence);
    return;
  }
  // A fade still running would go on changing the alpha set below, so it is stopped first.
  PopAnimation::kill(thisSequence);
  if (auto* group = gameObject().getComponent<engine::CanvasGroup>()) group->setAlpha(1);
}

void PartsCustomList::close(int32_t fadeFlg) {
  if (fadeFlg == 1) {
    PopAnimation::fadeOut(gameObject(), thisSequence);
    return;
  }
  PopAnimation::kill(thisSequence);
  // `open` has to undo both steps, the alpha as well as the active state.
  if (auto* group = gameObject().getComponent<engine::CanvasGroup>()) group->setAlpha(0);
  gameObject().setActive(false);
}

void PartsCustomList::_remove() {
  PopAnimation::kill(thisSequence);
}

void PartsCustomList::remapRefs(const engine::CloneMap& map) {
  map.remap(partsCustomListScroll);
  for (auto& n : partsCustomListNodes)
    map.remap(n);
}
