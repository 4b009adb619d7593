#pragma once

#include <vector>

#include "engine/core/World.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

/// The virtual cameras and brains of a world (they register themselves while enabled). After the
/// late steps and tweens of each frame it runs every active virtual camera's stages, then every
/// brain, so a framing set up in a late step shows in the same frame.
class VcamSystem : public WorldModule {
 public:
  explicit VcamSystem(World&) {}

  /// The active virtual camera with the highest priority; equal priorities go to the lower number.
  /// nullptr when none is active.
  VirtualCamera* liveCamera() const;
  const std::vector<VirtualCamera*>& cameras() const { return cameras_; }

  void lateFrame(World& world) override;

  /// The number for a virtual camera being created (1, 2, 3, …).
  int nextCameraNumber() { return ++lastNumber_; }
  /// Called by the components as they are enabled and disabled.
  void add(VirtualCamera* camera);
  void remove(VirtualCamera* camera);
  void add(CameraBrain* brain);
  void remove(CameraBrain* brain);

 private:
  std::vector<VirtualCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  int lastNumber_ = 0;
};

}  // namespace engine
