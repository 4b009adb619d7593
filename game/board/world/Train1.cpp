/*
 * The player's train is driven along the route chosen in the scene, one target cell after another,
 * with its custom parts, moving wheels and tap buttons. setNextTarget picks a cell and hands it to
 * the navigation agent; the physics step measures the distance left and, on arrival, either picks
 * the next cell or ends the move and triggers the cell's event. The scene's rootNo and rootIndex
 * hold the place on the route, and moveFlg says whether the train is under way. Without a scene
 * the train only shows itself, with no route, shaking or arrival.
 */
#include "board/world/Train1.h"

#include <cmath>

#include "app/MyUtil.h"
#include "app/SoundManager.h"
#include "board/hud/Header.h"
#include "board/scene/BoardTap.h"
#include "board/scene/GameScene.h"
#include "board/world/Rail.h"
#include "data/Pro.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace {

using ModelList = std::vector<engine::Ref<engine::GameObject>>;

// Applied once for each physics step, so the wheels' speed does not follow the train's.
constexpr float kWheelDegrees = 8;
constexpr float kRod1Step = 0.03f;
constexpr float kRod1Min = -0.15f;

// Starting at from leaves the models before it as they are.
void showAll(const ModelList& models, bool on, std::size_t from = 0) {
  for (std::size_t i = from; i < models.size(); ++i)
    if (engine::GameObject* g = models[i].get()) g->setActive(on);
}

// An index outside the list shows nothing.
void showOne(const ModelList& models, int32_t index) {
  if (index >= 0 && static_cast<std::size_t>(index) < models.size())
    if (engine::GameObject* g = models[static_cast<std::size_t>(index)].get()) g->setActive(true);
}

// One of the models shows (the chosen one).
void oneOf(const ModelList& models, int32_t chosen) {
  // Everything is hidden first, so a change of part leaves no old model behind.
  showAll(models, false);
  showOne(models, chosen);
}

// Model 0 is left alone; a chosen variant from 1 shows.
void optional(const ModelList& models, int32_t chosen) {
  showAll(models, false, 1);
  if (chosen >= 1) showOne(models, chosen);
}

// Here a choice stands for a whole list of models, shown together; outside 0 to 3 all four lists
// stay hidden.
void oneSet(const std::array<ModelList, 4>& sets, int32_t chosen) {
  for (const ModelList& set : sets)
    showAll(set, false);
  if (chosen >= 0 && chosen < 4) showAll(sets[static_cast<std::size_t>(chosen)], true);
}

engine::GameObject* at(const ModelList& models, std::size_t i) {
  return i < models.size() ? models[i].get() : nullptr;
}

void turnX(engine::GameObject* g) {
  if (g) g->transform().rotate({kWheelDegrees, 0, 0}, engine::Space::Self);
}

// A missing entry counts as 0, so a list that is too short gives the basic parts.
int32_t entry(const std::vector<int32_t>& list, std::size_t i) {
  return i < list.size() ? list[i] : 0;
}

}  // namespace

void Train1::onCreate() {
  // References that are already set are kept; only empty ones are looked up on the object itself.
  if (!navMeshAgent)
    navMeshAgent = engine::Ref<engine::NavMeshAgent>(gameObject().getComponent<engine::NavMeshAgent>());
  if (!rb) rb = engine::Ref<engine::Rigidbody>(gameObject().getComponent<engine::Rigidbody>());
  moveEndDistance = 0.1f;
  // On the board the speed is fixed; elsewhere the field keeps its value.
  if (gameScene) speed = 15;
  acceleration = 1000;
  // The values are passed on only after they have been decided above.
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) {
    agent->setSpeed(speed);
    agent->setAcceleration(acceleration);
  }
  connectingRod1SlideZ = 0;
  connectingRod1SlideZPlusFlg = false;
  connectingRod2Angle = 0;
}

