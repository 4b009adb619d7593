#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void SceneManager::registerScene(const std::string& name, Builder builder) {
  builders_[name] = std::move(builder);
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
  load->progress = 0.9f;
  activatePending();
}

void SceneManager::advance() {
  if (!pending_) return;
  // Building is instant; loading takes one frame so that callers see progress move.
  if (++pendingFrames_ >= 1) pending_->progress = 0.9f;
}

void SceneManager::activatePending() {
  if (!pending_ || pending_->progress < 0.9f || !pending_->allowActivation) return;
  auto load = pending_;
  pending_.reset();
  world_.unloadSceneObjects();
  active_ = load->name;
  world_.beginDeferredCreation();
  builders_[load->name](world_);
  world_.endDeferredCreation();
  load->progress = 1;
  load->done = true;
  loaded.raise(load->name);
}

}  // namespace engine
