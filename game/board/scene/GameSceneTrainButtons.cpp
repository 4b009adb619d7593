#include "board/scene/GameScene.h"

#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "data/StatusManager.h"

namespace {

constexpr glm::vec3 kCustomButtonLocal{0, 11, -2};
constexpr float kRewardButtonTime = 30;

void show(engine::GameObject* g, bool on) {
  if (g && g->activeSelf() != on) g->setActive(on);
}

}  // namespace

void GameScene::trainButtonUpdate() {
  Train1* front = train1.get();
  if (!front) return;
  engine::GameObject* custom = front->customButton.get();
  engine::GameObject* reward = front->rewardButton.get();
  show(custom, !ensyutsuFlg && (statusManager->tutorialFlg & StatusManager::TUTORIAL_TRAIN_CUSTOM_END) != 0);
  // The normal view floats the buttons over the front car; the overhead view over the middle of
  // the train, further ahead when the train heads down the grid.
  if (custom) {
    if (cameraViewMode == 0) {
      custom->transform().setLocalPosition(kCustomButtonLocal);
    } else if (const Train2* rear = train2.get()) {
      const glm::vec3 mid = (front->transform().position() + rear->transform().position()) * 0.5f;
      const float ahead = statusManager->trainHoukou == StatusManager::TrainHoukou::Bottom ? 10.0f : 5.0f;
      custom->transform().setPosition(mid + glm::vec3(0, 11, ahead));
    }
  }
  statusManager->trainRewardButtonTime += world().time().deltaTime;
  show(reward, !ensyutsuFlg && statusManager->trainRewardButtonFlg &&
                   statusManager->trainRewardButtonTime < kRewardButtonTime);
  if (reward && custom) {
    // Just in front of the customise button, towards the camera.
    glm::vec3 p = custom->transform().localPosition();
    if (cameraViewMode == 0)
      p.z -= 0.1f;
    else
      p.y -= 0.1f;
    reward->transform().setLocalPosition(p);
  }
}
