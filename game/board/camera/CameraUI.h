#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

struct MouseEvent;
class GameScene;

/// The photo-mode overlay: a shutter button and a return button over the board while the header
/// and footer are away. Its clicks only set bits, which the board reads and clears.
class CameraUI : public engine::Component {
  ENGINE_COMPONENT(CameraUI)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> shutterButton;
  engine::Ref<engine::GameObject> returnButton;
  /// 1 shutter pressed, 2 return pressed.
  int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  /// The running fade, if any.
  engine::SequenceHandle thisSequence;

  void onShutterButton(const MouseEvent& e);
  void onReturnButton(const MouseEvent& e);
  /// Shows the overlay with both buttons enabled.
  void init();
  void buttonSetMouseEnable(bool enable);
  /// Fades the overlay in over 0.5 s from alpha 0.
  void open();
  /// Disables the buttons and fades out over 0.5 s, then hides the overlay.
  void close();
  /// Stops the running fade.
  void _remove();

 protected:
  void onStart() override;
  void onDestroy() override { _remove(); }
};
