/*
 * Builds a looping scale pulse whenever the component is enabled and drops it on disable or
 * destroy.
 */
#include "board/hud/Notice.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void Notice::onEnable() {
  engine::Transform& t = transform();
  // A pulse killed part-way can leave the badge small, so it restarts from full size.
  t.setLocalScale(glm::vec3(1, 1, 1));
  _remove();
  noticeSequence = engine::tweens::sequence(world(), &gameObject());
  for (float s : {0.5f, 1.0f, 0.5f, 1.0f})
    noticeSequence->append(engine::tweens::scale(t, glm::vec3(s, s, 1), 0.2f));
  noticeSequence->appendInterval(2.0f);
  noticeSequence->setLoops(-1);
}

void Notice::_remove() {
  if (noticeSequence) noticeSequence->kill();
  noticeSequence.reset();
}
