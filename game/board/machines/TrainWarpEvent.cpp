/*
 * Runs the airship warp that carries the train to a station. The popup's answer starts the
 * sequence, and trainWarpEventUpdate then advances `trainWarpEvent` from 1 to 5 and back to 0, one
 * call a frame, timing each state with `trainWarpEventKeikaTime`. The cars' agents are detached
 * before the lift-off and attached again after the descent; in between, the height is written
 * straight to the transforms. The landing comes from a fixed table, looked up once to validate the
 * start and again under the white-out. The car helpers here also serve the warp square's sequence.
 */
#include "board/machines/TrainWarpEvent.h"

#include <array>

#include "app/SceneController.h"
#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/WarpPop.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/MapUI.h"
#include "board/hud/UILayerController.h"
#include "board/progression/StationList.h"
#include "board/scene/BoardViews.h"
#include "board/scene/GameScene.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "board/world/WarpAirship.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

std::optional<TrainWarpLanding> TrainWarpLanding::station(int32_t stationNo) {
  static constexpr std::array<TrainWarpLanding, 20> kStations{{
      {7, 95, 3},    {46, 106, 2},  {92, 154, 4},  {42, 156, 4},  {56, 70, 4},
      {36, 12, 2},   {118, 61, 4},  {121, 103, 2}, {143, 166, 4}, {148, 187, 2},
      {160, 122, 4}, {176, 84, 2},  {210, 72, 4},  {163, 40, 2},  {218, 55, 2},
      {243, 106, 4}, {214, 160, 4}, {262, 189, 2}, {281, 78, 4},  {279, 17, 4},
  }};
  // The range test comes before the subtraction: station 0 would give -1, which turns into a huge
  // index when cast to size_t.
  if (stationNo < 1 || stationNo > 20) return std::nullopt;
  // Stations count from 1 and the table from 0, so station 3 reads entry 2: cell (92, 154),
  // heading 4.
  return kStations[static_cast<std::size_t>(stationNo - 1)];
}

std::optional<TrainWarpLanding> TrainWarpLanding::warpMas(int32_t warpEventMasNo) {
  static constexpr std::array<TrainWarpLanding, 8> kWarps{{
      {85, 69, 0}, {74, 71, 0}, {125, 17, 0}, {112, 24, 0}, {116, 182, 0}, {125, 179, 0}, {177, 186, 0}, {165, 182, 0},
  }};
  if (warpEventMasNo < 1 || warpEventMasNo > 8) return std::nullopt;
  return kWarps[static_cast<std::size_t>(warpEventMasNo - 1)];
}

// Polled for the popup's answer. Bits 1 and 4 just close it; bit 2 starts the warp and clears the
// other panels out of the way.
void GameScene::warpPopUpdate() {
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(warpPop), {1, 4, 2});
  if (bit == 1 || bit == 4) {
    confirm();
    warpPop->close();
  } else if (bit == 2) {
    confirm();
    trainWarpEventStart(warpPop->stationNo);
    // Null when there is no layer controller or the list is not on screen, as when the popup was
    // reached without it.
    StationList* list = uiLayerController ? BoardViews::shown(uiLayerController->stationList) : nullptr;
    if (list) list->close();
    if (MapUI* m = BoardViews::shown(mapUI)) m->close();
    // A closing station list brings its own bars back; otherwise the header's lower row returns.
    if (!list || !list->gameObject().activeInHierarchy()) headerUnderOpen();
    warpPop->close();
  }
}

// Prepares the warp and sets state 1; the movement itself happens in trainWarpEventUpdate. The
// landing is tested here, before anything changes, because state 4 dereferences the lookup without
// a test of its own.
void GameScene::trainWarpEventStart(int32_t stationNo) {
  if (!TrainWarpLanding::station(stationNo)) {
    engine::Log::error("ワープ先の駅がありません: ", stationNo);
    return;
  }
  if (Header* h = header.get()) h->close();
  if (Footer* f = footer.get()) f->close();
  if (CameraViewer* rig = cameraViewer.get()) rig->cameraControlFlg = false;
  // Paired with cameraViewBackToTrain1 in state 4, which is called once the train stands over its
  // new square.
  cameraViewChildToTrain1();
  if (CameraViewer* rig = cameraViewer.get()) rig->startFollowViewInit();
  trainWarpStationNo = stationNo;
  // The airship is reset and activated before it is placed. Placing reads the front car's position
  // and the saved heading, so at this point it lands next to the departure square.
  if (WarpAirship* a = warpAirship.get()) {
    a->_remove();
    a->gameObject().setActive(true);
    warpAirshipPlace(0);
  }
  trainWarpEvent = 1;
  trainWarpEventKeikaTime = 0;
}

// The airship beside the front car by the train's heading, at a height; not moved for a heading
// outside 1 to 4.
void GameScene::warpAirshipPlace(float height) {
  WarpAirship* a = warpAirship.get();
  Train1* car = train1.get();
  if (!a || !car) return;
  const glm::vec3 p = car->transform().localPosition();
  glm::vec3 at;
  float yaw = 0;
  // The offset runs along z for headings 1 and 3 and along x for 2 and 4, and the yaw grows by 90
  // a heading. With the car at (10, 0, 20), heading 2 and height 10, the airship goes to (5.8, 10,
  // 20) with yaw 90.
  switch (static_cast<int32_t>(statusManager->trainHoukou)) {
    case 1: at = {p.x, height, p.z - 4.2f}, yaw = 0; break;
    case 2: at = {p.x - 4.2f, height, p.z}, yaw = 90; break;
    case 3: at = {p.x, height, p.z + 4.2f}, yaw = 180; break;
    case 4: at = {p.x + 4.2f, height, p.z}, yaw = 270; break;
    default: return;
  }
  a->transform().setLocalPosition(at);
  a->transform().setLocalEulerAngles({0, yaw, 0});
}

