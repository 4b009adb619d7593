/*
 * Shows a station in the state its saved level and rank call for, and owns the helpers spawned for
 * it. onStart registers the taps, which only leave bits and numbers in the onButton fields.
 * stationUpdate can be called repeatedly: it sets visibility afresh and spawns the two surveyors
 * only if they are absent. The remove methods destroy spawned objects and clear their references,
 * and _remove runs them together and stops the sequences handed out by stepSequence.
 */
#include "board/world/Station.h"

#include "board/scene/BoardTap.h"
#include "board/scene/GameScene.h"
#include "board/world/CraneCar.h"
#include "board/world/KanbanMark.h"
#include "board/world/Penguin.h"
#include "board/world/PenguinChousa.h"
#include "board/world/PenguinDaiku.h"
#include "board/world/ShovelCar.h"
#include "data/StatusManager.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* g = object.get()) g->setActive(on);
}

// An index outside the list reads as 0, which stationUpdate takes as level 0 and rank 0, not as
// the negative level that shows the kensetsuYoteichiKanban sign.
int32_t entry(const std::vector<int32_t>& list, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                     : 0;
}

template <class T>
void showMachine(const engine::Ref<T>& machine, bool on) {
  T* m = machine.get();
  if (!m) return;
  m->gameObject().setActive(on);
  // The driver is hidden in both cases, even when the machine itself is being shown.
  if (PenguinDaiku* driver = m->penguinDaiku.get()) driver->gameObject().setActive(false);
}

}  // namespace

void Station::onCreate() {
  stationCameraPoints.clear();
  for (const auto& marker : tontenkantenParticlePositions) {
    const engine::GameObject* m = marker.get();
    // Empty markers are skipped, so stationCameraPoints can be shorter than the marker list and
    // its indices need not match.
    if (!m) continue;
    engine::GameObject* copy = world().instantiate(*m, &gameObject());
    copy->setActive(true);
    // The copy is now a child of the station, so the marker's world position is set explicitly; a
    // local position copied from under another parent would land elsewhere.
    copy->transform().setPosition(m->transform().position());
    stationCameraPoints.emplace_back(copy);
  }
  tontenkantenBigParticles.clear();
  syunkouPenguins.clear();
}

void Station::stationPenguinPointsSet() {
  for (std::size_t r = 0; r < stationPenguins.size(); ++r)
    for (std::size_t p = 0; p < stationPenguins[r].size(); ++p) {
      Penguin* resident = stationPenguins[r][p].get();
      // A resident with no entry, or with an empty list of points, is passed over and keeps what
      // it had.
      if (!resident || p >= stationPenguinPoints[r].size() || stationPenguinPoints[r][p].empty()) continue;
      resident->setStationPenguinPoint(stationPenguinPoints[r][p]);
    }
}

void Station::onStart() {
  BoardTap::listen(stationKanban.get(), {stationKanbanButtonDownFlg, downTime, downXY},
                   [this](const MouseEvent&) { onButtonFlg |= 1; });
  for (const auto& rank : stationPenguins)
    for (const auto& resident : rank) {
      Penguin* p = resident.get();
      if (!p) continue;
      // Both numbers are copied into the listener at start, so later changes to the penguin's
      // fields do not alter what a tap reports.
      const int32_t no = p->stationRankNo, sub = p->penguinNo;
      BoardTap::listen(&p->gameObject(), {penguinButtonDownFlg, downTime, downXY},
                       [this, no, sub](const MouseEvent&) {
                         // Bit 2 marks a resident and bit 1 the sign, so both can be pending
                         // together. Tapping the resident with stationRankNo 3 and penguinNo 1
                         // adds bit 2 and stores 3 and 1; a later resident tap overwrites those
                         // numbers.
                         onButtonFlg |= 2;
                         onButtonNo = no;
                         onButtonNoSUB = sub;
                       });
    }
}

void Station::stationUpdate() {
  const StatusManager* st = StatusManager::Instance();
  const int32_t level = entry(st->stationLevels, stationNo);
  const int32_t rank = entry(st->stationRanks, stationNo);
  show(kensetsuYoteichiKanban, level < 0);
  // Looks accumulate with rank: rank 3 shows objects 0, 1 and 2 and hides 3 and 4.
  for (int k = 0; k < 5; ++k)
    show(stationObjects[static_cast<std::size_t>(k)], rank > k);
  // Only the first scaffold can be shown here; the others are hidden on each refresh, whatever the
  // level.
  show(stationAshibas[0], level == 0);
  for (std::size_t k = 1; k < stationAshibas.size(); ++k)
    show(stationAshibas[k], false);
  show(syunkoushiki, false);
  if (level == 0) {
    // The check keeps a repeated refresh at level 0 from adding more surveyors. Leaving level 0
    // does not remove them here; that is the job of removePenguinChousa.
    if (!penguinChousaA) penguinChousaA = engine::Ref<PenguinChousa>(newPenguinChousa(chousaPoints[0].get()));
    if (!penguinChousaB) penguinChousaB = engine::Ref<PenguinChousa>(newPenguinChousa(chousaPoints[1].get()));
  }
  showMachine(shovelCar, level == 0);
  showMachine(craneCar, level == 0);
  stationPenguinUpdate();
}

