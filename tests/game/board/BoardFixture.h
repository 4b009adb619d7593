#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "app/FadeManager.h"
#include "app/SceneController.h"
#include "board/camera/CameraViewer.h"
#include "board/progression/MokutekichiPop.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/input/Input.h"
#include "support/GameHarness.h"

/// A booted game that has entered the board from the title and run the board's first frame.
/// Every tutorial chapter but the train customise one counts as done (its bit would show the
/// customise button over the train) unless `beforeBoard` says otherwise, as the tutorial's tests do. Fingers are placed in stage pixels of the 640 x 1120 screen, origin at the top left.
class BoardFixture {
 public:
  static constexpr int32_t kTutorialBits =
      StatusManager::TUTORIAL_END_ALL & ~StatusManager::TUTORIAL_TRAIN_CUSTOM_END;

  GameHarness h;
  GameScene* scene = nullptr;

  /// `beforeBoard` runs on the title, with the player state loaded, before the board is entered.
  explicit BoardFixture(const std::function<void(StatusManager&)>& beforeBoard = {}, int screenWidth = 640,
                        int screenHeight = 1120)
      : h(screenWidth, screenHeight) {
    SceneController* c = SceneController::Instance();
    h.until([c] {
      return settledOn("TitleScene") && c->checkStartUp >= 1 &&
             StatusManager::Instance()->dataLoadCompleteFlg;
    });
    int32_t& bits = StatusManager::Instance()->tutorialFlg;
    bits = kTutorialBits;
    if (beforeBoard) beforeBoard(*StatusManager::Instance());
    const bool defaultBits = bits == kTutorialBits;
    c->toScene("GameScene");
    h.until([] { return settledOn("GameScene") && board() && board()->firstUpdateCompleteFlg; });
    scene = board();
    // A game past its opening greets the player with the destination popup; tests that did not
    // ask for tutorial bits of their own start on the bare board.
    if (defaultBits && scene->mokutekichiPop) scene->mokutekichiPop->gameObject().setActive(false);
  }

  static bool settledOn(const char* name) {
    SceneController* c = SceneController::Instance();
    return c->currentScene() && c->currentScene()->gameObject().name() == name &&
           c->currentScene()->started() && !c->isSceneChanging && !FadeManager::Instance()->isFading();
  }
  static GameScene* board() { return dynamic_cast<GameScene*>(SceneController::Instance()->currentScene()); }

  CameraViewer& rig() { return *scene->cameraViewer; }
  engine::Input& input() { return h.world().module<engine::Input>(); }
  void down(int finger, glm::vec2 p) { input().pointerDown(finger, p); }
  void move(int finger, glm::vec2 p) { input().pointerMove(finger, p); }
  void up(int finger, glm::vec2 p) { input().pointerUp(finger, p); }
  void frame(int n = 1) { h.frames(n); }
  void seconds(double s) { h.seconds(s); }
};
