/*
 * Drives a penguin by a table of states: setState looks up the entry and applies its animator
 * parameters, time limit and agent speed together. Walks store a destination and a walking state,
 * and isMoveEnd is then polled each frame to decide on arrival. onUpdate picks the routine by the
 * scene the penguin belongs to. An event walk takes precedence over the station routine and
 * reports its end to the board. stateTime is shared by the idle and walk timing, and setState
 * restarts it.
 */
#include "board/world/Penguin.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/SoundManager.h"
#include "board/scene/GameScene.h"
#include "board/world/StationPenguinRoutine.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"

namespace {

using S = Penguin::State;
using M = Penguin::Movement;

// Every state not named otherwise: its own parameter, 60 s, standing still.
const std::array<Penguin::StateData, Penguin::STATE_NUM> kStates{{
    {S::Idle, "", nullptr, -1, M::Stop},
    {S::Keirei, "Keirei", "ShuppatsuShinkou", 60, M::Stop},
    {S::Tewofuru, "Tewofuru", "ShuppatsuShinkou", 60, M::Stop},
    {S::Oyogu, "Oyogu", nullptr, 60, M::Walk},
    {S::Aruku, "Aruku", nullptr, 60, M::Walk},
    {S::Hashiru, "Hashiru", nullptr, 60, M::Run},
    {S::Jump, "Jump", nullptr, 60, M::Stop},
    {S::Suwaru, "Suwaru", nullptr, 10.1f, M::Stop},
    {S::Korobu, "Korobu", "Hashiru", 10, M::Stop},
    {S::Butsukaru, "Butsukaru", "Hashiru", 60, M::Stop},
    {S::Hakusyu, "Hakusyu", nullptr, 60, M::Stop},
    {S::Hipparu, "Hipparu", nullptr, 60, M::Stop},
    {S::ItemHakken, "ItemHakken", nullptr, 1, M::Stop},
    {S::ItemGet, "ItemGet", nullptr, 2, M::Stop},
    {S::ItemDash, "ItemDash", nullptr, 60, M::Run},
    {S::Hokaku, "Hokaku", nullptr, 60, M::Stop},
    {S::Nigeru, "Nigeru", nullptr, 60, M::Stop},
    {S::Yuudou, "Yuudou", nullptr, 60, M::Stop},
    {S::Nayamu, "Nayamu", nullptr, 60, M::Stop},
    {S::FishOpen, "FishOpen", nullptr, 60, M::Stop},
    {S::FishSasaeru, "FishSasaeru", nullptr, 60, M::Stop},
    {S::ChairDrink, "ChairDrink", nullptr, 60, M::Stop},
    {S::TrayHakobu, "TrayHakobu", nullptr, 60, M::Walk},
    {S::TableFuku, "TableFuku", nullptr, 60, M::Stop},
    {S::TakaraOpen, "TakaraOpen", nullptr, 60, M::Stop},
    {S::UdewokumuBack, "UdewokumuBack", nullptr, 60, M::Stop},
    {S::Yousetsu, "Yousetsu", nullptr, 60, M::Stop},
    {S::Senjou, "Senjou", nullptr, 60, M::Stop},
    {S::Switchpush, "Switchpush", nullptr, 60, M::Stop},
    {S::SwimStand, "SwimStand", nullptr, 60, M::Stop},
    {S::SwimNaderu, "SwimNaderu", nullptr, 60, M::Stop},
    {S::Oide, "Oide", "ChairSit", 60, M::Stop},
    {S::ForYou, "ForYou", nullptr, 60, M::Stop},
    {S::Kansyajou, "Kansyajou", nullptr, 60, M::Stop},
    {S::Kansyajoumae, "Kansyajoumae", nullptr, 60, M::Stop},
    {S::ChairSit, "ChairSit", nullptr, 60, M::Stop},
    {S::Syobon, "Syobon", nullptr, 60, M::Walk},
    {S::Chousa, "Chousa", nullptr, 60, M::Stop},
    {S::Uranai, "Uranai", nullptr, 60, M::Stop},
    {S::UranaiBig, "UranaiBig", nullptr, 60, M::Stop},
    {S::UranaiSmall, "UranaiSmall", nullptr, 60, M::Stop},
    {S::SwimOriru, "SwimOriru", nullptr, 60, M::Stop},
    {S::AsewoNuguu, "AsewoNuguu", nullptr, 60, M::Stop},
    {S::KoshiniTewoateru, "KoshiniTewoateru", nullptr, 60, M::Stop},
    {S::TontenKanten, "TontenKanten", nullptr, 60, M::Stop},
    {S::Ewokaku, "Ewokaku", nullptr, 60, M::Stop},
    {S::Shopping, "Shopping", nullptr, 60, M::Walk},
    {S::ShoppingNayamu, "ShoppingNayamu", nullptr, 60, M::Stop},
    {S::MiageteNayamu, "MiageteNayamu", nullptr, 60, M::Stop},
    {S::Dokusyo, "Dokusyo", nullptr, 60, M::Stop},
    {S::MiageteKansoku, "MiageteKansoku", nullptr, 60, M::Stop},
    {S::Jikken, "Jikken", nullptr, 60, M::Stop},
    {S::Acrobat, "Acrobat", nullptr, 60, M::Stop},
    {S::KuchuBranco, "KuchuBranco", nullptr, 60, M::Stop},
    {S::JyouroMizuyari, "JyouroMizuyari", nullptr, 60, M::Stop},
    {S::SnowBoard, "SnowBoard", nullptr, 60, M::Run},
    {S::Cello1, "Cello1", nullptr, 60, M::Stop},
    {S::Cello2, "Cello2", nullptr, 60, M::Stop},
    {S::Violin1, "Violin1", nullptr, 60, M::Stop},
    {S::Violin2, "Violin2", nullptr, 60, M::Stop},
    {S::Piano, "Piano", nullptr, 60, M::Stop},
    {S::SitYokowomiru, "SitYokowomiru", nullptr, 60, M::Stop},
    {S::SitUtouto, "SitUtouto", nullptr, 60, M::Stop},
    {S::SitKids, "SitKids", nullptr, 60, M::Stop},
    {S::Shikisya, "Shikisya", nullptr, 60, M::Stop},
    {S::Study, "Study", nullptr, 60, M::Stop},
    {S::KidsJump, "KidsJump", nullptr, 60, M::Stop},
    {S::CarBoon, "CarBoon", nullptr, 60, M::Stop},
    {S::OmochaKowasu, "OmochaKowasu", nullptr, 60, M::Stop},
    {S::PetaPetaSawaru, "PetaPetaSawaru", nullptr, 60, M::Stop},
    {S::UdewoFuriageru, "UdewoFuriageru", nullptr, 60, M::Stop},
    {S::KatsuideAruku, "KatsuideAruku", nullptr, 60, M::Walk},
    {S::UkiwaPukapuka, "UkiwaPukapuka", nullptr, 60, M::Stop},
    {S::PoolsideNeru, "PoolsideNeru", nullptr, 60, M::Stop},
    {S::Koutei, "Koutei", nullptr, 60, M::Walk},
    {S::Kunren, "Kunren", nullptr, 60, M::Stop},
    {S::HeishiWork, "HeishiWork", nullptr, 60, M::Walk},
    {S::SchoolHouki, "SchoolHouki", nullptr, 60, M::Stop},
    {S::Slider, "Slider", nullptr, 60, M::Slide},
    {S::Biking, "Biking", nullptr, 60, M::Stop},
    {S::ZoukinPitcher, "ZoukinPitcher", nullptr, 60, M::Stop},
    {S::Nougyou, "Nougyou", nullptr, 60, M::Stop},
    {S::StateStop, "StateStop", nullptr, 60, M::Stop},
    {S::Taberu, "Taberu", nullptr, 60, M::Stop},
}};

// Seated, the pause before the next walk grows by the time spent sitting.
constexpr float kSuwaruTime = 10.1f;
// Seconds. Idle's table entry holds -1, which makes setState draw a length from this range.
constexpr float kIdleTimeMin = 2, kIdleTimeMax = 10;
// High enough that a penguin running at 3 units per second can stop in about 0.03 s instead of
// gliding on.
constexpr float kStopAcceleration = 100;

}  // namespace

