/*
 * Turns the keyboard axes into a move each frame and manages the cursor lock.
 */
#include "board/world/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Keyboard.h"

void CharacterController::onStart() {
  world().module<engine::Keyboard>().setCursorLocked(true);
}

void CharacterController::onUpdate() {
  engine::Keyboard& keys = world().module<engine::Keyboard>();
  const float dt = world().time().deltaTime;
  const float s = keys.key("left shift") ? sprintSpeed : speed;
  translation = s * keys.axis("Vertical") * dt;
  straffe = s * keys.axis("Horizontal") * dt;
  engine::Transform& t = transform();
  // The offset is turned by the local rotation, so forward follows the object's facing. At speed
  // 10 and a 0.02 second frame, a full axis moves it 0.2 units.
  t.setLocalPosition(t.localPosition() + t.localRotation() * glm::vec3(straffe, 0, translation));
  if (keys.keyDown("escape")) keys.setCursorLocked(false);
}
