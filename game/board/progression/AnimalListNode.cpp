/*
 * Ties a reusable row object to the data row it must show. An update stores the row, registers the
 * object with the list and loads the cells; the list calls `loadData` again for later refreshes.
 */
#include "board/progression/AnimalListNode.h"

#include <algorithm>

#include "board/hud/UILayerController.h"
#include "board/progression/AnimalChild.h"
#include "board/progression/AnimalList.h"
#include "board/scene/GameScene.h"

void AnimalListNode::OnUpdateData(int indexTemp, int) {
  index = indexTemp;
  GameScene* scene = gameScene.get();
  UILayerController* layer = scene ? scene->uiLayerController.get() : nullptr;
  if (AnimalList* list = layer ? layer->animalList.get() : nullptr) {
    std::vector<engine::Ref<AnimalListNode>>& nodes = list->animalListNodes;
    // The same object comes back with other rows, and a second entry would make the list refresh
    // it twice.
    const bool known = std::any_of(nodes.begin(), nodes.end(),
                                   [this](const engine::Ref<AnimalListNode>& n) { return n.get() == this; });
    if (!known) nodes.emplace_back(this);
  }
  loadData();
}

void AnimalListNode::loadData() {
  const GameScene* scene = gameScene.get();
  // Until the board data is ready only `index` is kept; a later `loadData` fills the cells from
  // it.
  if (!scene || !scene->dataInitCompleteFlg) return;
  if (AnimalChild* child = animalChild.get()) {
    child->index = index;
    child->animalChildInit();
  }
}

void AnimalListNode::remapRefs(const engine::CloneMap& map) {
  map.remap(animalChild);
}
