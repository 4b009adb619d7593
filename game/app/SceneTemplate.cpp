/*
 * Registers each scene with SceneController on creation, then on its one start-up works out how
 * far the screen exceeds the 1.75 stage shape.
 */
#include "app/SceneTemplate.h"

#include "app/MainEngine.h"
#include "app/SceneController.h"
#include "engine/core/Log.h"

void SceneTemplate::onCreate() {
  main = MainEngine::Instance();
  SceneController::Instance()->setCurrentScene(this);
}

void SceneTemplate::startOnce() {
  if (startedOnce_) return;
  startedOnce_ = true;
  _start();
}

void SceneTemplate::_start() {
  const float h = MainEngine::screenHeight;
  const float w = MainEngine::screenWidth;
  dispAspect = w > 0 ? h / w : 0;
  gameAspect = 1.75f;
  if (w > 0 && h / w > 1.75f) {
    // With w 640 and h 1386 this gives 133; if displayHeight is 1386 too, the excess of 133 takes
    // 53 off and leaves 80.
    adjY = (640.0f / w) * (h - w * 1120.0f / 640.0f) * 0.5f;
    const float excess = (MainEngine::displayHeight - 1120.0f) * 0.5f;
    if (excess > 80) {
      adjY -= excess - 80;
      engine::Log::info("縦長", adjY);
    }
  }
  main->rectanWallInit();
}

void SceneTemplate::remapRefs(const engine::CloneMap& map) {
  map.remap(UILayer);
  map.remap(popLayer);
  map.remap(adLayer);
}
