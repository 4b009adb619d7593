#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "app/FadeManager.h"
#include "app/SceneController.h"
#include "data/StatusManager.h"
#include "app/MainEngine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "minigame/PenguinGetSceneCameraViewer.h"
#include "minigame/PenguinGetScene.h"
#include "support/GameHarness.h"

/// A booted game that has gone from the title into the minigame with a stock of 5 lures, as the
/// board's minigame square leaves it, and run the scene's first frame.
class MinigameFixture {
 public:
  GameHarness h;
  PenguinGetScene* scene = nullptr;

  explicit MinigameFixture(const std::function<void(StatusManager&)>& before = {}, int screenWidth = 640,
                           int screenHeight = 1120)
      : h(screenWidth, screenHeight) {
    SceneController* c = SceneController::Instance();
    h.until([c] {
      return settledOn("TitleScene") && c->checkStartUp >= 1 && StatusManager::Instance()->dataLoadCompleteFlg;
    });
    StatusManager& status = *StatusManager::Instance();
    status.items[251] = 5;
    status.items[252] = status.items[253] = 0;
    if (before) before(status);
    c->toScene("PenguinGetScene");
    h.until([] { return settledOn("PenguinGetScene") && minigame() && minigame()->firstUpdateCompleteFlg; });
    scene = minigame();
  }

  static bool settledOn(const char* name) {
    SceneController* c = SceneController::Instance();
    return c->currentScene() && c->currentScene()->gameObject().name() == name &&
           c->currentScene()->started() && !c->isSceneChanging && !FadeManager::Instance()->isFading();
  }
  static PenguinGetScene* minigame() {
    return dynamic_cast<PenguinGetScene*>(SceneController::Instance()->currentScene());
  }

  StatusManager& status() { return *StatusManager::Instance(); }
  engine::Input& input() { return h.world().module<engine::Input>(); }
  /// Finger 0 in stage pixels of the 640 x 1120 screen, origin at the top left.
  void down(glm::vec2 p) { input().pointerDown(0, p); }
  void move(glm::vec2 p) { input().pointerMove(0, p); }
  void up(glm::vec2 p) { input().pointerUp(0, p); }
  void frame(int n = 1) { h.frames(n); }
  void seconds(double s) { h.seconds(s); }
  /// The pointer (stage units from the centre) whose lure icon lies over a world point.
  glm::vec2 pointerOver(glm::vec3 world) {
    const glm::vec3 px = scene->penguinGetSceneCameraViewer->mainCamera->worldToScreenPoint(world);
    return {px.x / MainEngine::stageScale - MainEngine::displayWidth / 2,
            px.y / MainEngine::stageScale - MainEngine::displayHeight / 2 - PenguinGetScene::ITEM_POSITION_Y_ADD};
  }
  /// Stage pixels (top-left origin) of a pointer in stage units from the centre.
  static glm::vec2 pixelsOf(glm::vec2 pointer) { return {pointer.x + 320, 560 - pointer.y}; }
  static int played(const std::string& clip) {
    int n = 0;
    for (const std::string& line : engine::Log::captured())
      n += line.find("audio play") != std::string::npos && line.find(clip) != std::string::npos;
    return n;
  }
};
