/*
 * Picks the label's material from the skill timer at the moment of showing, then runs one tween
 * sequence that lifts it and hides it through close. Starting, closing and destroying kill the
 * sequence in progress first, so two never drive the height together.
 */
#include "board/world/HeartNejiTap.h"

#include "data/StatusManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

void HeartNejiTap::init() {
  gameObject().setActive(true);
  const StatusManager* st = StatusManager::InstanceIfAny();
  const std::shared_ptr<engine::Material>& m = st && st->skillNejiHeartTime > 0 ? material15 : material10;
  for (const auto& r : renderers)
    if (engine::MeshRenderer* renderer = r.get(); renderer && m) renderer->setSharedMaterial(m);
}

void HeartNejiTap::open() {
  init();
  // The rise is relative to the height at the call: from 2 it ends at 7, and close does not lower
  // it again.
  const float y = transform().localPosition().y;
  if (thisSequence) thisSequence->kill();
  thisSequence = engine::tweens::sequence(world(), this);
  thisSequence->append(engine::tweens::moveLocalY(transform(), y + 5, 0.5f))
      .appendInterval(1)
      .appendCallback([this] { close(); });
}

void HeartNejiTap::close() {
  if (thisSequence) thisSequence->kill();
  thisSequence = engine::tweens::sequence(world(), this);
  thisSequence->appendCallback([this] { gameObject().setActive(false); });
}

void HeartNejiTap::_remove() {
  if (thisSequence) thisSequence->kill();
}

void HeartNejiTap::onUpdate() {
  // Aims along the camera's downward axis rather than at its position, so labels lie parallel
  // wherever they stand.
  if (const engine::Camera* camera = engine::Camera::main(world()))
    transform().setRotation(engine::Transform::lookRotation(-camera->transform().up()));
}

void HeartNejiTap::remapRefs(const engine::CloneMap& map) {
  for (auto& r : renderers)
    map.remap(r);
}
