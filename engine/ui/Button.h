#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// The five tints of a control.
struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color selected{0.96f, 0.96f, 0.96f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float multiplier = 1;
};

/// A pressable control: an interactable flag and the tint of its target graphic by state. The
/// pointer system presses and selects it; the game's click dispatch reads hits on its own.
class Button : public Component {
  ENGINE_COMPONENT(Button)

 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& c);
  /// The graphic tinted by state (this object's graphic when not set).
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* g) { target_ = Ref<Graphic>(g); }

  bool pressed() const { return pressed_; }
  bool highlighted() const { return highlighted_; }
  /// Pointer system state changes.
  void setPressed(bool on);
  void setHighlighted(bool on);
  void setSelected(bool on);
  /// The tint the current state gives.
  Color currentTint() const;

  void remapRefs(const CloneMap& map) override { map.remap(target_); }

 protected:
  void onEnable() override { applyTint(); }
  void onDisable() override;

 private:
  void applyTint();

  Ref<Graphic> target_;
  ColorBlock colors_;
  bool interactable_ = true;
  bool pressed_ = false;
  bool highlighted_ = false;
  bool selected_ = false;
};

}  // namespace engine
