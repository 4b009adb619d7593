/*
 * Replaces the current scene by running the builder functions registered under a name. A requested
 * load sits in pending_ until activatePending() finds its progress at 0.9 and activation allowed,
 * then moves to building_ while continueBuild() runs its steps. A build spread over several calls
 * keeps its place in step_ and its deferred creations in waitingCreation_.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void SceneManager::registerScene(const std::string& name, Builder builder) {
  builders_[name] = {std::move(builder)};
}

void SceneManager::registerScene(const std::string& name, std::vector<Builder> steps) {
  builders_[name] = std::move(steps);
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->name = name;
  if (!has(name)) {
    Log::error("scene not registered: ", name);
    load->done = true;
    return load;
  }
  if (pending_) Log::warning("scene load of ", pending_->name, " replaced by ", name);
  pending_ = load;
  pendingFrames_ = 0;
  return load;
}

void SceneManager::loadImmediately(const std::string& name) {
  auto load = loadAsync(name);
  if (load->done) return;
  // activatePending() turns away any load below 0.9, and advance() has not run for this one.
  load->progress = 0.9f;
  activatePending();
  if (building_) continueBuild(true);
}

void SceneManager::advance() {
  if (!pending_) return;
  // Building is instant; loading takes one frame so that callers see progress move.
  if (++pendingFrames_ >= 1) pending_->progress = 0.9f;
}

void SceneManager::activatePending() {
  if (building_) {
    continueBuild(!spreadSteps_);
    return;
  }
  if (!pending_ || pending_->progress < 0.9f || !pending_->allowActivation) return;
  // Emptying pending_ lets a load requested during the build wait its turn, since building_ is
  // served first.
  building_ = std::move(pending_);
  world_.unloadSceneObjects();
  active_ = building_->name;
  step_ = 0;
  continueBuild(!spreadSteps_);
}

void SceneManager::continueBuild(bool allSteps) {
  const std::vector<Builder>& steps = builders_[building_->name];
  world_.resumeDeferredCreation(std::move(waitingCreation_));
  waitingCreation_.clear();
  const bool held = steps.size() > 1;
  if (held) world_.beginHeldBuild();
  // Three spread steps take three calls; an empty list finishes in one, as step_ still rises to 1.
  do {
    if (step_ < steps.size()) steps[step_](world_);
    ++step_;
  } while (allSteps && step_ < steps.size());
  if (held) world_.endHeldBuild();
  if (step_ < steps.size()) {
    waitingCreation_ = world_.suspendDeferredCreation();
    return;
  }
  world_.endDeferredCreation();
  if (held) world_.releaseHeld();
  // building_ is emptied before the event, so handlers no longer see this load as in progress.
  auto load = std::move(building_);
  load->progress = 1;
  load->done = true;
  loaded.raise(load->name);
}

}  // namespace engine
