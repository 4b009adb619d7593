#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "board/scene/TouchLayer.h"
#include "engine/core/GameObject.h"

struct MouseEvent;
class PartsList;
class SyaryoukichiScene;

/// The depot's full-screen background touch layer: it records press 1, release 2, move 4, out 8 and
/// tap 16 (the row press rule) and lets touches through to what lies under it. Being pressed makes
/// it the pointer system's selection, which lets the player turn the camera. It holds the parts list
/// and shifts the bars and the list once for tall screens.
class SyaryoukichiSceneUILayerController : public TouchLayer {
  ENGINE_COMPONENT(SyaryoukichiSceneUILayerController)

 public:
  engine::Ref<SyaryoukichiScene> syaryoukichiScene;
  engine::Ref<PartsList> partsList;

  /// Header up and footer down by the scene's adjY; the list's bars likewise, its scroll area
  /// 2 x adjY taller. The depot calls it once.
  void uiPositionSet();

  void remapRefs(const engine::CloneMap& map) override;
};
