#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class World;

/// An asynchronous scene load. progress reaches 0.9 once loaded and stays there until activation
/// is allowed; the scene is activated at the end of that frame, then done is true.
struct SceneLoad {
  std::string name;
  float progress = 0;
  bool allowActivation = true;
  bool done = false;
};

/// Scenes registered by name, each built by code; one scene is loaded at a time.
class SceneManager {
 public:
  using Builder = std::function<void(World&)>;

  explicit SceneManager(World& world) : world_(world) {}

  void registerScene(const std::string& name, Builder builder);
  bool has(const std::string& name) const { return builders_.count(name) > 0; }

  /// Starts replacing the current scene; the returned load can hold its activation.
  std::shared_ptr<SceneLoad> loadAsync(const std::string& name);
  /// Replaces the current scene at the end of this frame.
  void load(const std::string& name) { loadAsync(name); }
  /// Builds and activates a scene at once (the first scene, before the first frame).
  void loadImmediately(const std::string& name);
  /// The name of the active scene ("" before the first).
  const std::string& activeName() const { return active_; }
  bool loading() const { return static_cast<bool>(pending_); }

  /// Raised after a scene has been built and activated, with its name.
  Event<const std::string&> loaded;

  /// World hooks: advance the load's progress; activate an allowed load.
  void advance();
  void activatePending();

 private:
  World& world_;
  std::map<std::string, Builder> builders_;
  std::shared_ptr<SceneLoad> pending_;
  int pendingFrames_ = 0;
  std::string active_;
};

}  // namespace engine
