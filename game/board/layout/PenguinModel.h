#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class AnimatorController;
}  // namespace engine

class Penguin;

/// The penguin's placeholder model and its animator: a round body with a white belly, beak, two
/// flippers and feet, and one procedural motion per state (waddling walks and runs, sitting,
/// waving, clapping, working, hops...), chosen by the 84 bool parameters.
class PenguinModel {
 public:
  /// A penguin under `parent`: model, animator, tap box and Penguin component; with a navigation
  /// surface (0..31) also an agent on it, obstacle avoidance off. surface < 0 gives no agent.
  static engine::GameObject* build(engine::GameObject* parent, const std::string& name, int surface);
  /// The same with a penguin class of its own (an event penguin).
  template <class T>
  static engine::GameObject* build(engine::GameObject* parent, const std::string& name, int surface) {
    engine::GameObject* root = body(parent, name, surface);
    root->addComponent<T>();
    return root;
  }
  /// Model, animator, tap box and agent, without the penguin component.
  static engine::GameObject* body(engine::GameObject* parent, const std::string& name, int surface);
  /// The model alone, as the child "model" of `root` (what the animator's clips move), 2 units tall.
  static engine::GameObject* model(engine::GameObject* root);
  /// The shared controller: every parameter, one state per state name, the idle loop by default.
  static std::shared_ptr<const engine::AnimatorController> controller();
};
