/*
 * Prepares the goal stage and passes the board's choice on to the penguin and the boxes.
 * mokuhyouTasseiEventStart comes first, because it bakes the ground the penguin runs on, shows the
 * stage and places the penguin. Selecting and opening are separate calls, and each does nothing if
 * its object is missing.
 */
#include "board/world/MokuhyouTasseiEventObject.h"

#include "board/scene/GameScene.h"
#include "board/world/MokuhyouBox.h"
#include "board/world/Penguin.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"

void MokuhyouTasseiEventObject::mokuhyouTasseiEventStart() {
  // Baked once per stage. The flag is set after a failed bake too, so the error is logged once and
  // not retried; without a ground the flag stays false and a later start tries again.
  if (!groundBaked_ && ground) {
    const engine::NavBakeReport report =
        world().module<engine::Navigation>().bake(NAV_SURFACE, engine::NavBakeSettings{}, ground.get());
    if (!report.ok) engine::Log::error("goal stage: its ground could not be baked: ", report.error);
    groundBaked_ = true;
  }
  // Shown before the penguin is placed, because Penguin::setPosition warps the agent only while it
  // is active.
  gameObject().setActive(true);
  Penguin* p = penguin.get();
  if (!p) return;
  if (const engine::GameObject* start = penguinInitPoint.get()) p->setPosition(start->transform().position());
  p->transform().setLocalEulerAngles({0, 25, 0});
  p->idle();
}

engine::GameObject* MokuhyouTasseiEventObject::boxPoint(Box b) const {
  switch (b) {
    case Left:
      return mokuhyouBoxPointLeft.get();
    case Center:
      return mokuhyouBoxPointCenter.get();
    // Any value other than Left and Center gives the right point, and box() falls back the same
    // way, so the two stay paired.
    default:
      return mokuhyouBoxPointRight.get();
  }
}

MokuhyouBox* MokuhyouTasseiEventObject::box(Box b) const {
  switch (b) {
    case Left:
      return mokuhyouBoxLeft.get();
    case Center:
      return mokuhyouBoxCenter.get();
    default:
      return mokuhyouBoxRight.get();
  }
}

void MokuhyouTasseiEventObject::mokuhyouBoxSelect(Box b) {
  Penguin* p = penguin.get();
  const engine::GameObject* point = boxPoint(b);
  if (p && point) p->setEventHashiru(point->transform().position());
}

void MokuhyouTasseiEventObject::mokuhyouBoxOpen(Box b) {
  if (MokuhyouBox* m = box(b)) m->presentOpen();
}

void MokuhyouTasseiEventObject::remapRefs(const engine::CloneMap& map) {
  map.remap(cameraPoint);
  map.remap(mokuhyouBoxPointLeft);
  map.remap(mokuhyouBoxPointCenter);
  map.remap(mokuhyouBoxPointRight);
  map.remap(penguinInitPoint);
  map.remap(ground);
  map.remap(penguin);
  map.remap(mokuhyouBoxLeft);
  map.remap(mokuhyouBoxCenter);
  map.remap(mokuhyouBoxRight);
}
