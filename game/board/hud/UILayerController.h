#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "board/scene/TouchLayer.h"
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
class UILayerController : public TouchLayer {
  ENGINE_COMPONENT(UILayerController)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<StationList> stationList;
  engine::Ref<AnimalList> animalList;
  engine::Ref<MokuhyouList> mokuhyouList;
  /// The animal whose close-up the photo mode was opened from in the animal list; 0 from the board.
  int32_t animalListCameraAnimalNo = 0;

  /// Moves the header, footer, photo overlay and list parts by the scene's tall-screen offset; adds
  /// to the current values, so the board calls it once.
  void uiPositionSet();
};
