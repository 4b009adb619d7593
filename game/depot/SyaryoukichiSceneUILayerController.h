#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

struct MouseEvent;
class PartsList;
class SyaryoukichiScene;

/// The depot's full-screen background touch layer: it records press 1, release 2, move 4, out 8 and
/// tap 16 (the row press rule) and lets touches through to what lies under it. Being pressed makes
/// it the pointer system's selection, which lets the player turn the camera. It holds the parts list
/// and shifts the bars and the list once for tall screens.
class SyaryoukichiSceneUILayerController : public engine::Component {
  ENGINE_COMPONENT(SyaryoukichiSceneUILayerController)

 public:
  engine::Ref<SyaryoukichiScene> syaryoukichiScene;
  engine::Ref<engine::GameObject> mainUI_bg;
  engine::Ref<PartsList> partsList;
  int32_t onButtonFlg = 0;
  int32_t onButtonDownFlg = 0;
  /// The last pointer position (stage units from the screen centre).
  glm::vec2 onButtonPosition{0};
  /// Wall-clock ticks (100 ns) at the press, and the pointer there.
  int64_t downTime = 0;
  glm::vec2 downXY{0};

  void onMainUI_Down(const MouseEvent& e);
  void onMainUI_Up(const MouseEvent& e);
  void onMainUI_Move(const MouseEvent& e);
  void onMainUI_Out(const MouseEvent& e);
  /// Header up and footer down by the scene's adjY; the list's bars likewise, its scroll area
  /// 2 x adjY taller. The depot calls it once.
  void uiPositionSet();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
};
