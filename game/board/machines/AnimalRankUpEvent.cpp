/*
 * Stages an animal's rank-up as a timed sequence in animalRankUpEvent, from 1 through 3 and back
 * to 0. The start reads the animal's number from the rank-up popup, poses the animal on the stage
 * and stores its number and its own scale in members. The per-frame update uses both to run the
 * camera and the presentation, then puts the animal back and reopens the list on its page.
 * cameraViewer, statusManager and uiLayerController are used without a null check and must be set.
 */
#include "board/scene/GameScene.h"

#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/UILayerController.h"
#include "board/progression/AnimalList.h"
#include "board/progression/AnimalRankUpKanryouEnsyutsu.h"
#include "board/progression/AnimalRankUpPop.h"
#include "board/world/Animal.h"
#include "board/world/AnimalRankUp.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/vcam/CameraBrain.h"

namespace {

// Animal 15 lies on its back for the stage and stands up again on its list page.
constexpr int32_t kTiltedAnimal = 15;

// Reads the angles back and replaces x alone, so yaw and roll are passed on as they were read.
void setLocalPitch(Animal& a, float pitch) {
  glm::vec3 e = a.transform().localEulerAngles();
  e.x = pitch;
  a.transform().setLocalEulerAngles(e);
}

}  // namespace

void GameScene::animalRankUpEventStart() {
  SoundManager::Instance()->playBGM("BGM_演出");
  if (Header* h = header.get()) h->close();
  if (Footer* f = footer.get()) f->close();
  if (AnimalList* list = uiLayerController->animalList.get()) list->close();
  CameraViewer& rig = *cameraViewer;
  rig.cameraControlFlg = false;
  const AnimalRankUpPop* pop = animalRankUpPop.get();
  // Without the popup n is 0, which the lookup below turns into no animal. The camera and the
  // states still run, just with nobody posed.
  const int32_t n = pop ? pop->animalNo : 0;
  animalRankUpAnimalNo = n;
  animalUpdate();
  AnimalRankUp* stage = animalRankUp.get();
  Animal* a = n > 0 && static_cast<std::size_t>(n) < animals.size()
                  ? animals[static_cast<std::size_t>(n)].get()
                  : nullptr;
  if (a && stage && stage->animalPoint) {
    a->moveStop();
    // The animal keeps its parent and is placed in world space, with an offset of its own: a point
    // at {10, 0, 5} and an offset of {0, 1, 0} give {10, 1, 5}.
    a->transform().setPosition(stage->animalPoint->transform().position() +
                               getAnimalRankUpAnimalPositionHosei(n));
    if (n == kTiltedAnimal) setLocalPitch(*a, 270);
    // The stage shows the animal at half size; the end puts its own size back.
    animalRankUpScale = a->transform().localScale();
    // The scale has to be saved before this line: {2, 2, 2} is shown as {1, 1, 1} and comes back
    // as {2, 2, 2}.
    a->transform().setLocalScale(animalRankUpScale * 0.5f);
    // Changes the yaw alone, so the pitch given to the tilted animal above is carried over.
    glm::vec3 e = a->transform().localEulerAngles();
    e.y = 90;
    a->transform().setLocalEulerAngles(e);
  }
  if (stage) {
    stage->animalRankUpStart();
    rig.startFollowView(stage->cameraPoint.get(), false, getAnimalRankUpCameraFieldOfView(n),
                        engine::BlendStyle::EaseInOut);
  }
  rig.setViewFollowEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
  rig.setViewFollowEulerAnglesY(0);
  animalRankUpEvent = 1;
  animalRankUpEventKeikaTime = 0;
}

// One frame of the animal rank-up (`animalRankUpEvent`): the hearts fly, the completion
// presentation, then the animal's page of the list behind it.
void GameScene::animalRankUpEventUpdate() {
  if (animalRankUpEvent < 1) return;
  animalRankUpEventKeikaTime += world().time().deltaTime;
  // Each state's wait counts from its own entry: 3, 5 and 1 seconds, about 9 from the start to the
  // restored board.
  const auto next = [this](int32_t state) {
    animalRankUpEvent = state;
    animalRankUpEventKeikaTime = 0;
  };
  CameraViewer& rig = *cameraViewer;
  AnimalRankUp* stage = animalRankUp.get();
  const int32_t n = animalRankUpAnimalNo;
  switch (animalRankUpEvent) {
    case 1:
      if (animalRankUpEventKeikaTime < 3) return;
      if (stage)
        rig.startFollowOther1(stage->cameraPoint.get(), getAnimalRankUpCameraFieldOfView(n),
                              engine::BlendStyle::EaseInOut);
      rig.setOther1EulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
      rig.setOther1EulerAnglesY(0);
      next(2);
      return;
    case 2:
      if (animalRankUpEventKeikaTime < 5) return;
      if (AnimalRankUpKanryouEnsyutsu* k = animalRankUpKanryouEnsyutsu.get()) k->open(n);
      next(3);
      return;
    // State 3: the presentation has been open for a second, and the board is restored behind it.
    default: {
      if (animalRankUpEventKeikaTime < 1) return;
      if (stage) stage->gameObject().setActive(false);
      statusManager->setTotalSpec();
      cameraViewMode = 0;
      if (Header* h = header.get()) {
        h->headerUpdate();
        h->buttonSetMouseEnable(true);
      }
      if (Footer* f = footer.get()) f->buttonSetMouseEnable(true);
      rig.cameraControlFlg = true;
      if (Header* h = header.get()) h->open();
      if (Footer* f = footer.get()) f->open();
      if (Train1* t = train1.get()) t->gameObject().setActive(true);
      if (Train2* t = train2.get()) t->gameObject().setActive(true);
      Animal* a = n > 0 && static_cast<std::size_t>(n) < animals.size()
                      ? animals[static_cast<std::size_t>(n)].get()
                      : nullptr;
      if (a) {
        // Undoes the pose: position first, if there is an end point, then the scale saved at the
        // start.
        if (!a->endPoints.empty() && a->endPoints[0])
          a->transform().setPosition(a->endPoints[0]->transform().position());
        a->transform().setLocalScale(animalRankUpScale);
      }
      if (AnimalList* list = uiLayerController->animalList.get()) list->open(n);
      animalListAnimalShow(n, getAnimalListCameraFieldOfView(n), engine::BlendStyle::EaseInOut);
      // Comes after animalListAnimalShow, so the pitch of 0 stands whatever that call does to the
      // angles.
      if (a && n == kTiltedAnimal) setLocalPitch(*a, 0);
      next(0);
      return;
    }
  }
}
