/*
 * Handles the end of an event penguin's walk, looking at penguinMoneyEvent first; when none of its
 * states match, the goal event is offered the arrival.
 */
#include "board/scene/GameScene.h"

#include "board/world/Penguin.h"
#include "board/world/PenguinMoneyEventObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void GameScene::eventPenguinMoveEnd(Penguin& penguin) {
  if (penguinMoneyEvent == 15) {
    // Looking against the camera's forward direction turns the penguin to face the viewer.
    if (const engine::Camera* camera = engine::Camera::main(world()))
      penguin.transform().setRotation(engine::Transform::lookRotation(-camera->transform().forward()));
    if (PenguinMoneyEventObject* o = penguinMoneyEventObject.get()) o->result();
    penguinMoneyEvent = 16;
    penguinMoneyEventKeikaTime = 0;
  } else if (penguinMoneyEvent == 13) {
    penguinMoneyEvent = 14;
    penguinMoneyEventKeikaTime = 0;
  } else if (penguinMoneyEvent >= 22) {
    // The refusing merchant vanishes at his end point.
    penguin.gameObject().setActive(false);
  } else {
    // Has no effect unless the goal event is in state 12, 22 or 32.
    mokuhyouTasseiEventPenguinArrive(penguin);
  }
}
