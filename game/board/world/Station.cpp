#include "board/world/Station.h"

#include "board/scene/GameScene.h"
#include "board/world/KanbanMark.h"
#include "data/StatusManager.h"

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* g = object.get()) g->setActive(on);
}

int32_t entry(const std::vector<int32_t>& list, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                     : 0;
}

}  // namespace

void Station::onCreate() {
  stationCameraPoints.clear();
  for (const auto& marker : tontenkantenParticlePositions) {
    engine::GameObject* m = marker.get();
    if (!m) continue;
    engine::GameObject* copy = world().createObject(m->name() + "CameraPoint", &gameObject());
    copy->transform().setPosition(m->transform().position());
    stationCameraPoints.emplace_back(copy);
  }
}

void Station::stationUpdate() {
  const StatusManager* st = StatusManager::Instance();
  const int32_t level = entry(st->stationLevels, stationNo);
  const int32_t rank = entry(st->stationRanks, stationNo);
  show(kensetsuYoteichiKanban, level < 0);
  for (int k = 0; k < 5; ++k)
    show(stationObjects[static_cast<std::size_t>(k)], rank > k);
  show(stationAshibas[0], level == 0);
  for (std::size_t k = 1; k < stationAshibas.size(); ++k)
    show(stationAshibas[k], false);
  show(syunkoushiki, false);
}

void Station::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  for (auto* r : {&stationKanban, &kensetsuYoteichiKanban, &syunkoushiki, &kusudama})
    map.remap(*r);
  for (auto& r : stationObjects)
    map.remap(r);
  for (auto& r : stationAshibas)
    map.remap(r);
  for (auto& r : tontenkantenParticlePositions)
    map.remap(r);
  for (auto& r : stationCameraPoints)
    map.remap(r);
  map.remap(kanbanMark);
}