const Penguin::StateData& Penguin::stateData(State s) {
  // The state's number is the index, so kStates must list the states in enum order. A negative
  // value turns into a huge one here and, like one past the end, gets the Idle entry.
  const auto i = static_cast<std::size_t>(s);
  return kStates[i < kStates.size() ? i : 0];
}

const std::vector<std::string>& Penguin::parameterNames() {
  static const std::vector<std::string> names = [] {
    // ShuppatsuShinkou appears in the table only as a second parameter, so the loop would miss it.
    // The other second parameters, Hashiru and ChairSit, are also states' own names and are
    // collected there.
    std::vector<std::string> n{"ShuppatsuShinkou"};
    for (const StateData& d : kStates)
      if (d.parameter[0] != '\0') n.emplace_back(d.parameter);
    return n;
  }();
  return names;
}

void Penguin::onCreate() {
  // The references are resolved before setState below, which needs the animator and the agent to
  // apply the first state.
  if (!navMeshAgent)
    navMeshAgent = engine::Ref<engine::NavMeshAgent>(gameObject().getComponent<engine::NavMeshAgent>());
  if (!animator) animator = engine::Ref<engine::Animator>(gameObject().getComponent<engine::Animator>());
  if (!boxCollider)
    boxCollider = engine::Ref<engine::BoxCollider>(gameObject().getComponent<engine::BoxCollider>());
  registerMethod("switchPushOn", [this] { switchPushOn(); });
  registerMethod("presentVisible", [this] { presentVisible(); });
  registerMethod("presentSound", [this] { presentSound(); });
  // Base values are written just before speedHosei, which multiplies them in place; calling it
  // again without this reset would apply the factor twice.
  walkSpeed = 1, runSpeed = 3, sliderSpeed = 6;
  walkAcceleration = 1, runAcceleration = 10, sliderAcceleration = 20;
  speedHosei();
  targetPenguinGetItemIndex = -1;
  setState(State::Idle);
  stationPenguinWalkState = syaryoukichiPenguinWalkState = State::Aruku;
  nextPointIntervalTime = 0;
  nextPointIntervalTimeMax = world().random().range(5.0f, 10.0f);
}

