#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class MyClickManager;

/// The click manager's mark on a registered control: its bubbling switch and its button tints.
class MyClick : public engine::Component {
  ENGINE_COMPONENT(MyClick)

 public:
  /// The manager (fetched from the singleton when missing).
  MyClickManager* cm = nullptr;
  /// False: the control consumes its events; true: the controls behind it get them too.
  bool isBubble = false;
  /// The control's button (made by Setup when missing).
  engine::Ref<engine::Button> button;

  /// Gives the object a button when it has none and turns its highlighted, selected and disabled
  /// tints white; the normal and pressed tints, multiplier and fade stay.
  void Setup();
  /// Bubbling on or off, and its state.
  void setIsBubbleEvent(bool b) { isBubble = b; }
  bool getIsBubbleEvent() const { return isBubble; }
  /// The button's interactable flag.
  void setInteractive(bool b);
  /// The pressed tint: grey of this brightness, alpha 1 (1 shows no darkening).
  void setDownMeido(float brightness);
  /// The disabled tint, likewise.
  void setDisableMeido(float brightness);

  /// Deliveries of one event type to this control, through the manager.
  void onMouseDown();
  void onMouseUp();
  void onMouseClick();
  void onMouseOver();
  void onMouseOut();
  void onMouseMove();

  void remapRefs(const engine::CloneMap& map) override { map.remap(button); }

 private:
  MyClickManager& manager();
};