void Train1::onStart() {
  // Each listener sets its own bit (1, 2 or 4), so taps on several buttons can be pending
  // together. The time and position of the press are shared by all three.
  BoardTap::listen(&gameObject(), {train1ButtonDownFlg, downTime, downXY},
                   [this](const MouseEvent&) { onButtonFlg |= 1; });
  BoardTap::listen(customButton.get(), {customButtonDownFlg, downTime, downXY},
                   [this](const MouseEvent&) { onButtonFlg |= 2; });
  BoardTap::listen(rewardButtonChild.get(), {rewardButtonDownFlg, downTime, downXY},
                   [this](const MouseEvent&) { onButtonFlg |= 4; });
}

void Train1::onEnable() {
  // A train switched off on its way gets its destination again and drives on.
  if (moveFlg)
    if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->setDestination(targetPosition);
  if (gameScene) setTrainYure(true);
}

// Returns 0 without a scene or with a route number outside either table. The shorter of the two
// coordinate lists counts, so an index below the result is valid in both: 12 x values and 10 y
// values give 10.
int32_t Train1::routeLength() const {
  const GameScene* s = gameScene.get();
  if (!s || s->rootNo < 0 || static_cast<std::size_t>(s->rootNo) >= s->rootPlaceX.size() ||
      static_cast<std::size_t>(s->rootNo) >= s->rootPlaceY.size())
    return 0;
  const auto r = static_cast<std::size_t>(s->rootNo);
  return static_cast<int32_t>(std::min(s->rootPlaceX[r].size(), s->rootPlaceY[r].size()));
}

// Once the index is valid, x and y are filled in even if the cell lies off the map and null is
// returned. With an invalid index they keep the caller's values.
const MapData* Train1::routeCell(int32_t index, int32_t& x, int32_t& y) const {
  const GameScene* s = gameScene.get();
  if (!s || index < 0 || index >= routeLength()) return nullptr;
  x = s->rootPlaceX[static_cast<std::size_t>(s->rootNo)][static_cast<std::size_t>(index)];
  y = s->rootPlaceY[static_cast<std::size_t>(s->rootNo)][static_cast<std::size_t>(index)];
  const MapGrid& grid = Pro::Instance()->mapDatas;
  if (x < 0 || y < 0 || static_cast<std::size_t>(y) >= grid.size() ||
      static_cast<std::size_t>(x) >= grid[y].size())
    return nullptr;
  // The map is stored by rows, so y comes first.
  return &grid[y][x];
}

void Train1::setNextTarget(bool initFlg) {
  GameScene* s = gameScene.get();
  if (!s) return;
  // One before the first cell, because the loop below steps forward before it looks.
  if (initFlg) s->rootIndex = -1;
  const int32_t n = routeLength();
  if (n < 1) {
    engine::Log::error("列車の経路が空です: ", s->rootNo);
    moveFlg = false;
    return;
  }
  int32_t x = 0, y = 0;
  // Cells with a type above 8 are passed over, as are cells off the map, but the last cell ends
  // the search whatever it is. From index 2 with types 9, 9 and 3 ahead, the next target is index
  // 5.
  while (s->rootIndex < n - 1) {
    ++s->rootIndex;
    const MapData* c = routeCell(s->rootIndex, x, y);
    if (c && c->masType() <= 8) break;
  }
  // Called for the coordinates alone; the returned cell is not needed.
  routeCell(s->rootIndex, x, y);
  setTargetPosition(GameScene::cellWorldPosition(x, y));
}

void Train1::setTargetPosition(glm::vec3 position) {
  targetPosition = position;
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->setDestination(position);
  moveFlg = true;
  // A new target gets its full waiting time for a path.
  noPathKeikaTime = 0;
  const GameScene* s = gameScene.get();
  if (!s) return;
  // With no valid route index these stay at -1.
  int32_t x = -1, y = -1;
  routeCell(s->rootIndex, x, y);
  nextRail.reset();
  // The search begins at 1, so rail 0 is never chosen. If no rail lies on the cell, nextRail stays
  // empty and arrive() falls back on the route.
  for (std::size_t k = 1; k < s->rails.size(); ++k)
    if (const Rail* r = s->rails[k].get(); r && r->placeX == x && r->placeY == y) {
      nextRail = s->rails[k];
      break;
    }
  // Cells on the way count as reached from 5 units off, so the next target is set before the train
  // stops there; the last one has to be met within 0.1.
  moveEndDistance = s->rootIndex < routeLength() - 1 ? 5.0f : 0.1f;
}

