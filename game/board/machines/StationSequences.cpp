/*
 * Holds the steps that the station machines share, and the stage that carries them out on the real
 * board. A machine calls nextAfter to pace itself, asks StationStage for work on a station by
 * number, and uses the camera helpers to frame it. For the building phase it passes its state,
 * timer and hammer count by reference to constructionWork, which advances them in place. The
 * carpenters' wait time is shared through the scene's StationSequences, so it has to be zeroed
 * before each construction's wait begins. Scene objects are tested before use, and a missing one
 * skips its own step.
 */
#include "board/machines/StationSequences.h"

#include <vector>

#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/progression/StationKaihouKanryouEnsyutsu.h"
#include "board/progression/StationZouchikuKanryouEnsyutsu.h"
#include "board/scene/GameScene.h"
#include "board/world/Animal.h"
#include "board/world/PenguinDaiku.h"
#include "board/world/Station.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"

namespace {

/// The board's stage: each step goes to station n of `GameScene.stations`, the presentations to the
/// scene's own.
class BoardStationStage : public StationStage {
 public:
  explicit BoardStationStage(GameScene& scene) : scene_(engine::Ref<GameScene>(&scene)) {}

  void stationAshibaFall(int32_t n, int32_t rank) override {
    if (Station* s = station(n)) s->stationAshibaFall(rank);
  }
  void juukiFall(int32_t n) override {
    if (Station* s = station(n)) s->juukiFall();
  }
  void penguinChousaFall(int32_t n) override {
    if (Station* s = station(n)) s->penguinChousaFall();
  }
  void setPenguinDaiku(int32_t n) override {
    if (Station* s = station(n)) s->setPenguinDaiku();
  }
  void startTontenkanten(int32_t n, int32_t rank) override {
    if (Station* s = station(n)) s->startTontenkanten(rank);
  }
  void changeTontenkantenPoint(int32_t n) override {
    if (Station* s = station(n)) s->changeTontenkantenPoint();
  }
  void playWhiteOutParticle(int32_t n, int32_t rank) override {
    if (Station* s = station(n)) s->playWhiteOutParticle(rank);
  }
  void setSyunkoushiki(int32_t n) override {
    if (Station* s = station(n)) s->setSyunkoushiki();
  }
  void kusudamaWaru(int32_t n) override {
    if (Station* s = station(n)) s->kusudamaWaru();
  }
  void remove(int32_t n) override {
    if (Station* s = station(n)) s->_remove();
  }
  // A missing station or an empty crew gives no carpenters to check and so counts as not moving,
  // which lets daikuArrived pass at once.
  bool penguinDaikuMoving(int32_t n) override {
    for (PenguinDaiku* d : daikus(n))
      if (d->moveFlg) return true;
    return false;
  }
  void penguinDaikuToWorkPoints(int32_t n) override {
    for (PenguinDaiku* d : daikus(n)) {
      // Carpenters who have already arrived are left alone; only those still flagged as moving are
      // placed.
      if (!d->moveFlg) continue;
      // The path is dropped before the carpenter is moved, so the agent has no old route left to
      // follow from the new position.
      if (engine::NavMeshAgent* agent = d->navMeshAgent.get()) agent->resetPath();
      d->transform().setPosition(d->targetPosition);
      // With the flag cleared here, the next penguinDaikuMoving call no longer counts this
      // carpenter.
      d->moveFlg = false;
    }
  }
  // A null result may be passed on to the camera helpers, which then leave the view as it is.
  engine::GameObject* penguinDaikuC(int32_t n) override {
    Station* s = station(n);
    PenguinDaiku* c = s ? s->penguinDaikuC.get() : nullptr;
    return c ? &c->gameObject() : nullptr;
  }
  void stationKaihouKanryouOpen(int32_t n) override {
    if (GameScene* s = scene_.get())
      if (auto* p = s->stationKaihouKanryouEnsyutsu.get()) p->open(n);
  }
  void stationZouchikuKanryouOpen(int32_t n) override {
    if (GameScene* s = scene_.get())
      if (auto* p = s->stationZouchikuKanryouEnsyutsu.get()) p->open(n);
  }
  // A missing scene or presentation is reported as not shown.
  bool stationKaihouKanryouShown() override {
    GameScene* s = scene_.get();
    const auto* p = s ? s->stationKaihouKanryouEnsyutsu.get() : nullptr;
    return p && p->isShown();
  }

