/*
 * Runs the capsule from pop-out to opened halves in three stages. `play` resets the pose and grows
 * the capsule by tween, and its closing callback, `setPosition`, measures the path and sets
 * `moveFlg`. From then on `onUpdate` moves it frame by frame until `arrive` clears the flag, opens
 * the halves and calls the footer's `capsuleOpen`.
 */
#include "board/hud/GachaCapsule.h"

#include <algorithm>

#include "app/PopAnimation.h"
#include "app/SoundManager.h"
#include "board/hud/Footer.h"
#include "board/scene/GameScene.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void GachaCapsule::onCreate() {
  thisTransform = &transform();
}

void GachaCapsule::init() {
  gameObject().setActive(true);
  moveFlg = false;
}

void GachaCapsule::play() {
  // Clears `moveFlg`, so a replay during a flight holds still until the new pop-out has ended.
  init();
  engine::Transform& t = *thisTransform;
  t.setLocalPosition({START_POSITION.x, START_POSITION.y, 0});
  // The last flight leaves the capsule turned and its halves open, so both angles are reset before
  // it shows again.
  t.setLocalEulerAngles({0, 0, 0});
  t.setLocalScale({0, 0, 0});
  for (const engine::Ref<engine::Image>* half : {&capsuleTop, &capsuleBottom})
    if (engine::Image* i = half->get()) i->transform().setLocalEulerAngles({0, 0, 0});
  PopAnimation::kill(thisSequence);
  thisSequence = engine::tweens::sequence(world(), &gameObject());
  thisSequence->append(engine::tweens::scale(t, 1.8f, 0.2f));
  thisSequence->append(engine::tweens::scale(t, 1.43f, 0.2f));
  thisSequence->appendCallback([this] { setPosition(); });
}

void GachaCapsule::setPosition() {
  const glm::vec3 p = thisTransform->localPosition();
  startPosition = {p.x, p.y};
  endPosition = END_POSITION;
  dis = disMax = glm::distance(startPosition, endPosition);
  chukanPosition = (startPosition + endPosition) * 0.5f;
  speed = SPEED_START;
  moveFlg = true;
}

void GachaCapsule::onUpdate() {
  if (!moveFlg) return;
  // Per frame, not per second: the flight's length in frames is the design's.
  thisTransform->rotate({0, 0, SPIN_PER_FRAME});
  gotoTargetPosition();
}

void GachaCapsule::gotoTargetPosition() {
  // Growth comes before the step, so the first one is 2.1, not 2. Over the distance of about 94.7
  // the flight takes 25 frames, in which the capsule turns 450 degrees.
  speed *= SPEED_GROWTH;
  dis = std::max(dis - speed, 0.0f);
  // The share of the way still to go: 1 at the start, 0 at the end. The test on `disMax` avoids
  // dividing by zero when both points coincide.
  const float t = disMax > 0 ? dis / disMax : 0;
  if (t > 0) {
    // `chukanPosition` lies halfway, so the three weights reduce to start times t plus end times
    // (1 - t), a straight line. Moving that point is what would bend the path.
    const glm::vec2 p =
        startPosition * (t * t) + chukanPosition * (2 * t * (1 - t)) + endPosition * ((1 - t) * (1 - t));
    thisTransform->setLocalPosition({p.x, p.y, 0});
  }
  if (dis < 0.1f) arrive();
}

void GachaCapsule::arrive() {
  SoundManager::Instance()->playSE("カプセル_ポンッとでる");
  moveFlg = false;
  PopAnimation::kill(capsuleSequence);
  capsuleSequence = engine::tweens::sequence(world(), &gameObject());
  if (engine::Image* top = capsuleTop.get())
    capsuleSequence->append(engine::tweens::rotateLocal(top->transform(), {0, 0, 30}, 0.5f));
  if (engine::Image* bottom = capsuleBottom.get())
    capsuleSequence->join(engine::tweens::rotateLocal(bottom->transform(), {0, 0, -30}, 0.5f));
  capsuleSequence->appendCallback([this] {
    GameScene* scene = gameScene.get();
    if (Footer* f = scene ? scene->footer.get() : nullptr) f->capsuleOpen();
  });
}

void GachaCapsule::_remove() {
  PopAnimation::kill(thisSequence);
  PopAnimation::kill(capsuleSequence);
}

void GachaCapsule::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(capsuleTop);
  map.remap(capsuleBottom);
}