void Penguin::speedHosei() {
  // A scale of 0.2 is the reference size: at 0.4 the factor is 2, so walking goes from 1 to 2 and
  // running from 3 to 6. At 0.1 the ratio 0.5 is raised to 1, so small penguins are not slowed.
  const float f = std::max(transform().localScale().x / 0.2f, 1.0f);
  walkSpeed *= f;
  runSpeed *= f;
  walkAcceleration *= f;
  runAcceleration *= f;
}

// Entering the current state again is not ignored: it restarts stateTime and, for Idle, draws a
// new length.
void Penguin::setState(State next) {
  const StateData& d = stateData(next);
  state = d.state;
  stateTime = 0;
  if (engine::GameObject* mark = hakken.get()) mark->setActive(d.state == State::ItemHakken);
  if (engine::Animator* a = animator.get()) {
    // Clearing every known parameter first leaves just the new state's one or two true. Korobu,
    // for example, ends with Korobu and Hashiru set, whatever came before.
    for (const std::string& name : parameterNames())
      a->setBool(name, false);
    if (d.parameter[0] != '\0') a->setBool(d.parameter, true);
    if (d.withParameter) a->setBool(d.withParameter, true);
  }
  stateTimeMax = d.stateTimeMax >= 0 ? d.stateTimeMax : world().random().range(kIdleTimeMin, kIdleTimeMax);
  // A wait of 3 s becomes -7.1, so shiminPenguin needs 10.1 s more of idling before the next walk.
  if (d.state == State::Suwaru) nextPointIntervalTime -= kSuwaruTime;
  engine::NavMeshAgent* agent = navMeshAgent.get();
  // Without an agent the state, animation and timing still apply; only the movement settings are
  // skipped.
  if (!agent) return;
  switch (d.movement) {
    case Movement::Stop:
      agent->setSpeed(0);
      agent->setAcceleration(kStopAcceleration);
      break;
    case Movement::Walk:
      agent->setSpeed(walkSpeed);
      agent->setAcceleration(walkAcceleration);
      break;
    case Movement::Run:
      agent->setSpeed(runSpeed);
      agent->setAcceleration(runAcceleration);
      break;
    case Movement::Slide:
      agent->setSpeed(sliderSpeed);
      agent->setAcceleration(sliderAcceleration);
      break;
  }
}