void Train1::setTargetPositionWarp(glm::vec3 position, StatusManager::TrainHoukou targetHoukou) {
  targetPosition = position;
  // An active agent is moved by its own warp so that its position and the train's agree; otherwise
  // the transform is set directly.
  if (engine::NavMeshAgent* agent = navMeshAgent.get(); agent && agent->isActiveAndEnabled())
    agent->warp(position);
  else
    transform().setPosition(position);
  // Indexed by the direction's number: 1 to 4 give 0, 90, 180 and 270 degrees. Slot 0 is only a
  // filler, and other values leave the heading unchanged.
  static constexpr float kYaw[] = {0, 0, 90, 180, 270};
  const int h = static_cast<int>(targetHoukou);
  if (h >= 1 && h <= 4) {
    const glm::vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles({e.x, kYaw[h], e.z});
  }
  moveFlg = false;
  // The flag stays up for one second of physics time and is then cleared by onFixedUpdate.
  warpFlg = true;
  warpKeikaTime = 0;
}

void Train1::setNavMeshAgentEnable(bool enable) {
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->setEnabled(enable);
}

void Train1::setNavMeshAgentUpdatePositionEnable(bool enable) {
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->setUpdatePosition(enable);
}

void Train1::setTrainYure(bool enable) {
  // Any running shake ends first, so two never work on the same scale.
  _remove();
  engine::GameObject* body = train.get();
  if (!body) return;
  if (!enable) {
    // The shake may have been stopped halfway, so the scale is put back to 1.
    body->transform().setLocalScale(glm::vec3(1));
    return;
  }
  trainSequence = engine::tweens::sequence(world(), body);
  trainSequence->append(engine::tweens::scaleY(body->transform(), 1.0416f, 0.1f));
  trainSequence->append(engine::tweens::scaleY(body->transform(), 1.0f, 0.1f));
  // Repeats the 0.2 second stretch until _remove kills it.
  trainSequence->setLoops(-1);
}

// Entries 1 to 14 each choose one part, and entry 0 is not read. With oneOf a 0 shows the first
// model, while with optional a 0 shows no extra model. Entries 11 and 13 switch whole wheel sets.
void Train1::trainUpdate() {
  const std::vector<int32_t>& c = StatusManager::Instance()->trainPartsCustomNos;
  oneOf(entotsu, entry(c, 1));
  optional(cowCatcher, entry(c, 2));
  oneOf(enshitsu, entry(c, 3));
  optional(headLight, entry(c, 4));
  oneOf(boiler, entry(c, 5));
  optional(silinder, entry(c, 6));
  oneOf(untenshitsu, entry(c, 7));
  optional(numberPlate, entry(c, 8));
  oneOf(sunabako, entry(c, 9));
  optional(kitekiAndKane, entry(c, 10));
  oneSet(senrin, entry(c, 11));
  optional(joukiryuu, entry(c, 12));
  oneSet(dourin, entry(c, 13));
  optional(hitodeSousyoku, entry(c, 14));
}

// arrivalUpdate recognises both a missing agent and an unknown distance by this one value, so the
// two constants have to be equal.
static_assert(Train1::REMAINING_DISTANCE_INIT == engine::kNavUnknownDistance);

float Train1::getPathRemainingDistance() {
  const engine::NavMeshAgent* agent = navMeshAgent.get();
  if (!agent) return REMAINING_DISTANCE_INIT;
  return agent->remainingDistance();
}