PenguinChousa* Station::newPenguinChousa(const engine::GameObject* point) {
  const GameScene* scene = gameScene.get();
  const engine::GameObject* prefab = scene ? scene->penguinChousaPrefab.get() : nullptr;
  // A null result leaves the caller's reference empty, so the next refresh at level 0 tries again.
  if (!prefab || !point) return nullptr;
  engine::GameObject* g = world().instantiate(*prefab, &gameObject());
  g->setActive(true);
  // The surveyor is a child of the station, so this local position matches the point's place only
  // when the point shares that parent.
  g->transform().setLocalPosition(point->transform().localPosition());
  g->transform().setLocalScale(0.4f);
  // Only the heading is taken over, so a tilted point does not tip the surveyor.
  g->transform().setLocalEulerAngles({0, point->transform().localEulerAngles().y, 0});
  return g->getComponent<PenguinChousa>();
}

void Station::destroy(engine::GameObject* object) {
  if (object) world().destroy(object);
}

void Station::removeTontenkantenParticle() {
  if (engine::ParticleSystem* p = tontenkantenParticle.get()) destroy(&p->gameObject());
  tontenkantenParticle = {};
  for (auto& p : tontenkantenBigParticles) {
    if (engine::ParticleSystem* big = p.get()) destroy(&big->gameObject());
    p = {};
  }
  tontenkantenBigParticles.clear();
}

void Station::removePenguinChousa() {
  // The loop runs over the addresses of the members, so the assignment clears the fields
  // themselves and not copies.
  for (auto* surveyor : {&penguinChousaA, &penguinChousaB}) {
    if (PenguinChousa* c = surveyor->get()) destroy(&c->gameObject());
    *surveyor = {};
  }
}

void Station::removePenguinDaiku() {
  for (auto* carpenter : {&penguinDaikuA, &penguinDaikuB, &penguinDaikuC, &penguinDaikuD, &penguinDaikuE}) {
    if (PenguinDaiku* d = carpenter->get()) destroy(&d->gameObject());
    *carpenter = {};
  }
}

void Station::removeSyunkouPenguin() {
  for (auto& p : syunkouPenguins) {
    if (Penguin* penguin = p.get()) destroy(&penguin->gameObject());
    p = {};
  }
  syunkouPenguins.clear();
}

void Station::_remove() {
  removeTontenkantenParticle();
  removePenguinChousa();
  removePenguinDaiku();
  removeSyunkouPenguin();
  // A step's sequence still running would call into what was just destroyed.
  for (auto& s : stepSequences_)
    if (s) s->kill();
  stepSequences_.clear();
}

engine::SequenceHandle Station::stepSequence() {
  // Empty and finished handles are dropped first, which keeps the list from growing with each
  // step.
  std::erase_if(stepSequences_, [](const engine::SequenceHandle& s) { return !s || !s->isActive(); });
  engine::SequenceHandle s = engine::tweens::sequence(world(), this);
  // The list shares the handle with the caller, so _remove can still kill a sequence the caller
  // has let go of.
  stepSequences_.push_back(s);
  return s;
}

void Station::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  for (auto* r : {&stationKanban, &kensetsuYoteichiKanban, &syunkoushiki, &kusudama})
    map.remap(*r);
  for (auto* list : {&stationObjects, &stationAshibas, &tontenkantenParticlePositions})
    for (auto& r : *list)
      map.remap(r);
  for (auto& rank : stationPenguins)
    for (auto& r : rank)
      map.remap(r);
  // Points are nested by rank, then by resident, then as that resident's list, hence the three
  // loops.
  for (auto& rank : stationPenguinPoints)
    for (auto& points : rank)
      for (auto& r : points)
        map.remap(r);
  for (auto& r : chousaPoints)
    map.remap(r);
  for (auto& r : stationCameraPoints)
    map.remap(r);
  for (auto* list : {&koujiPointsA, &koujiPointsB, &koujiPointsC, &koujiPointsD, &koujiPointsE,
                     &syunkouPenguinPoints})
    for (auto& r : *list)
      map.remap(r);
  map.remap(shovelCar);
  map.remap(craneCar);
  map.remap(kusudamaPlayableDirector);
  map.remap(kanbanMark);
}