// isMoveEnd recognises a missing agent and an unknown path by one comparison, which works only
// while both constants are equal.
static_assert(Penguin::REMAINING_DISTANCE_INIT == engine::kNavUnknownDistance);

float Penguin::getPathRemainingDistance() {
  const engine::NavMeshAgent* agent = navMeshAgent.get();
  if (!agent) return REMAINING_DISTANCE_INIT;
  return agent->remainingDistance();
}

// Also advances stateTime by the frame time, so call it once a frame at most; a second call would
// make the state's time limit run out twice as fast.
bool Penguin::isMoveEnd(float moveEndDistance) {
  const float dt = world().time().deltaTime;
  stateTime += dt;
  remainingDistance = getPathRemainingDistance();
  // A walk without a usable path would stand for the state's whole minute: after a few seconds
  // the penguin is put where it was going.
  if (remainingDistance < REMAINING_DISTANCE_INIT || !targetPositionFlg) {
    // One frame with a known distance restarts the count, so only an unbroken stretch without a
    // path leads to the placement below. Walks without a stored target stay out of it.
    noPathTime = 0;
  } else if ((noPathTime += dt) >= NO_PATH_TIME_MAX) {
    engine::Log::error("ペンギンの経路がありません。目的地に置きます: ", gameObject().name());
    // setPosition also clears the target flag and the count, so the rescue happens once per
    // target.
    setPosition(targetPosition);
    return true;
  }
  // Besides closeness, an infinite distance or the state's time limit ends the move. An Aruku walk
  // therefore ends after 60 s at the latest, wherever the penguin then stands.
  return remainingDistance <= moveEndDistance || std::isinf(remainingDistance) || stateTime >= stateTimeMax;
}

// Keeps the position as well as passing it to the agent, since isMoveEnd needs it to place a
// penguin that finds no path. The count restarts so that a new target gets its full time.
void Penguin::setTargetPosition(glm::vec3 position) {
  targetPosition = position;
  targetPositionFlg = true;
  noPathTime = 0;
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->setDestination(position);
}

// Replaces the route and turns the station routine on, but starts no walk itself.
void Penguin::setStationPenguinPoint(const std::vector<engine::Ref<engine::GameObject>>& points) {
  stationPenguinPoints = points;
  stationPenguinPointIndex = 0;
  stationPenguinFlg = true;
}

void Penguin::setNavMeshAgentEnable(bool enable) {
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->setEnabled(enable);
}

void Penguin::setPosition(glm::vec3 position) {
  // The old target is dropped first; otherwise isMoveEnd could later pull the penguin back to it.
  targetPositionFlg = false;
  noPathTime = 0;
  // An active agent has to be moved through warp to keep its own position in step; with a disabled
  // or missing one the transform is set directly.
  if (engine::NavMeshAgent* agent = navMeshAgent.get(); agent && agent->isActiveAndEnabled())
    agent->warp(position);
  else
    transform().setPosition(position);
}

void Penguin::_remove() {
  if (thisSequence) thisSequence->kill();
  thisSequence.reset();
}

void Penguin::switchPushOn() {
  SoundManager::Instance()->playSE("パーツ整備_スイッチを押す");
}

void Penguin::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(navMeshAgent);
  map.remap(animator);
  map.remap(boxCollider);
  map.remap(hakken);
  map.remap(itemPoint);
  for (auto& p : stationPenguinPoints)
    map.remap(p);
  for (auto& p : syaryoukichiPenguinPoints)
    map.remap(p);
  map.remap(oikakeruPenguin);
}