void Train1::_remove() {
  if (trainSequence) trainSequence->kill();
  trainSequence.reset();
}

// The physics step, in this order: buttons face the camera, wheels and rods, then on the board
// the kinematic body, the arrival test and the warp timer.
void Train1::onFixedUpdate() {
  buttonsFaceCamera();
  const engine::NavMeshAgent* agent = navMeshAgent.get();
  // Worked out once and used for both wheels and arrival. A train that is standing, or whose agent
  // is off, does neither.
  const bool driving = moveFlg && agent && agent->isActiveAndEnabled();
  if (driving) wheelUpdate();
  // Off the board the wheels may turn, but there is nothing to arrive at.
  if (!gameScene) return;
  if (engine::Rigidbody* body = rb.get(); body && !body->isKinematic()) body->setKinematic(true);
  const float dt = world().time().fixedDeltaTime;
  if (driving) arrivalUpdate(dt);
  if (!warpFlg) return;
  warpKeikaTime += dt;
  if (warpKeikaTime >= 1) {
    warpFlg = false;
    warpKeikaTime = 0;
  }
}

// Repeated in each physics step, since both camera and train can move. The custom button is
// aligned against the camera's up axis, the reward button against its viewing direction.
void Train1::buttonsFaceCamera() {
  engine::Camera* cam = engine::Camera::main(world());
  if (!cam) return;
  const engine::Transform& view = cam->transform();
  if (engine::GameObject* b = customButton.get())
    b->transform().setRotation(engine::Transform::lookRotation(-view.up()));
  if (engine::GameObject* b = rewardButton.get())
    b->transform().setRotation(engine::Transform::lookRotation(-view.forward()));
}

void Train1::wheelUpdate() {
  const std::vector<int32_t>& items = StatusManager::Instance()->items;
  const ModelList& s = senrin[entry(items, StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + 11) < 1 ? 1 : 2];
  const ModelList& d = dourin[entry(items, StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + 13) < 1 ? 1 : 2];
  // In the first set model 0 is the wheel and 1 the rod; in the second, 0 to 2 are wheels and 3 is
  // the rod.
  turnX(at(s, 0));
  for (std::size_t i = 0; i < 3; ++i)
    turnX(at(d, i));
  // The rod slides to and fro between 0 and -0.15 in steps of 0.03, about five each way. Setting
  // it exactly to the limit at each end keeps rounding errors from adding up.
  connectingRod1SlideZ += connectingRod1SlideZPlusFlg ? kRod1Step : -kRod1Step;
  if (connectingRod1SlideZ >= 0) {
    connectingRod1SlideZ = 0;
    connectingRod1SlideZPlusFlg = false;
  } else if (connectingRod1SlideZ <= kRod1Min) {
    connectingRod1SlideZ = kRod1Min;
    connectingRod1SlideZPlusFlg = true;
  }
  const float z = connectingRod1SlideZ;
  // The rod rises a little as it slides back: at -0.15 its height is 0.677 + 0.05 = 0.727 and its
  // z is -0.63.
  if (engine::GameObject* rod = at(s, 1)) rod->transform().setLocalPosition({0, 0.677f - z / 3, z - 0.48f});
  connectingRod2Angle -= kWheelDegrees;
  // Keeps the angle above 0 and at most 360: from 0 the first step gives -8, which becomes 352.
  if (connectingRod2Angle <= 0) connectingRod2Angle += 360;
  const float a = glm::radians(connectingRod2Angle);
  // The rod's centre runs on a circle of radius 0.35 around height 0.8 and z -0.9, one round in 45
  // steps, without being rotated itself.
  if (engine::GameObject* rod = at(d, 3))
    rod->transform().setLocalPosition({0, 0.8f + 0.35f * std::sin(a), -0.9f + 0.35f * std::cos(a)});
}

