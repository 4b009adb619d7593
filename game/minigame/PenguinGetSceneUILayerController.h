#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "board/scene/TouchLayer.h"
#include "engine/core/GameObject.h"

struct MouseEvent;
class PenguinGetScene;

namespace engine {
class Image;
}

/// The minigame's full-screen touch layer: its background lies over the bars and passes every
/// touch on, so a drag that starts on the lure button reaches the button and this layer. Records
/// press 1, release 2, move 4, out 8 and tap 16 in onButtonFlg, keeps the last pointer position
/// (stage units from the screen centre) and carries the lure icon.
class PenguinGetSceneUILayerController : public TouchLayer {
  ENGINE_COMPONENT(PenguinGetSceneUILayerController)

 public:
  engine::Ref<PenguinGetScene> penguinGetScene;
  engine::Ref<engine::Image> catchItemImage;

  /// Header at (0, adjY), footer at (0, −adjY).
  void uiPositionSet();

  void remapRefs(const engine::CloneMap& map) override;
};
