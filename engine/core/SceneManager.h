#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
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
  /// A scene built in steps, one a frame, so that no frame holds the whole build. Its creation
  /// steps wait until the last step, as for a scene built at once, and it is held while it
  /// builds (World::beginHeldBuild); `loaded` is raised after the last step.
  void registerScene(const std::string& name, std::vector<Builder> steps);
  /// Whether a scene of several steps builds one step a frame (the default) or all in one.
  void setSpreadSteps(bool on) { spreadSteps_ = on; }
  bool spreadSteps() const { return spreadSteps_; }
  bool has(const std::string& name) const { return builders_.count(name) > 0; }

  /// Starts replacing the current scene; the returned load can hold its activation.
  std::shared_ptr<SceneLoad> loadAsync(const std::string& name);
  /// Replaces the current scene at the end of this frame.
  void load(const std::string& name) { loadAsync(name); }
  /// Builds and activates a scene at once (the first scene, before the first frame).
  void loadImmediately(const std::string& name);
  /// The name of the active scene ("" before the first).
  const std::string& activeName() const { return active_; }
  bool loading() const { return pending_ || building_; }

  /// Raised after a scene has been built and activated, with its name.
  Event<const std::string&> loaded;

  /// World hooks: advance the load's progress; activate an allowed load.
  void advance();
  void activatePending();

 private:
  /// Runs the next steps of the scene being built; finishes it after the last.
  void continueBuild(bool allSteps);

  World& world_;
  std::map<std::string, std::vector<Builder>> builders_;
  std::shared_ptr<SceneLoad> pending_;
  std::shared_ptr<SceneLoad> building_;
  std::size_t step_ = 0;
  std::vector<Ref<Component>> waitingCreation_;
  bool spreadSteps_ = true;
  int pendingFrames_ = 0;
  std::string active_;
};

}  // namespace engine
