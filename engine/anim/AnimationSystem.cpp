/*
 * Keeps the lists of enabled animators and timeline players and advances both once a frame.
 * Components add and remove themselves, even while a list is being walked. A component that throws
 * is logged and the walk goes on with the next.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <exception>

#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Log.h"

namespace engine {

// Handlers may enable, disable or destroy components meanwhile, so the list is walked as a
// snapshot of checked references.
template <class T>
void AnimationSystem::advanceAll(const std::vector<T*>& list, float dt) {
  std::vector<Ref<T>> snapshot(list.begin(), list.end());
  for (const Ref<T>& ref : snapshot) {
    T* c = ref.get();
    // An earlier component in this walk may have destroyed or disabled this one, so each is
    // checked just before its turn.
    if (!c || !c->isActiveAndEnabled() || c->gameObject().held()) continue;
    try {
      c->advance(dt);
    } catch (const std::exception& e) {
      Log::error(c->typeName(), " update failed on ", c->gameObject().name(), ": ", e.what());
    } catch (...) {
      Log::error(c->typeName(), " update failed on ", c->gameObject().name());
    }
  }
}

void AnimationSystem::afterUpdate(World& world) {
  const float dt = world.time().deltaTime;
  advanceAll(animators_, dt);
  // The snapshot of players is taken only now, so a player registered while the animators ran
  // still advances this frame.
  advanceAll(players_, dt);
}

// A second registration is ignored; a duplicate would advance twice per frame.
void AnimationSystem::add(Animator* animator) {
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
    animators_.push_back(animator);
}

void AnimationSystem::remove(Animator* animator) {
  std::erase(animators_, animator);
}

void AnimationSystem::add(TimelinePlayer* player) {
  if (std::find(players_.begin(), players_.end(), player) == players_.end()) players_.push_back(player);
}

void AnimationSystem::remove(TimelinePlayer* player) {
  std::erase(players_, player);
}

}  // namespace engine
