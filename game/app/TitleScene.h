#pragma once

#include "app/SceneBase.h"

/// The title scene: the way into the board.
class TitleScene : public SceneBase {
  ENGINE_COMPONENT(TitleScene)

 public:
  bool _startFlg = false;
  void _start() override;

 protected:
  void onUpdate() override;
};

/// Registers the scene "TitleScene".
void registerTitleScene();
