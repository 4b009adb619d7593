#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/// The first scene's script: waits a frame and for the fade, then moves on to the title scene.
class PreTitleScene : public engine::Component {
  ENGINE_COMPONENT(PreTitleScene)

 public:
  std::string StartScene = "TitleScene";

 protected:
  void onCreate() override;

 private:
  engine::Routine moveOn();
};

/// Registers the first scene ("PreTitleScene").
void registerPreTitleScene();