void Penguin::onUpdate() {
  if (gameScene) {
    // While an event walk runs, the station routine stands still; it resumes once eventWalkUpdate
    // clears eventFlg.
    if (eventFlg)
      eventWalkUpdate();
    else if (stationPenguinFlg)
      stationPenguinRoutineUpdate();
  } else if (penguinGetScene) {
    if (penguinGetFlg) penguinGetPenguinUpdate();
  } else if (syaryoukichiScene) {
    syaryoukichiPenguinUpdate();
  }
}

// The walking state should be one that eventWalkUpdate checks (Aruku, Hashiru, ItemDash or
// Syobon), because with another the arrival is not noticed and eventFlg stays set.
void Penguin::setEventWalk(glm::vec3 position, State walkState) {
  if (engine::NavMeshAgent* agent = navMeshAgent.get(); agent && agent->isActiveAndEnabled()) {
    // An event walk has no rescue of its own: an old resident target must not be warped to.
    targetPositionFlg = false;
    noPathTime = 0;
    agent->setDestination(position);
  }
  // Gives the agent its speed again, which a standing state had set to 0, and starts the walk's
  // time limit from now.
  setState(walkState);
  eventFlg = true;
}

void Penguin::eventWalkUpdate() {
  if (state != State::Aruku && state != State::Hashiru && state != State::ItemDash && state != State::Syobon) return;
  engine::NavMeshAgent* agent = navMeshAgent.get();
  // The agent is tested before isMoveEnd, so no walking time is counted while it is switched off.
  if (!agent || !agent->isActiveAndEnabled() || !isMoveEnd(0.1f)) return;
  // Arrived: the agent stops steering, so a heading the board sets now stays.
  agent->resetPath();
  // The flag and state are settled before the board is told. The board may start the next walk
  // from inside eventPenguinMoveEnd, and resetting them afterwards would cancel it.
  eventFlg = false;
  setState(State::Idle);
  if (GameScene* scene = gameScene.get()) scene->eventPenguinMoveEnd(*this);
}

void Penguin::setStationPenguinNextPoint() {
  // Callers simply increment the index and it wraps here: with 3 points, 3 becomes 0. An empty
  // list also gives 0, and the next check then skips the target.
  if (stationPenguinPointIndex < 0 || stationPenguinPointIndex >= static_cast<int32_t>(stationPenguinPoints.size()))
    stationPenguinPointIndex = 0;
  if (!stationPenguinPoints.empty())
    if (const engine::GameObject* point = stationPenguinPoints[static_cast<std::size_t>(stationPenguinPointIndex)].get())
      setTargetPosition(point->transform().position());
  setState(stationPenguinWalkState);
}

// One frame of a resident's round: idle for a while, walk to the next point, idle again. Two
// clocks run during Idle, stateTime for the idle's length and nextPointIntervalTime for the wait
// before walking.
void Penguin::shiminPenguin() {
  const float dt = world().time().deltaTime;
  if (state == State::Idle) {
    stateTime += dt;
    // Renews the idle with another random length but leaves the walking wait running, so one wait
    // can span several idles: with a wait of 9 s and idles of 4 s, the walk starts during the
    // third.
    if (stateTime >= stateTimeMax) setState(State::Idle);
    nextPointIntervalTime += dt;
    if (nextPointIntervalTime >= nextPointIntervalTimeMax) {
      ++stationPenguinPointIndex;
      setStationPenguinNextPoint();
    }
    return;
  }
  const engine::NavMeshAgent* agent = navMeshAgent.get();
  // isMoveEnd stands last because it advances the clock, which should happen only on a walking
  // frame with an active agent.
  if (state != State::Aruku || !agent || !agent->isActiveAndEnabled() || !isMoveEnd(0.1f)) return;
  setState(State::Idle);
  // Restarted on arrival, so the new wait of 5 to 10 s excludes the time spent walking.
  nextPointIntervalTime = 0;
  nextPointIntervalTimeMax = world().random().range(5.0f, 10.0f);
}

void Penguin::stationPenguinRoutineUpdate() {
  StationPenguinRoutine::update(*this);
}
