#pragma once

#include "app/SceneBase.h"

/// The board scene, the hub of the game.
class GameScene : public SceneBase {
  ENGINE_COMPONENT(GameScene)

 public:
  void _start() override;
};

/// Registers the scene "GameScene".
void registerGameScene();
