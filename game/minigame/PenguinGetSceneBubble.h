#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PenguinGetScene;

/// Keeps its object turned the way the minigame's main camera looks (signs and bubbles of the field).
class PenguinGetSceneBubble : public engine::Component {
  ENGINE_COMPONENT(PenguinGetSceneBubble)

 public:
  engine::Ref<PenguinGetScene> penguinGetScene;

 protected:
  void onUpdate() override;
};
