/*
 * Falling scaffolds, machines and penguins, the building work and the opening ceremony are staged
 * here as timed sequences. Most steps place or create an object, start a sequence on it and hang
 * sounds and effects on fixed times within it. Objects made in one step are kept in the station's
 * fields and picked up by later ones: the crew made by setPenguinDaiku is set to work by
 * startTontenkanten, and the penguins of setSyunkoushiki act in kusudamaWaru. A missing scene,
 * prefab or object mostly just leaves its part of the show out.
 */
#include <algorithm>

#include "app/SoundManager.h"
#include "board/scene/GameScene.h"
#include "board/world/CraneCar.h"
#include "board/world/Penguin.h"
#include "board/world/PenguinChousa.h"
#include "board/world/PenguinDaiku.h"
#include "board/world/Riyacar.h"
#include "board/world/ShovelCar.h"
#include "board/world/Station.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

// The presentation steps of a station. Each starts its own sequences, bound to the station (and
// to the object they move), and returns at once; the board's station machines pace them.

namespace {

constexpr const char* kBoyon = "サイコロが跳ね返る音_ボヨン";

// Marker of a rank: rank 0 (condition met) and rank 1 share marker 0.
int32_t markerOf(int32_t rank) {
  // Ranks 2 to 5 give markers 1 to 4, and the clamp keeps any other rank inside the five markers:
  // rank 0 would give -1 and becomes 0.
  return std::clamp(rank - 1, 0, 4);
}

void playSE(const char* name) {
  // Without a sound manager the step runs on silently.
  if (SoundManager* s = SoundManager::InstanceIfAny()) s->playSE(name);
}

void playParticle(engine::ParticleSystem* p) {
  if (!p) return;
  // newParticle leaves its effects inactive, so the object is switched on before it plays.
  p->gameObject().setActive(true);
  p->play();
}

}  // namespace

// The object's current local height is taken as the landing height, so it must stand at its final
// place when this is called. It is lifted by height at once and falls back within seconds; callers
// use the returned sequence to add sounds on the same clock.
engine::SequenceHandle Station::drop(engine::GameObject& object, float height, float seconds) {
  engine::Transform& t = object.transform();
  const glm::vec3 p = t.localPosition();
  t.setLocalPosition({p.x, p.y + height, p.z});
  engine::SequenceHandle s = stepSequence();
  s->setTarget(object);
  auto fall = engine::tweens::moveLocalY(t, p.y, seconds);
  fall->setEase(engine::Ease::OutBounce);
  s->append(fall);
  return s;
}

// Position and size can come from different markers: the world position of one and the local scale
// of the other. Both indices must be valid, as only empty references are checked. The result is
// null if the prefab or a marker is missing, or if the prefab has no particle system.
engine::ParticleSystem* Station::newParticle(const engine::Ref<engine::GameObject>& prefab,
                                             int32_t positionMarker, int32_t scaleMarker) {
  const engine::GameObject* original = prefab.get();
  const engine::GameObject* at = tontenkantenParticlePositions[static_cast<std::size_t>(positionMarker)].get();
  const engine::GameObject* scaled = tontenkantenParticlePositions[static_cast<std::size_t>(scaleMarker)].get();
  if (!original || !at || !scaled) return nullptr;
  engine::GameObject* g = world().instantiate(*original, &gameObject());
  // Kept hidden until playParticle shows it.
  g->setActive(false);
  g->transform().setPosition(at->transform().position());
  g->transform().setLocalScale(scaled->transform().localScale());
  return g->getComponent<engine::ParticleSystem>();
}

void Station::stationAshibaFall(int32_t rank) {
  // The previous effect goes first, because the field holds only one.
  removeTontenkantenParticle();
  const GameScene* scene = gameScene.get();
  const int32_t m = markerOf(rank);
  if (scene)
    tontenkantenParticle =
        engine::Ref<engine::ParticleSystem>(newParticle(scene->tontenkantenParticlePrefab, m, m));
  engine::GameObject* ashiba = stationAshibas[static_cast<std::size_t>(m)].get();
  if (!ashiba) return;
  ashiba->setActive(true);
  engine::SequenceHandle s = drop(*ashiba, 20, 1);
  // The callbacks read the field when they fire, not now, so an effect removed in the meantime is
  // simply skipped.
  s->insertCallback(0.5f, [this] {
    playSE(kBoyon);
    playParticle(tontenkantenParticle.get());
  });
  // The fall lasts 1 second, so the effect is hidden 0.2 seconds after the scaffold has come to
  // rest.
  s->insertCallback(1.2f, [this] {
    if (engine::ParticleSystem* p = tontenkantenParticle.get()) p->gameObject().setActive(false);
  });
}

void Station::juukiFall() {
  // A generic lambda, since the two machines are of different types but both have a penguinDaiku.
  // The driver is hidden during the fall and shown again by startTontenkanten.
  auto fall = [this](auto* machine, bool sound) {
    if (!machine) return;
    machine->gameObject().setActive(true);
    if (PenguinDaiku* driver = machine->penguinDaiku.get()) driver->gameObject().setActive(false);
    engine::SequenceHandle s = drop(machine->gameObject(), 20, 1);
    if (sound) s->insertCallback(0.5f, [] { playSE(kBoyon); });
  };
  // Both machines fall together, so only the first brings the sound.
  fall(shovelCar.get(), true);
  fall(craneCar.get(), false);
}

