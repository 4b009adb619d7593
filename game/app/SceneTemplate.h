#pragma once

#include "app/AutoDestroyMaterials.h"
#include "app/IFScene.h"
#include "engine/core/Object.h"

class MainEngine;

/// Base of every scene component: registers itself as the current scene, knows the scene's three
/// canvases and computes the offset for screens taller than the stage.
class SceneTemplate : public AutoDestroyMaterials, public IFScene {
 public:
  /// The scene's canvases: main interface, popups, advertising (set by the scene's layout).
  engine::Ref<engine::GameObject> UILayer;
  engine::Ref<engine::GameObject> popLayer;
  engine::Ref<engine::GameObject> adLayer;
  MainEngine* main = nullptr;
  /// Vertical offset (stage units) for elements anchored to the top or bottom on tall screens.
  float adjY = 0;
  float dispAspect = 0;
  float gameAspect = 0;

  /// Called once the scene is loaded and registered.
  virtual void _start();
  void _remove() override {}
  void _delete() override {}
  void _active() override {}
  void _deactive() override {}
  void _taiki() override {}
  void _fukki() override {}

  /// Runs _start once; later calls do nothing (both the start gate and a scene change may ask).
  void startOnce();
  bool started() const { return startedOnce_; }
  /// Whether the scene's start-up is still building over frames; the loading curtain stays up
  /// until it is done.
  virtual bool building() const { return false; }

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;

 private:
  bool startedOnce_ = false;
};
