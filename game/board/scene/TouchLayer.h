#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

struct MouseEvent;

/// A scene's full-screen background touch layer, shared by the board, the depot and the minigame:
/// it listens on `mainUI_bg` (touches pass on to what lies under it; being pressed makes it the
/// pointer system's selection) and records press 1, release 2, move 4, out 8 and tap 0x10 (the
/// board's tap rule) in `onButtonFlg`, with the last pointer position in stage units.
class TouchLayer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> mainUI_bg;
  /// Pointer bits: 1 pressed, 2 released, 4 moved, 8 left, 0x10 tapped.
  int32_t onButtonFlg = 0;
  /// 1 from a press until the pointer moves too far, leaves or is released.
  int32_t onButtonDownFlg = 0;
  /// The last pointer position reported (stage units from the screen centre).
  glm::vec2 onButtonPosition{0};
  /// Wall-clock ticks (100 ns) of the last press, and the pointer there.
  int64_t downTime = 0;
  glm::vec2 downXY{0};

  void onMainUI_Down(const MouseEvent& e);
  void onMainUI_Up(const MouseEvent& e);
  void onMainUI_Move(const MouseEvent& e);
  void onMainUI_Out(const MouseEvent& e);

 protected:
  void onStart() override;
};