void Station::penguinChousaFall() {
  penguinChousaA = engine::Ref<PenguinChousa>(newPenguinChousa(chousaPoints[0].get()));
  if (PenguinChousa* a = penguinChousaA.get())
    drop(a->gameObject(), 20, 1)->insertCallback(0.5f, [] { playSE(kBoyon); });
  // The second one falls at the same time and stays silent for the same reason as the second
  // machine in juukiFall.
  penguinChousaB = engine::Ref<PenguinChousa>(newPenguinChousa(chousaPoints[1].get()));
  if (PenguinChousa* b = penguinChousaB.get()) drop(b->gameObject(), 20, 1);
}

// Creates one worker as a child of the station, 100 above its resting height, and lets it fall in
// 1.5 seconds. Null means that the scene, the prefab or its PenguinDaiku component is missing.
PenguinDaiku* Station::newPenguinDaiku(const Points& points) {
  const GameScene* scene = gameScene.get();
  const engine::GameObject* prefab = scene ? scene->penguinDaikuPrefab.get() : nullptr;
  if (!prefab) return nullptr;
  engine::GameObject* g = world().instantiate(*prefab, &gameObject());
  g->setActive(true);
  PenguinDaiku* d = g->getComponent<PenguinDaiku>();
  if (!d) return nullptr;
  d->setKoujiPoints(points);
  engine::Transform& t = g->transform();
  const glm::vec3 p = t.localPosition();
  t.setLocalPosition({p.x, p.y + 100, p.z});
  t.setLocalScale(0.4f);
  d->speedHosei();
  // setPenguinDaiku appends to this sequence right after the call, so no other step sequence may
  // be opened in between.
  engine::SequenceHandle s = stepSequence();
  s->setTarget(*g);
  auto fall = engine::tweens::moveLocalY(t, p.y, 1.5f);
  fall->setEase(engine::Ease::OutBounce);
  s->append(fall);
  return d;
}

// The order A to E matters: callers tell the workers' jobs apart by index, and any entry may be
// null.
std::array<PenguinDaiku*, 5> Station::penguinDaikus() const {
  return {penguinDaikuA.get(), penguinDaikuB.get(), penguinDaikuC.get(), penguinDaikuD.get(),
          penguinDaikuE.get()};
}

void Station::setPenguinDaiku() {
  const GameScene* scene = gameScene.get();
  if (!scene) return;
  const Points* points[] = {&koujiPointsA, &koujiPointsB, &koujiPointsC, &koujiPointsD, &koujiPointsE};
  engine::Ref<PenguinDaiku>* fields[] = {&penguinDaikuA, &penguinDaikuB, &penguinDaikuC, &penguinDaikuD,
                                         &penguinDaikuE};
  // Index 1 and 2 get a cart, 3 gets lumber, 0 and 4 carry nothing. startTontenkanten takes the
  // loads away by the same indices.
  for (int i = 0; i < 5; ++i) {
    PenguinDaiku* d = newPenguinDaiku(*points[i]);
    *fields[i] = engine::Ref<PenguinDaiku>(d);
    if (!d) continue;
    // Only A's landing sends them off: all five land together.
    if (i == 0) stepSequences_.back()->appendCallback([this] { movePenguinDaiku(); });
    if (i == 1 || i == 2) {
      if (const engine::GameObject* prefab = scene->riyacarPrefab.get()) {
        // As a child of the worker the cart moves along with him. Its scale multiplies with his:
        // 0.4 times 1.6 makes 0.64 relative to the station.
        engine::GameObject* cart = world().instantiate(*prefab, &d->gameObject());
        d->setRiyacar(cart->getComponent<Riyacar>());
        cart->setActive(true);
        cart->transform().setLocalPosition({0, 0, 12});
        cart->transform().setLocalScale(1.6f);
      }
    } else if (i == 3) {
      if (const engine::GameObject* prefab = scene->mokuzaiPrefab.get()) {
        // Here 0.4 times 2.5 brings the lumber to scale 1 relative to the station.
        engine::GameObject* lumber = world().instantiate(*prefab, &d->gameObject());
        d->setMokuzai(lumber);
        lumber->setActive(true);
        lumber->transform().setLocalPosition({0, 11, -5});
        lumber->transform().setLocalScale(2.5f);
      }
    }
  }
}

void Station::movePenguinDaiku() {
  using S = PenguinDaiku::State;
  // One state for each worker from A to E; the two Hakobu entries line up with the cart pullers.
  const S states[] = {S::Aruku, S::Hakobu, S::Hakobu, S::Hashiru, S::Hashiru};
  const std::array<PenguinDaiku*, 5> crew = penguinDaikus();
  for (std::size_t i = 0; i < crew.size(); ++i)
    if (crew[i]) crew[i]->kensetsuStart(states[i]);
}

