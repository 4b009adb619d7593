/*
 * Moves a bicycle between two local x limits and turns it at each one with a tweened hop. Phases 0
 * and 2 are rides, which onUpdate advances; 1 and 3 belong to the running sequence, whose last
 * callback selects the next ride. Clean-up therefore has to complete a turn it cuts off, or the
 * bicycle would stay in an odd phase and onUpdate would never move it again.
 */
#include "board/world/Station12.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

void Station12::onUpdate() {
  engine::GameObject* b = bike.get();
  if (!b || (bikeHoukou != 0 && bikeHoukou != 2)) return;
  engine::Transform& t = b->transform();
  t.setLocalPosition(t.localPosition() + 0.2f * t.right());
  const float x = t.localPosition().x;
  if (bikeHoukou == 0 && x >= 7) {
    bikeHoukou = 1;
    bikeTurn(175);
  } else if (bikeHoukou == 2 && x <= -26) {
    bikeHoukou = 3;
    bikeTurn(355);
  }
}

void Station12::bikeTurn(float yaw) {
  if (bikeSequence) bikeSequence->kill();
  engine::Transform& t = bike->transform();
  bikeSequence = engine::tweens::sequence(world(), this);
  bikeSequence->setTarget(*bike);
  bikeSequence->append(engine::tweens::moveLocalY(t, BIKE_HOP_Y, 0.3f))
      .join(engine::tweens::rotate(t, {0, yaw, 0}, 0.3f))
      .append(engine::tweens::moveLocalY(t, BIKE_Y, 0.3f))
      .appendCallback([this] { bikeTurnEnd(); });
}

void Station12::bikeTurnEnd() {
  bikeHoukou = bikeHoukou == 1 ? 2 : 0;
}

void Station12::_remove() {
  Station::_remove();
  if (!bikeSequence) return;
  // Read before the kill, because a killed sequence no longer tells whether a turn was cut off.
  const bool turning = bikeSequence->isActive();
  bikeSequence->kill();
  bikeSequence = {};
  if (!turning || (bikeHoukou != 1 && bikeHoukou != 3)) return;
  if (engine::GameObject* b = bike.get()) {
    engine::Transform& t = b->transform();
    const glm::vec3 p = t.localPosition();
    t.setLocalPosition({p.x, BIKE_Y, p.z});
    t.setEulerAngles({0, bikeHoukou == 1 ? 175.0f : 355.0f, 0});
  }
  bikeTurnEnd();
}

void Station12::remapRefs(const engine::CloneMap& map) {
  Station::remapRefs(map);
  map.remap(bike);
}
