#pragma once

#include <vector>

#include "engine/core/World.h"

namespace engine {

class Animator;
class TimelinePlayer;

/// Advances the world's animators, then its timeline players, once a frame by the scaled frame
/// time: after the per-frame steps and routines (WorldModule::afterUpdate), so what they set this
/// frame shows at once, and before the late steps, so cameras see the animated poses. Each kind
/// runs in the order its components were enabled. Created on first use by those components.
class AnimationSystem : public WorldModule {
 public:
  explicit AnimationSystem(World&) {}

  void afterUpdate(World& world) override;

  /// Registration by the components (on enable and disable).
  void add(Animator* animator);
  void remove(Animator* animator);
  void add(TimelinePlayer* player);
  void remove(TimelinePlayer* player);

 private:
  /// One update of each active and enabled component of the list.
  template <class T>
  static void advanceAll(const std::vector<T*>& list, float dt);

  std::vector<Animator*> animators_;
  std::vector<TimelinePlayer*> players_;
};

}  // namespace engine
