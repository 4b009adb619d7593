/*
 * Grants the first animal not yet owned and plays its arrival as a timed sequence. The start picks
 * the number, writes its level into the status and sets animalGetEvent to 1; the per-frame update
 * then walks states 1 to 4 and returns to 0. The number stays in animalGetAnimalNo, so later
 * frames work on the animal that was granted. The stage, the popups and the animal object may be
 * absent and their steps are skipped, but cameraViewer and statusManager must be set.
 */
#include "board/scene/GameScene.h"

#include "app/SoundManager.h"
#include "board/camera/CameraUI.h"
#include "board/camera/CameraViewer.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/progression/AnimalGetKanryouEnsyutsu.h"
#include "board/world/Animal.h"
#include "board/world/AnimalGet.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vcam/CameraBrain.h"

namespace {

// An index past the end of items reads as level 0, so such an animal counts as not owned.
int32_t levelOf(const StatusManager& st, int32_t n) {
  const auto i = static_cast<std::size_t>(StatusManager::ANIMAL_ITEM_INDEX_ADD + n);
  return i < st.items.size() ? st.items[i] : 0;
}

}  // namespace

void GameScene::animalGetEventStart() {
  StatusManager& st = *statusManager;
  const int32_t count = static_cast<int32_t>(Pro::Instance()->animalDatas.size());
  // Numbering starts at 1, and the scan stops at the first gap: levels 2, 1, 0, 1 for animals 1 to
  // 4 give n = 3, although 4 is owned.
  int32_t n = 1;
  while (n < count && levelOf(st, n) >= 1)
    ++n;
  // Every animal is a friend already: nothing to grant or to stage, and the board stays as it is.
  if (n >= count || static_cast<std::size_t>(StatusManager::ANIMAL_ITEM_INDEX_ADD + n) >= st.items.size()) {
    // Also reached when the scan stopped at a number without a slot in items, which levelOf reads
    // as 0. Returning here keeps the write below in range.
    engine::Log::info("animal get: every animal is owned, nothing to grant");
    return;
  }
  SoundManager::Instance()->playBGM("BGM_演出");
  if (Header* h = header.get()) h->close();
  if (Footer* f = footer.get()) f->close();
  CameraViewer& rig = *cameraViewer;
  rig.cameraControlFlg = false;
  // Granted before anything is staged, so the count below and animalUpdate already see the new
  // animal.
  st.items[static_cast<std::size_t>(StatusManager::ANIMAL_ITEM_INDEX_ADD + n)] = 1;
  animalGetAnimalNo = n;
  // Counted afresh instead of adding one, so the goal value follows the levels themselves.
  int32_t owned = 0;
  for (int32_t k = 1; k < count; ++k)
    owned += levelOf(st, k) > 0;
  if (st.mokuhyouTasseiJoukyous.size() > 2) st.mokuhyouTasseiJoukyous[2] = owned;
  animalUpdate();
  AnimalGet* stage = animalGet.get();
  Animal* a =
      static_cast<std::size_t>(n) < animals.size() ? animals[static_cast<std::size_t>(n)].get() : nullptr;
  // As a child of the swim point with a zero local position, the animal sits exactly on that
  // point, wherever the stage has it.
  if (a && stage && stage->animalSwimPoint) {
    a->moveStop();
    a->gameObject().setParent(stage->animalSwimPoint.get(), false);
    a->transform().setLocalPosition({0, 0, 0});
    a->transform().setLocalEulerAngles({0, 45, 0});
  }
  if (stage) {
    stage->animalGetStart();
    rig.startFollowView(stage->cameraPoint.get(), false, CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_MIN,
                        engine::BlendStyle::EaseInOut);
  }
  rig.setViewFollowEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
  rig.setViewFollowEulerAnglesY(0);
  animalGetEvent = 1;
  animalGetEventKeikaTime = 0;
}

// One frame of the animal get (`animalGetEvent`): the container opens, the animal swims out, its
// completion presentation, then photo mode on it behind the presentation.
void GameScene::animalGetEventUpdate() {
  if (animalGetEvent < 1) return;
  animalGetEventKeikaTime += world().time().deltaTime;
  // The clock restarts with each state, so the waits below count from the state's entry: 4, 2, 4
  // and 1 seconds, at least 11 in all.
  const auto next = [this](int32_t state) {
    animalGetEvent = state;
    animalGetEventKeikaTime = 0;
  };
  CameraViewer& rig = *cameraViewer;
  AnimalGet* stage = animalGet.get();
  const int32_t n = animalGetAnimalNo;
  switch (animalGetEvent) {
    case 1:
      if (animalGetEventKeikaTime < 4) return;
      if (stage) {
        rig.startFollowOther1(stage->cameraPoint.get(), getAnimalGetCameraFieldOfView(n),
                              engine::BlendStyle::EaseInOut);
        if (engine::MeshRenderer* lid = stage->futa.get()) lid->setEnabled(false);
      }
      rig.setOther1EulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
      rig.setOther1EulerAnglesY(0);
      next(2);
      return;
    case 2:
      if (animalGetEventKeikaTime < 2) return;
      if (stage)
        rig.startFollowView(stage->animalSwimPoint.get(), false, getAnimalGetCameraFieldOfView(n),
                            engine::BlendStyle::EaseInOut);
      rig.setViewFollowEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
      rig.setViewFollowEulerAnglesY(0);
      next(3);
      return;
    case 3:
      // The clock keeps running while the tutorial flag is missing. If the flag comes after 4
      // seconds, the presentation opens on the next update.
      if (animalGetEventKeikaTime < 4 ||
          (statusManager->tutorialFlg & StatusManager::TUTORIAL_ANIMAL_END) == 0)
        return;
      if (AnimalGetKanryouEnsyutsu* k = animalGetKanryouEnsyutsu.get()) k->open(n);
      next(4);
      return;
    // State 4: one second after the presentation was opened, the board is put back behind it.
    default: {
      if (animalGetEventKeikaTime < 1) return;
      if (stage) stage->gameObject().setActive(false);
      statusManager->setTotalSpec();
      Animal* a =
          static_cast<std::size_t>(n) < animals.size() ? animals[static_cast<std::size_t>(n)].get() : nullptr;
      // Passing true goes with the ViewLook angles set below; the earlier calls pass false and set
      // the ViewFollow angles.
      if (a)
        rig.startFollowView(&a->gameObject(), true, getCameraUIAnimalCameraFieldOfView(n),
                            engine::BlendStyle::EaseInOut);
      rig.setViewLookEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_INIT);
      rig.setViewLookEulerAnglesY(0);
      if (CameraUI* c = cameraUI.get()) c->open();
      if (Header* h = header.get()) h->close();
      if (Footer* f = footer.get()) f->close();
      cameraViewMode = 0;
      if (Header* h = header.get()) h->headerUpdate();
      rig.cameraControlFlg = true;
      if (Train1* t = train1.get()) t->gameObject().setActive(true);
      if (Train2* t = train2.get()) t->gameObject().setActive(true);
      if (a) {
        // Takes the animal off the swim point. It is placed on its first end point before
        // moveStart; without one it starts from where it is.
        a->gameObject().setParent(dorvalin.get(), true);
        if (!a->endPoints.empty() && a->endPoints[0])
          a->transform().setPosition(a->endPoints[0]->transform().position());
        a->moveStart();
      }
      next(0);
      return;
    }
  }
}
