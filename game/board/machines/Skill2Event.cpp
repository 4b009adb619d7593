#include "board/scene/GameScene.h"

#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/SkillKujira.h"
#include "board/world/GoldKujira.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"

namespace {

constexpr float kWhaleFieldOfView = CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_MAX;

// The view pivot beside the whale (24 units to its left, on the seabed plane).
void pivotBesideWhale(CameraViewer& rig, const GoldKujira& whale) {
  if (engine::GameObject* child = rig.cameraViewChild.get()) {
    const glm::vec3 p = whale.transform().position();
    child->transform().setPosition({p.x - 24, 0, p.z});
  }
}

void followPivot(CameraViewer& rig) {
  rig.startFollowView(rig.cameraViewChild.get(), false, kWhaleFieldOfView, engine::BlendStyle::EaseInOut);
  rig.setViewFollowEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_INIT);
  rig.setViewFollowEulerAnglesY(0);
}

}  // namespace

void GameScene::skill2EventStart() {
  CameraViewer& rig = *cameraViewer;
  // The player may swipe and pinch during the visit; a gesture ends it.
  rig.cameraControlFlg = true;
  if (const GoldKujira* whale = goldKujira.get()) pivotBesideWhale(rig, *whale);
  rig.startFollowSkill2(rig.cameraViewChild.get(), kWhaleFieldOfView, engine::BlendStyle::EaseInOut);
  rig.setViewLookEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_INIT);
  rig.setViewLookEulerAnglesY(0);
  cameraViewMode = 0;
  skill2Event = 1;
  skill2EventKeikaTime = 0;
}

void GameScene::skill2EventCut() {
  if (skill2Event < 2) return;
  // Before the money label opened (state 2) its close will not take the skill-2 bar away.
  if (skill2Event == 2)
    if (Header* h = header.get()) h->removeSkillBar(2);
  skill2Event = 0;
  skill2EventKeikaTime = 0;
  if (Header* h = header.get()) h->buttonSetMouseEnable(true);
  if (Footer* f = footer.get()) f->buttonSetMouseEnable(true);
}

// One frame of the gold-whale visit (`skill2Event`). While another sequence, the photo mode or a
// list takes over (the skip flag), the remaining states run through one a frame, each taking the
// skill-2 bar away, and the camera is left where it is.
void GameScene::skill2EventUpdate() {
  if (skill2Event < 1) return;
  skill2EventKeikaTime += world().time().deltaTime;
  CameraViewer& rig = *cameraViewer;
  GoldKujira* whale = goldKujira.get();
  const bool whaleOut = whale && whale->gameObject().activeSelf();
  const auto next = [this](int32_t state) {
    skill2Event = state;
    skill2EventKeikaTime = 0;
  };
  switch (skill2Event) {
    case 1:
      if (ensyutsuFlgSkill2EventSkip) {
        if (Header* h = header.get()) h->removeSkillBar(2);
        followPivot(rig);
        next(2);
        return;
      }
      if (whaleOut) pivotBesideWhale(rig, *whale);
      if (skill2EventKeikaTime >= 2) {
        followPivot(rig);
        next(2);
      }
      return;
    case 2:
      if (ensyutsuFlgSkill2EventSkip) {
        if (Header* h = header.get()) h->removeSkillBar(2);
        next(3);
        return;
      }
      if (whaleOut) pivotBesideWhale(rig, *whale);
      SoundManager::Instance()->playSE("きらん");
      if (SkillKujira* label = skillKujira.get()) label->open(statusManager->skillMoneyGetMoney);
      next(3);
      return;
    default:
      if (!ensyutsuFlgSkill2EventSkip && whaleOut) {
        pivotBesideWhale(rig, *whale);
        if (skill2EventKeikaTime < 5) return;
      }
      if (ensyutsuFlgSkill2EventSkip) {
        if (Header* h = header.get()) h->removeSkillBar(2);
      } else {
        cameraViewChildToTrain1();
        rig.startFollowViewInit();
        cameraViewMode = 0;
        if (Header* h = header.get()) h->buttonSetMouseEnable(true);
        if (Footer* f = footer.get()) f->buttonSetMouseEnable(true);
        rig.cameraControlFlg = true;
      }
      next(0);
      return;
  }
}
