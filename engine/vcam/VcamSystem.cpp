/*
 * Keeps the lists of enabled virtual cameras and brains and drives them once per frame.
 * lateFrame() solves every camera before it steps any brain, because a brain picks its camera
 * through liveCamera() and needs poses that already belong to this frame.
 */
#include "engine/vcam/VcamSystem.h"

#include <algorithm>

#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {

VirtualCamera* VcamSystem::liveCamera() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : cameras_) {
    if (!best || c->priority() > best->priority() ||
        (c->priority() == best->priority() && c->number() < best->number()))
      best = c;
  }
  return best;
}

void VcamSystem::lateFrame(World& world) {
  const float dt = world.time().deltaTime;
  const ScreenSize& screen = world.screen();
  // A screen of height 0 gives a square aspect instead of a division by zero.
  const float aspect =
      screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
  for (VirtualCamera* c : cameras_)
    c->solve(dt, aspect);
  for (CameraBrain* b : brains_)
    b->step(dt);
}

void VcamSystem::add(VirtualCamera* camera) {
  // A repeated add is ignored, so no component runs twice in one frame.
  if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}

void VcamSystem::remove(VirtualCamera* camera) {
  std::erase(cameras_, camera);
}

void VcamSystem::add(CameraBrain* brain) {
  if (std::find(brains_.begin(), brains_.end(), brain) == brains_.end()) brains_.push_back(brain);
}

void VcamSystem::remove(CameraBrain* brain) {
  std::erase(brains_, brain);
}

}  // namespace engine