// Off lets a sequence write the cars' heights itself; with the agents still driving the positions,
// they would compete with those writes.
void GameScene::trainCarsAgentFollow(bool on) {
  if (Train1* t = train1.get()) t->setNavMeshAgentUpdatePositionEnable(on);
  if (Train2* t = train2.get()) t->setNavMeshAgentUpdatePositionEnable(on);
}

void GameScene::trainCarsRaise(float dy) {
  // All three get the same step, so the airship and the cars keep their relative heights. An
  // absent one becomes null and is skipped.
  for (engine::GameObject* g : {train1 ? &train1->gameObject() : nullptr, train2 ? &train2->gameObject() : nullptr,
                                warpAirship ? &warpAirship->gameObject() : nullptr}) {
    if (!g) continue;
    glm::vec3 p = g->transform().localPosition();
    p.y += dy;
    g->transform().setLocalPosition(p);
  }
}

// Both cars over the train's saved square at a height: the front car on the cell, the rear car
// behind it (the agents were moved by the warp; the cars follow them again once down).
void GameScene::trainCarsToWarpedSquare(float height) {
  Train1* front = train1.get();
  if (!front) return;
  // Reads the saved square, so trainWarp has to run first, as it does in both sequences.
  front->transform().setPosition(cellWorldPosition(statusManager->trainPlaceX, statusManager->trainPlaceY, height));
  if (Train2* rear = train2.get()) {
    const engine::Transform& t = front->transform();
    // The rear car copies the front car's rotation and is set back along its forward axis, so the
    // front car must already be placed and turned.
    rear->transform().setRotation(t.rotation());
    rear->transform().setPosition(t.position() - t.forward() * Train2::CAR_SPACING);
  }
}

float GameScene::train1LocalY() const {
  const Train1* t = train1.get();
  // Without a front car the height reads 0, which the descent tests take as landed and the climb
  // tests as not yet up.
  return t ? t->transform().localPosition().y : 0;
}

// One frame of the airship warp (`trainWarpEvent`): lift-off, white-out (with an interstitial once
// more than one station stands), the landing at the station and the descent.
void GameScene::trainWarpEventUpdate() {
  if (trainWarpEvent <= 0) return;
  trainWarpEventKeikaTime += world().time().deltaTime;
  // Each change of state restarts the clock, so the waits below count from the start of their own
  // state.
  const auto next = [this](int32_t state) {
    trainWarpEvent = state;
    trainWarpEventKeikaTime = 0;
  };
  SoundManager* sound = SoundManager::Instance();
  switch (trainWarpEvent) {
    case 1:
      if (trainWarpEventKeikaTime < 1) break;
      sound->playSE("パーツ強化_パーツが降りてくるとき");
      // The agents must let go before state 2 begins to lift the cars.
      trainCarsAgentFollow(false);
      next(2);
      break;
    case 2:
      // 0.1 a frame, whatever the frame's length.
      trainCarsRaise(0.1f);
      // From height 0 the climb takes about 100 frames at 0.1 each. The cars stop at this height
      // and stay there while the white-out opens.
      if (train1LocalY() < 10) break;
      if (WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get()) w->open(engine::Color(1, 1, 1, 1));
      next(3);
      break;
    case 3:
      if (trainWarpEventKeikaTime < 1) break;
      if (statusManager->getStationKaihouNum() > 1) {
        // The white background flag is set before the interstitial is asked for, and state 4
        // clears it again.
        statusManager->showInterBgWhiteFlg = true;
        SceneController::Instance()->ShowInterNow();
        statusManager->showInterOnceFlg = true;
      }
      next(4);
      break;
    case 4: {
      if (trainWarpEventKeikaTime < 1) break;
      statusManager->showInterBgWhiteFlg = false;
      sound->playSE("パーツ強化_パーツが降りてくるとき");
      // trainWarpEventStart refused numbers without a landing, so the optional holds a value as
      // long as trainWarpStationNo has not changed since.
      const TrainWarpLanding l = *TrainWarpLanding::station(trainWarpStationNo);
      // The order matters: trainWarp sets the new square and heading, the cars are then placed
      // over that square, and the airship is placed from the car's new position and the new
      // heading. The white-out closes after all of it, which hides the jump.
      trainWarp(l.x, l.y, l.houkou);
      trainCarsToWarpedSquare(10);
      cameraViewBackToTrain1();
      warpAirshipPlace(10);
      if (WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get()) w->close();
      next(5);
      break;
    }
    case 5:
      trainCarsRaise(-0.1f);
      // Undoes the climb from 10 at the same step. The 0.1 margin ends the descent even if the
      // summed float steps do not come out at exactly 0.
      if (train1LocalY() > 0.1f) break;
      sound->playSE("パーツ強化_パーツが着地");
      if (WarpAirship* a = warpAirship.get()) a->secchi();
      // Handed back once the cars are down, so the agents do not cut the descent short.
      trainCarsAgentFollow(true);
      if (Header* h = header.get()) h->open();
      headerUnderOpen();
      if (Footer* f = footer.get()) f->open();
      eventBarsEnable(true);
      next(0);
      break;
    default:
      break;
  }
}
