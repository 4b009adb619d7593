#pragma once

#include "engine/anim/NamedMethods.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
}

/// A present box's lid. Its animator has the bool "PresentOpen"; the opening animation calls
/// `futaOpen` as an animation event.
class MokuhyouBoxFuta : public engine::Component, public engine::NamedMethods {
  ENGINE_COMPONENT(MokuhyouBoxFuta)

 public:
  /// The lid's own animator, taken from the lid object when it is created.
  engine::Ref<engine::Animator> animator;

  /// The lid's opening sound.
  void futaOpen();

 protected:
  void onCreate() override;
};