 private:
  // Collects the carpenters that exist right now. The list is rebuilt on each call and does not
  // own them, so use it at once and do not keep it.
  std::vector<PenguinDaiku*> daikus(int32_t n) const {
    std::vector<PenguinDaiku*> out;
    // The loop runs over the addresses of the five references, so none of them is copied.
    if (Station* s = station(n))
      for (const auto* d : {&s->penguinDaikuA, &s->penguinDaikuB, &s->penguinDaikuC, &s->penguinDaikuD, &s->penguinDaikuE})
        if (PenguinDaiku* p = d->get()) out.push_back(p);
    return out;
  }
  Station* station(int32_t n) const {
    GameScene* s = scene_.get();
    // Entry 0 is refused along with negative numbers: with five entries in the list, only 1 to 4
    // reach a station. The entry itself may still be empty, so callers test the result.
    if (!s || n < 1 || static_cast<std::size_t>(n) >= s->stations.size()) return nullptr;
    return s->stations[static_cast<std::size_t>(n)].get();
  }

  engine::Ref<GameScene> scene_;
};

}  // namespace

std::shared_ptr<StationStage> makeBoardStationStage(GameScene& scene) {
  return std::make_shared<BoardStationStage>(scene);
}

namespace StationSteps {

// Reaching the limit exactly is enough, so a wait of 0 passes at once. Time beyond the limit is
// dropped: with 0.2 s frames a 0.3 s wait ends at 0.4 s, and the next state starts from 0, not
// 0.1. The state has already moved on when the caller's action runs.
bool nextAfter(int32_t& state, float& t, float seconds) {
  if (t < seconds) return false;
  ++state;
  t = 0;
  return true;
}

void boardControls(GameScene& scene, bool on) {
  if (Header* h = scene.header.get()) h->buttonSetMouseEnable(on);
  if (Footer* f = scene.footer.get()) f->buttonSetMouseEnable(on);
  if (CameraViewer* rig = scene.cameraViewer.get()) rig->cameraControlFlg = on;
}

void trainCarsShow(GameScene& scene, bool on) {
  if (Train1* t = scene.train1.get()) t->gameObject().setActive(on);
  if (Train2* t = scene.train2.get()) t->gameObject().setActive(on);
}

void animalsShow(GameScene& scene, bool on) {
  for (std::size_t i = 1; i < scene.animals.size(); ++i)
    if (Animal* a = scene.animals[i].get()) a->gameObject().setActive(on);
}

engine::GameObject* cameraPoint(GameScene& scene, int32_t n, int32_t i) {
  // Stations count from 1 but camera points from 0, so a caller with rank r asks for point r - 1.
  // Rank 1 gives point 0, and a rank of 0 would give -1 and be refused here.
  if (n < 1 || static_cast<std::size_t>(n) >= scene.stations.size() || i < 0) return nullptr;
  const Station* s = scene.stations[static_cast<std::size_t>(n)].get();
  if (!s || static_cast<std::size_t>(i) >= s->stationCameraPoints.size()) return nullptr;
  return s->stationCameraPoints[static_cast<std::size_t>(i)].get();
}

void other1(GameScene& scene, engine::GameObject* target, float fieldOfView, float pitch) {
  CameraViewer* rig = scene.cameraViewer.get();
  // Without a target the camera keeps its current view and angles, rather than taking a new pitch
  // on the old target.
  if (!rig || !target) return;
  rig->startFollowOther1(target, fieldOfView, engine::BlendStyle::EaseInOut);
  rig->setOther1EulerAnglesX(pitch);
  rig->setOther1EulerAnglesY(0);
}

void followView(GameScene& scene, engine::GameObject* target, float fieldOfView, float pitch) {
  CameraViewer* rig = scene.cameraViewer.get();
  if (!rig || !target) return;
  rig->startFollowView(target, false, fieldOfView, engine::BlendStyle::EaseInOut);
  rig->setViewFollowEulerAnglesX(pitch);
  rig->setViewFollowEulerAnglesY(0);
}

void lookAt(GameScene& scene, engine::GameObject* target, float fieldOfView, float pitch, float yaw) {
  CameraViewer* rig = scene.cameraViewer.get();
  if (!rig || !target) return;
  // The true argument is what sets this apart from followView, and the angles go to the look
  // setters to match it.
  rig->startFollowView(target, true, fieldOfView, engine::BlendStyle::EaseInOut);
  rig->setViewLookEulerAnglesX(pitch);
  rig->setViewLookEulerAnglesY(yaw);
}

// The hammering: one step a second, the white-out dust with the second. True when it is done.
bool tontenkantenStep(StationStage& stage, int32_t n, int32_t rank, int32_t& count, float& t) {
  // The timer restarts from 0 at each step, so the steps are at least one second apart and a slow
  // frame never triggers two at once.
  if (t < 1) return false;
  t = 0;
  stage.changeTontenkantenPoint(n);
  ++count;
  // With count starting at 0, the first step makes it 1 and carries on; the second makes it 2,
  // plays the dust and ends the hammering. A count left over from an earlier construction would
  // end it on the first step, so each start must zero it.
  if (count <= 1) return false;
  stage.playWhiteOutParticle(n, rank);
  return true;
}

// The wait for the carpenters' walk, bounded: true when they stand at their work points.
bool daikuArrived(StationStage& stage, int32_t n, float& waited, float dt) {
  if (!stage.penguinDaikuMoving(n)) return true;
  // Only frames with someone still walking are added, and waited belongs to the caller, so it
  // carries over between calls. At 0.5 s per frame the limit of 60 is met on the 120th such call.
  waited += dt;
  if (waited < StationSequences::DAIKU_MOVE_TIME_LIMIT) return false;
  engine::Log::info("station ", n, ": carpenters still walking after ", StationSequences::DAIKU_MOVE_TIME_LIMIT,
                    " s, put on their work points");
  stage.penguinDaikuToWorkPoints(n);
  return true;
}

void constructionStart(GameScene& scene) {
  SoundManager::Instance()->playBGM("BGM_駅工事中1");
  boardControls(scene, false);
  trainCarsShow(scene, false);
  animalsShow(scene, false);
  scene.stationSequences.daikuMoveWaitTime = 0;
}

bool constructionWork(GameScene& scene, int32_t& state, float& t, int32_t first, int32_t n, int32_t rank,
                      int32_t& count, float dt) {
  StationStage& stage = scene.stationSequences.stageOf(scene);
  if (state == first) {
    // The walk is timed by daikuMoveWaitTime and not by t, so time that t gathers in this state
    // has no effect on the limit.
    if (daikuArrived(stage, n, scene.stationSequences.daikuMoveWaitTime, dt)) {
      SoundManager::Instance()->playSE("工事中4");
      stage.startTontenkanten(n, rank);
      state = first + 1;
      // Without this reset the seconds spent waiting for the walk would count towards the
      // hammering, and its first step could fall on the very next frame.
      t = 0;
    }
    return true;
  }
  if (state == first + 1) {
    if (tontenkantenStep(stage, n, rank, count, t)) {
      state = first + 2;
      t = 0;
    }
    return true;
  }
  if (state == first + 2) {
    // nextAfter raises the state to first + 3, which this function does not handle. With first = 8
    // the caller takes over again at 11.
    if (nextAfter(state, t, 2))
      if (WhiteOutEnsyutsu* w = scene.whiteOutEnsyutsu.get()) w->open(engine::Color(1, 1, 1, 1));
    return true;
  }
  return false;
}

void constructionReveal(GameScene& scene, int32_t n, engine::GameObject* point) {
  scene.stationSequences.stageOf(scene).remove(n);
  scene.stationUpdate();
  engine::ParticleSystem* p = scene.starFieldParticle.get();
  if (!p) return;
  p->gameObject().setActive(true);
  // Without a point the particles play wherever their object already stands.
  if (point) p->transform().setPosition(point->transform().position());
  p->play();
}

void constructionUnveil(GameScene& scene) {
  if (Header* h = scene.header.get()) h->close();
  if (Footer* f = scene.footer.get()) f->close();
  if (WhiteOutEnsyutsu* w = scene.whiteOutEnsyutsu.get()) w->close();
}

}  // namespace StationSteps
