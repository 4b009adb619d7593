/*
 * Hands a row its goal number and refills it, entering the row in the goal list reached through
 * the scene.
 */
#include "board/progression/MokuhyouListNode.h"

#include <algorithm>

#include "board/hud/UILayerController.h"
#include "board/progression/MokuhyouChild.h"
#include "board/progression/MokuhyouList.h"
#include "board/scene/GameScene.h"

void MokuhyouListNode::OnUpdateData(int indexTemp, int) {
  index = indexTemp;
  GameScene* scene = gameScene.get();
  UILayerController* layer = scene ? scene->uiLayerController.get() : nullptr;
  if (MokuhyouList* list = layer ? layer->mokuhyouList.get() : nullptr) {
    std::vector<engine::Ref<MokuhyouListNode>>& nodes = list->mokuhyouListNodes;
    // The check keeps a row from being entered twice. Places go by the order of first filling, so
    // entry k is goal k only when the rows are first filled from goal 1 upwards.
    const bool known = std::any_of(nodes.begin(), nodes.end(),
                                   [this](const engine::Ref<MokuhyouListNode>& n) { return n.get() == this; });
    if (!known) nodes.emplace_back(this);
  }
  loadData();
}

void MokuhyouListNode::loadData() {
  const GameScene* scene = gameScene.get();
  // A row filled before startup is complete may already be registered but is not drawn; a later
  // listUpdate fills it.
  if (!scene || !scene->dataInitCompleteFlg) return;
  if (MokuhyouChild* child = mokuhyouChild.get()) {
    child->index = index;
    child->mokuhyouChildInit();
    child->buttonUpdate();
  }
}

void MokuhyouListNode::buttonUpdate() {
  if (MokuhyouChild* child = mokuhyouChild.get()) child->buttonUpdate();
}

void MokuhyouListNode::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(mokuhyouChild);
}
