/*
 * Links the recycling scroll to a parts row: each time the scroll hands over a part number, the
 * holder stores it, joins the list's refresh set and fills its row.
 */
#include "depot/PartsListNode.h"

#include <algorithm>

#include "depot/PartsChild.h"
#include "depot/PartsList.h"
#include "depot/SyaryoukichiScene.h"
#include "depot/SyaryoukichiSceneUILayerController.h"

void PartsListNode::OnUpdateData(int indexTemp, int) {
  index = indexTemp;
  SyaryoukichiScene* scene = syaryoukichiScene.get();
  SyaryoukichiSceneUILayerController* layer = scene ? scene->syaryoukichiSceneUILayerController.get() : nullptr;
  if (PartsList* list = layer ? layer->partsList.get() : nullptr) {
    auto& nodes = list->partsListNodes;
    // The same holder is bound again and again while scrolling. Comparing pointers keeps it in the
    // list once, so a refresh does not fill its row twice.
    if (std::none_of(nodes.begin(), nodes.end(), [this](const engine::Ref<PartsListNode>& n) { return n.get() == this; }))
      nodes.emplace_back(this);
  }
  loadData();
}

void PartsListNode::loadData() {
  const SyaryoukichiScene* scene = syaryoukichiScene.get();
  // Before the data is ready the row stays unfilled, but index is already stored, so a later
  // loadData fills the right part.
  if (!scene || !scene->dataInitCompleteFlg) return;
  if (PartsChild* child = partsChild.get()) {
    child->partsChildInit(index);
    child->buttonUpdate();
  }
}

void PartsListNode::buttonUpdate() {
  if (PartsChild* child = partsChild.get()) child->buttonUpdate();
}

void PartsListNode::remapRefs(const engine::CloneMap& map) {
  map.remap(syaryoukichiScene);
  map.remap(partsChild);
}
