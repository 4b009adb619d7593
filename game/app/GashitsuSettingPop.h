#pragma once

#include <cstdint>

#include "app/StandardPop.h"

/// The graphics-quality popup of the title: high, normal and low buttons (the chosen one shows its
/// "b" picture and cannot be pressed) and an OK button that starts the game. Clicks only set bits
/// of onButtonFlg (1 OK, 2 high, 4 normal, 8 low); the title's frame loop reads them.
class GashitsuSettingPop : public StandardPop {
  ENGINE_COMPONENT(GashitsuSettingPop)

 public:
  engine::Ref<engine::GameObject> okButton;
  engine::Ref<engine::GameObject> highButton;
  engine::Ref<engine::GameObject> normalButton;
  engine::Ref<engine::GameObject> lowButton;

  /// Shows the popup with its buttons enabled and marked.
  void init() override;
  /// Marks the chosen quality's button ("b" picture, not pressable); others show "a".
  void buttonUpdate();

  /// Click callbacks: each sets its bit.
  void onOKButton() { onButtonFlg |= 1; }
  void onHighButton() { onButtonFlg |= 2; }
  void onNormalButton() { onButtonFlg |= 4; }
  void onLowButton() { onButtonFlg |= 8; }

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  std::vector<std::pair<engine::GameObject*, std::int32_t>> popButtons() override;

 private:
  void setButton(engine::GameObject* button, const char* sprite, bool interactable);
};
