#include "board/scene/GameScene.h"

#include "app/MainEngine.h"
#include "board/camera/CameraViewer.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/PartsCustomChild.h"
#include "board/hud/PartsCustomList.h"
#include "board/hud/PartsCustomListNode.h"
#include "board/hud/PartsCustomPop.h"
#include "board/scene/BoardViews.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SceneLook.h"
#include "services/UniWebAd.h"

namespace {

void footerBanner(bool start) {
  MainEngine* engine = MainEngine::InstanceIfAny();
  UniWebAd* banner = engine ? engine->ad_footer : nullptr;
  if (!banner) return;
  if (start)
    banner->_start();
  else
    banner->_stop();
}

void jump(engine::Component& car, engine::Rigidbody* body, float dy) {
  engine::Transform& t = car.transform();
  glm::vec3 p = t.localPosition();
  p.y += dy;
  t.setLocalPosition(p);
  if (body) body->teleport();
}

}  // namespace

void GameScene::trainCustomCarsLift(float dy) {
  const bool up = dy > 0;
  Train1* front = train1.get();
  Train2* rear = train2.get();
  // Agents off before the lift, on after the return, so neither pulls its car to the rails.
  if (up) {
    if (front) front->setNavMeshAgentEnable(false);
    if (rear) rear->setNavMeshAgentEnable(false);
  }
  if (front) jump(*front, front->rb.get(), dy);
  if (rear) jump(*rear, rear->rb.get(), dy);
  if (!up) {
    if (front) front->setNavMeshAgentEnable(true);
    if (rear) rear->setNavMeshAgentEnable(true);
  }
  if (front) front->setTrainYure(!up);
  if (rear) rear->setTrainYure(!up);
  if (rear) {
    if (engine::GameObject* g = rear->chestReward.get()) g->setActive(!up);
    if (engine::GameObject* g = rear->chestClosed.get()) g->setActive(!up);
  }
}

void GameScene::trainCustomEventStart() {
  if (Header* h = header.get()) h->close();
  if (Footer* f = footer.get()) f->close();
  CameraViewer& rig = *cameraViewer;
  rig.cameraControlFlg = false;
  if (Train1* t = train1.get())
    rig.startFollowView(t->trainCameraPoint.get(), false, CameraViewer::VCAM_TRAIN_FIELD_OF_VIEW_INIT,
                        engine::BlendStyle::EaseInOut);
  rig.setViewFollowEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_INIT);
  rig.setViewFollowEulerAnglesY(0);
  rig.setScreenY(0.2f);
  trainCustomCarsLift(SHOWROOM_HEIGHT);
  world().module<engine::SceneLook>().setSkybox(skyboxCustom);
  if (PartsCustomPop* pop = partsCustomPop.get()) pop->open();
  footerBanner(false);
  trainCustomEvent = 1;
  trainCustomEventKeikaTime = 0;
}

// One frame of the train customise (`trainCustomEvent`): the orbit view of the train, the list
// until its return, then the cars back on the board and the board's view cut in.
void GameScene::trainCustomEventUpdate() {
  if (trainCustomEvent <= 0) return;
  // The start comes from the frame's taps, before the machines: state 1 waits for the next frame.
  const bool startFrame = trainCustomEventKeikaTime == 0;
  trainCustomEventKeikaTime += world().time().deltaTime;
  CameraViewer& rig = *cameraViewer;
  switch (trainCustomEvent) {
    case 1:
      if (startFrame) break;
      if (Train1* t = train1.get()) {
        rig.startFollowTrainCustom(t->trainCameraPoint.get(), engine::BlendStyle::Cut);
        rig.setViewLookEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_INIT);
        rig.setViewLookEulerAnglesY(t->transform().localEulerAngles().y + 150);
      }
      rig.cameraControlFlg = true;
      trainCustomEvent = 2;
      break;
    case 2:
      if (BoardViews::takeBits(partsCustomPop) & 1) {
        confirm();
        partsCustomPop->close();
        trainCustomEvent = 3;
      }
      break;
    case 3:
      trainCustomCarsLift(-SHOWROOM_HEIGHT);
      cameraViewChildToTrain1();
      rig.startFollowView(rig.cameraViewChild.get(), false, CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_INIT,
                          engine::BlendStyle::Cut);
      rig.setViewFollowEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_INIT);
      rig.setViewFollowEulerAnglesY(0);
      if (Header* h = header.get()) h->open();
      headerUnderOpen();
      if (Footer* f = footer.get()) f->open();
      rig.cameraControlFlg = true;
      footerBanner(true);
      trainCustomEvent = 0;
      break;
    default:
      break;
  }
}

// The rows of the parts list, every frame while it is shown (its return is read by the machine).
void GameScene::partsCustomPopUpdate() {
  PartsCustomPop* pop = BoardViews::shown(partsCustomPop);
  if (!pop) return;
  PartsCustomList* list = pop->partsCustomList.get();
  if (!list || !list->gameObject().activeInHierarchy()) return;
  std::vector<int32_t>& fitted = statusManager->trainPartsCustomNos;
  for (std::size_t k = 1; k < list->partsCustomListNodes.size(); ++k) {
    PartsCustomListNode* node = list->partsCustomListNodes[k].get();
    PartsCustomChild* child = node ? node->partsCustomChild.get() : nullptr;
    if (!child) continue;
    const bool tapped = (std::exchange(child->onButtonFlg, 0) & 1) != 0;
    if (!tapped) continue;
    confirm();
    // The choice belongs to the part the row shows now (rows are recycled as the list scrolls).
    const int32_t p = child->index;
    const int32_t v = child->onButtonNo;
    if (p >= 1 && static_cast<std::size_t>(p) < fitted.size()) {
      int32_t& c = fitted[static_cast<std::size_t>(p)];
      c = c == v ? 0 : v;
    }
    list->listUpdate();
    trainUpdate();
  }
}
