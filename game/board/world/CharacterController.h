#pragma once

#include "engine/core/Component.h"

/// A developer's free-flying mover: the keyboard's axes move the object in its own space, faster
/// while the left Shift key is held; the cursor is locked from the first frame until Escape.
/// No packaged object carries it.
class CharacterController : public engine::Component {
  ENGINE_COMPONENT(CharacterController)

 public:
  /// Units per second, and while sprinting.
  float speed = 10;
  float sprintSpeed = 1000;
  /// This frame's move along the object's forward and right axes.
  float translation = 0;
  float straffe = 0;

 protected:
  void onStart() override;
  void onUpdate() override;
};
