/*
 * At start, a root adds a non-root copy to the objects below it that hold materials; each
 * component releases its own object's materials when destroyed.
 */
#include "app/AutoDestroyMaterials.h"

#include "engine/core/GameObject.h"
#include "engine/render/MaterialHolder.h"

void AutoDestroyMaterials::onStart() {
  if (!IsRoot) return;
  for (engine::MaterialHolder* holder : gameObject().getComponentsInChildren<engine::MaterialHolder>(true)) {
    engine::GameObject& target = holder->gameObject();
    // Keeps it to one component per object, even where an object has several holders.
    if (target.getComponent<AutoDestroyMaterials>()) continue;
    target.addComponent<AutoDestroyMaterials>()->IsRoot = false;
  }
}

void AutoDestroyMaterials::onDestroy() {
  if (auto* holder = gameObject().getComponent<engine::MaterialHolder>()) holder->releaseMaterials();
}
