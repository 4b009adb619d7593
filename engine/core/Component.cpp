/*
 * Forwards a component's requests to its owner and the world, with guards for a component that has
 * no owner yet.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}
World& Component::world() const {
  return owner_->world();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is already changed here, so the world sees the new value. Without an owner only the
  // flag is stored.
  if (owner_) owner_->world().refreshComponent(*this, owner_->activeInHierarchy());
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyed_;
}

RoutineId Component::startRoutine(Routine routine) {
  // enabled_ is not checked, so a disabled component on an active object can start routines. The 0
  // returned on refusal is an id that isRoutineRunning reports as not running.
  if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) {
    Log::error("routine not started: ", owner_ ? owner_->name() : std::string("?"), " is inactive");
    return 0;
  }
  return world().routines().start(life(), this, ownRoutines_, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
  if (owner_) world().routines().stop(id);
}

void Component::stopAllRoutines() {
  if (owner_) world().routines().stopAllOf(ownRoutines_);
}

bool Component::isRoutineRunning(RoutineId id) const {
  return owner_ && id != 0 && world().routines().isRunning(id);
}

}  // namespace engine