void Train1::arrivalUpdate(float dt) {
  remainingDistance = getPathRemainingDistance();
  if (remainingDistance >= REMAINING_DISTANCE_INIT) {
    // No usable path: wait a little (a path is planned within a frame), then put the car on its
    // target as a warp would, rather than leave the board waiting for ever.
    noPathKeikaTime += dt;
    // Only unbroken waiting counts, since a usable distance sets the timer back to 0.
    if (noPathKeikaTime < NO_PATH_TIME_MAX) return;
    engine::Log::error("列車の経路がありません。目的地に置きます: (", targetPosition.x, ", ",
                       targetPosition.z, ")");
    if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->warp(targetPosition);
    noPathKeikaTime = 0;
  } else if (!std::isinf(remainingDistance) && remainingDistance > moveEndDistance) {
    noPathKeikaTime = 0;
    return;
  }
  arrive();
}

// Needs a scene, which onFixedUpdate has checked. The cell comes from the rail found with the
// target, or from the route if there is none.
void Train1::arrive() {
  GameScene* s = gameScene.get();
  int32_t x = 0, y = 0;
  const MapData* cell = nullptr;
  if (const Rail* r = nextRail.get())
    cell = &Pro::Instance()->mapDatas[r->placeY][r->placeX];
  else
    cell = routeCell(s->rootIndex, x, y);
  // Not yet the last cell: a countable cell takes one off the remaining count, then the train
  // drives on.
  if (s->rootIndex < routeLength() - 1) {
    if (cell && cell->masType() <= 8) {
      SoundManager::Instance()->playSE("ボタン決定音_プニッ");
      s->masCount -= 1;
      if (Header* h = s->header.get()) h->masCountUpdate();
    }
    setNextTarget(false);
    return;
  }
  moveEnd(cell);
}

void Train1::moveEnd(const MapData* cell) {
  GameScene* s = gameScene.get();
  // The last cell takes one off whatever its type.
  s->masCount -= 1;
  if (Header* h = s->header.get()) h->masCountUpdate();
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->resetPath();
  // Cleared before the cell's event runs, so that a move started by the event would not be
  // cancelled here.
  moveFlg = false;
  if (cell) masDispatch(*cell);
  stopParticlePlay();
  // Asked after the event, so the list is read as the event left it.
  if (!s->masGetItemNos.empty()) s->setItemGetPopOpenFlg();
}

void Train1::stopParticlePlay() {
  engine::ParticleSystem* particles = stopParticle.get();
  if (!particles) return;
  particles->gameObject().setActive(true);
  particles->play();
  // An older timer would hide the effect too soon: after stops at 0 and 1.5 seconds, it would
  // vanish at 2 instead of 3.5.
  if (stopParticleSequence) stopParticleSequence->kill();
  // The callback holds this reference and not the train, and does nothing if the effect is gone by
  // then.
  engine::Ref<engine::ParticleSystem> ref = stopParticle;
  stopParticleSequence = engine::tweens::sequence(world(), this);
  stopParticleSequence->appendInterval(2);
  stopParticleSequence->appendCallback([ref] {
    if (engine::ParticleSystem* p = ref.get()) p->gameObject().setActive(false);
  });
}

// Lists are walked entry by entry, down to the models inside the wheel sets, so that a cloned
// train switches and turns its own parts.
void Train1::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(navMeshAgent);
  map.remap(rb);
  for (auto* r : {&train, &trainCameraPoint, &customButton, &rewardButton, &rewardButtonChild})
    map.remap(*r);
  for (auto* list : {&entotsu, &enshitsu, &boiler, &untenshitsu, &sunabako, &cowCatcher, &headLight,
                     &joukiryuu, &silinder, &numberPlate, &hitodeSousyoku, &kitekiAndKane})
    for (auto& r : *list)
      map.remap(r);
  for (auto& set : senrin)
    for (auto& r : set)
      map.remap(r);
  for (auto& set : dourin)
    for (auto& r : set)
      map.remap(r);
  map.remap(stopParticle);
  map.remap(nextRail);
}
