/*
 * Binds a reusable row object to a data row: it stores the index it is handed, registers with the
 * popup's list and passes the index to its child, which then redraws. The list calls `loadData` to
 * refresh the same row later.
 */
#include "board/hud/PartsCustomListNode.h"

#include <algorithm>

#include "board/hud/PartsCustomChild.h"
#include "board/hud/PartsCustomList.h"
#include "board/hud/PartsCustomPop.h"
#include "board/scene/GameScene.h"

void PartsCustomListNode::OnUpdateData(int indexTemp, int) {
  index = indexTemp;
  GameScene* scene = gameScene.get();
  PartsCustomPop* pop = scene ? scene->partsCustomPop.get() : nullptr;
  if (PartsCustomList* list = pop ? pop->partsCustomList.get() : nullptr) {
    std::vector<engine::Ref<PartsCustomListNode>>& nodes = list->partsCustomListNodes;
    // The same object can be handed one index after another, so it is looked up by address to keep
    // it from being listed twice.
    const bool known = std::any_of(nodes.begin(), nodes.end(),
                                   [this](const engine::Ref<PartsCustomListNode>& n) { return n.get() == this; });
    if (!known) nodes.emplace_back(this);
  }
  loadData();
}

void PartsCustomListNode::loadData() {
  const GameScene* scene = gameScene.get();
  // Before the board is ready the index is only stored; a later `loadData` picks it up.
  if (!scene || !scene->dataInitCompleteFlg) return;
  if (PartsCustomChild* child = partsCustomChild.get()) {
    child->index = index;
    child->partsCustomChildInit();
    child->buttonUpdate();
  }
}

void PartsCustomListNode::buttonUpdate() {
  if (PartsCustomChild* child = partsCustomChild.get()) child->buttonUpdate();
}

void PartsCustomListNode::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(partsCustomChild);
}
