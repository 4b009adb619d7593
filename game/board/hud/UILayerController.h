#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

struct MouseEvent;
class GameScene;
class StationList;
class AnimalList;
class MokuhyouList;

/// The board's main-UI layer: a full-screen, invisible control under the HUD. Being pressed makes
/// it the pointer system's selection, which is what lets the player move the board camera; its
/// pointer bits are cleared by the board every frame unread. It also holds the three list screens,
/// remembers the animal the photo mode was entered from, and shifts the HUD once for tall screens.
class UILayerController : public engine::Component {
  ENGINE_COMPONENT(UILayerController)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> mainUI_bg;
  engine::Ref<StationList> stationList;
  engine::Ref<AnimalList> animalList;
  engine::Ref<MokuhyouList> mokuhyouList;
  /// Pointer bits: 1 pressed, 2 released, 4 moved, 8 left, 0x10 clicked.
  int32_t onButtonFlg = 0;
  /// 1 from a press until the pointer moves too far, leaves or is released.
  int32_t onButtonDownFlg = 0;
  /// The last pointer position reported (stage units).
  glm::vec2 onButtonPosition{0};
  /// Wall-clock ticks (100 ns) of the last press.
  int64_t downTime = 0;
  glm::vec2 downXY{0};
  /// The animal whose close-up the photo mode was opened from in the animal list; 0 from the board.
  int32_t animalListCameraAnimalNo = 0;

  void onMainUI_Down(const MouseEvent& e);
  void onMainUI_Up(const MouseEvent& e);
  void onMainUI_Move(const MouseEvent& e);
  void onMainUI_Out(const MouseEvent& e);
  /// Moves the header, footer, photo overlay and list parts by the scene's tall-screen offset; adds
  /// to the current values, so the board calls it once.
  void uiPositionSet();

 protected:
  void onStart() override;
};