void Station::startTontenkanten(int32_t rank) {
  // An effect left from an earlier step, such as the scaffold's fall, is removed before the field
  // is filled again.
  removeTontenkantenParticle();
  const int32_t m = markerOf(rank);
  if (const GameScene* scene = gameScene.get()) {
    tontenkantenParticle =
        engine::Ref<engine::ParticleSystem>(newParticle(scene->tontenkantenParticlePrefab, m, m));
    playParticle(tontenkantenParticle.get());
  }
  const std::array<PenguinDaiku*, 5> crew = penguinDaikus();
  for (std::size_t i = 0; i < crew.size(); ++i) {
    PenguinDaiku* d = crew[i];
    if (!d) continue;
    // The worker is put on his next work point first, then loses his load and turns to his marker.
    d->warpNextKoujiPoint();
    if (i == 1 || i == 2) d->removeRiyacar();
    if (i == 3) d->removeMokuzai();
    // Each faces its own marker whatever the rank.
    d->setLookAt(tontenkantenParticlePositions[i].get());
  }
  auto start = [](auto* machine) {
    if (!machine) return;
    // The driver was hidden by juukiFall and has to be visible again before the machine starts.
    if (PenguinDaiku* driver = machine->penguinDaiku.get()) driver->gameObject().setActive(true);
    machine->play();
  };
  start(shovelCar.get());
  start(craneCar.get());
}

// Only the places change; the markers the workers look at stay as startTontenkanten set them.
void Station::changeTontenkantenPoint() {
  for (PenguinDaiku* d : penguinDaikus())
    if (d) d->warpNextKoujiPoint();
}

void Station::playWhiteOutParticle(int32_t rank) {
  const GameScene* scene = gameScene.get();
  if (!scene) return;
  const int32_t m = markerOf(rank);
  // Five copies are made at the rank's marker, all with the size of marker 3. They are played by
  // index from the front of the list, so the list has to be empty on entry.
  for (int i = 0; i < 5; ++i)
    tontenkantenBigParticles.emplace_back(newParticle(scene->tontenkantenBigParticlePrefab, m, 3));
  playParticle(tontenkantenBigParticles[0].get());
  engine::SequenceHandle s = stepSequence();
  // The first copy plays at once, the other four at 0.5, 1, 1.5 and 2 seconds. The size is tested
  // again at that moment because the list may have been emptied meanwhile.
  for (std::size_t i = 1; i < 5; ++i)
    s->insertCallback(0.5f * static_cast<float>(i), [this, i] {
      if (i < tontenkantenBigParticles.size()) playParticle(tontenkantenBigParticles[i].get());
    });
}

void Station::setSyunkoushiki() {
  engine::GameObject* ceremony = syunkoushiki.get();
  const GameScene* scene = gameScene.get();
  if (!ceremony || !scene) return;
  ceremony->setActive(true);
  const auto n = static_cast<std::size_t>(stationNo);
  // The station number is the index into the prefabs. A negative number turns into a huge one in
  // the cast and so finds no prefab.
  const engine::GameObject* prefab = n < scene->penguinPrefabs.size() ? scene->penguinPrefabs[n].get() : nullptr;
  if (!prefab) return;
  for (const auto& ref : syunkouPenguinPoints) {
    const engine::GameObject* point = ref.get();
    if (!point) continue;
    engine::GameObject* g = world().instantiate(*prefab, ceremony);
    Penguin* p = g->getComponent<Penguin>();
    // The order of this list counts later: kusudamaWaru lets the first entry pull.
    syunkouPenguins.emplace_back(p);
    g->setActive(true);
    // Navigation is switched off before the penguin is placed, so that it stays on its point.
    if (p) p->setNavMeshAgentEnable(false);
    // The point's local position is copied as it is and so read relative to the ceremony object.
    // Of the rotation only the yaw is taken, which keeps the penguin upright.
    g->transform().setLocalPosition(point->transform().localPosition());
    g->transform().setLocalScale(0.2f);
    g->transform().setLocalEulerAngles({0, point->transform().localEulerAngles().y, 0});
  }
}

// The times count from the call: fanfare at 0, the pull at 0.5, the ball's sound and animation at
// 2.5, applause at 3.5 seconds.
void Station::kusudamaWaru() {
  playSE("コミカルファンファーレ");
  engine::SequenceHandle s = stepSequence();
  s->insertCallback(0.5f, [this] {
    if (Penguin* p = syunkouPenguins.empty() ? nullptr : syunkouPenguins[0].get()) p->hipparu();
  });
  s->insertCallback(2.5f, [this] {
    playSE("セレモニー_くす玉");
    if (engine::TimelinePlayer* director = kusudamaPlayableDirector.get()) {
      // Rewinding lets the animation run from its beginning if it has been played before.
      director->setTime(0);
      director->play();
    }
  });
  s->insertCallback(3.5f, [this] {
    for (const auto& ref : syunkouPenguins)
      if (Penguin* p = ref.get()) {
        // Played once for each penguin still there, the one who pulled included.
        playSE("セレモニー_拍手");
        p->hakusyu();
      }
  });
}
