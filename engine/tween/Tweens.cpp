/*
 * Builds ready-made tweens for transforms, plain numbers and delayed calls, and registers each
 * with its world's tween manager. Most transform builders pass make a getter, read when the tween
 * starts, and a setter that writes each step; rotations add an end resolver or a slerp on top.
 * Since builders register right away, delay, loops and callbacks belong on the returned handle
 * before the next tween update.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine::tweens {
namespace {

template <class T>
std::shared_ptr<ValueTween<T>> make(Transform& t, std::function<T()> get, std::function<void(const T&)> set,
                                    T to, float duration) {
  auto tween = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration);
  // The callbacks hold the Transform by reference, so the tween is bound to the GameObject: once
  // its life expires, the tween stops calling them.
  tween->setTarget(t.gameObject());
  return t.gameObject().world().tweens().add(tween);
}

// Per-axis end angles relative to the start: the short way, or the difference as given.
glm::vec3 eulerTarget(glm::vec3 from, glm::vec3 to, RotateMode mode) {
  // The end is taken as given, so 0 to 720 makes two full turns.
  if (mode == RotateMode::FastBeyond360) return to;
  glm::vec3 out = to;
  for (int i = 0; i < 3; ++i) {
    // fmod leaves a difference between -360 and 360, and the two checks fold it to at most half a
    // turn. From 350 to 10, -340 becomes 20, so the end is 370 and the turn goes forward through
    // 360.
    float d = std::fmod(to[i] - from[i], 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    out[i] = from[i] + d;
  }
  return out;
}

}  // namespace

Vec3Tween moveLocal(Transform& t, glm::vec3 to, float duration) {
  return make<glm::vec3>(
      t, [&t] { return t.localPosition(); }, [&t](const glm::vec3& v) { t.setLocalPosition(v); }, to,
      duration);
}
FloatTween moveLocalX(Transform& t, float to, float duration) {
  return make<float>(
      t, [&t] { return t.localPosition().x; }, [&t](const float& v) { t.setLocalX(v); }, to, duration);
}
FloatTween moveLocalY(Transform& t, float to, float duration) {
  return make<float>(
      t, [&t] { return t.localPosition().y; }, [&t](const float& v) { t.setLocalY(v); }, to, duration);
}
FloatTween moveLocalZ(Transform& t, float to, float duration) {
  return make<float>(
      t, [&t] { return t.localPosition().z; }, [&t](const float& v) { t.setLocalZ(v); }, to, duration);
}
Vec3Tween move(Transform& t, glm::vec3 to, float duration) {
  return make<glm::vec3>(
      t, [&t] { return t.position(); }, [&t](const glm::vec3& v) { t.setPosition(v); }, to, duration);
}
FloatTween moveY(Transform& t, float to, float duration) {
  return make<float>(
      t, [&t] { return t.position().y; },
      [&t](const float& v) {
        // The full position is read again on every step, so changes made elsewhere to x and z
        // during the tween are kept.
        glm::vec3 p = t.position();
        p.y = v;
        t.setPosition(p);
      },
      to, duration);
}
Vec3Tween scale(Transform& t, glm::vec3 to, float duration) {
  return make<glm::vec3>(
      t, [&t] { return t.localScale(); }, [&t](const glm::vec3& v) { t.setLocalScale(v); }, to, duration);
}
Vec3Tween scale(Transform& t, float uniform, float duration) {
  return scale(t, glm::vec3(uniform), duration);
}
FloatTween scaleY(Transform& t, float to, float duration) {
  return make<float>(
      t, [&t] { return t.localScale().y; },
      [&t](const float& v) {
        glm::vec3 s = t.localScale();
        s.y = v;
        t.setLocalScale(s);
      },
      to, duration);
}

Vec3Tween rotateLocal(Transform& t, glm::vec3 to, float duration, RotateMode mode) {
  auto tween = make<glm::vec3>(
      t, [&t] { return t.localEulerAngles(); }, [&t](const glm::vec3& v) { t.setLocalEulerAngles(v); }, to,
      duration);
  // The end is fixed when the tween starts, from the angles it starts at.
  tween->setEndResolver([to, mode](const glm::vec3& from) { return eulerTarget(from, to, mode); });
  return tween;
}

Vec3Tween rotate(Transform& t, glm::vec3 to, float duration, RotateMode mode) {
  auto tween = make<glm::vec3>(
      t, [&t] { return t.eulerAngles(); }, [&t](const glm::vec3& v) { t.setEulerAngles(v); }, to, duration);
  tween->setEndResolver([to, mode](const glm::vec3& from) { return eulerTarget(from, to, mode); });
  return tween;
}

FloatTween rotateTo(Transform& t, glm::quat to, float duration) {
  // The tween itself only moves a weight from 0 to 1. The start rotation sits in shared storage
  // because the setter and the onStart callback are separate lambdas that both need it.
  auto start = std::make_shared<glm::quat>();
  auto tween = make<float>(
      t, [] { return 0.0f; }, [&t, start, to](const float& k) { t.setRotation(glm::slerp(*start, to, k)); },
      1.0f, duration);
  tween->onStart([&t, start] { *start = t.rotation(); });
  return tween;
}

FloatTween value(World& world, float from, float to, float duration, std::function<void(float)> setter,
                 const Object* owner) {
  auto tween = std::make_shared<ValueTween<float>>(
      [from] { return from; }, [s = std::move(setter)](const float& v) { s(v); }, to, duration);
  if (owner) tween->setTarget(*owner);
  return world.tweens().add(tween);
}

SequenceHandle delayedCall(World& world, float seconds, std::function<void()> f, const Object* owner) {
  auto seq = sequence(world, owner);
  // The interval stretches the timeline to the full delay, so the callback lands at its very end.
  seq->appendInterval(seconds).appendCallback(std::move(f));
  return seq;
}

SequenceHandle sequence(World& world, const Object* owner) {
  // An empty sequence has zero length and would finish on the first update that plays it, so it
  // must be filled before then.
  auto seq = std::make_shared<Sequence>();
  if (owner) seq->setTarget(*owner);
  return world.tweens().add(seq);
}

}  // namespace engine::tweens
