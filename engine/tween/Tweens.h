#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

class World;
class GameObject;

/// How a rotation tween travels: the short way per axis, or the full difference (many turns).
enum class RotateMode { Fast, FastBeyond360 };

/// Tween builders. Each returns a tween that already plays (from the next tween update); appending
/// it to a sequence hands it to the sequence instead. Tweens of an object die with the object.
namespace tweens {

using FloatTween = std::shared_ptr<ValueTween<float>>;
using Vec2Tween = std::shared_ptr<ValueTween<glm::vec2>>;
using Vec3Tween = std::shared_ptr<ValueTween<glm::vec3>>;

Vec3Tween moveLocal(Transform& t, glm::vec3 to, float duration);
FloatTween moveLocalX(Transform& t, float to, float duration);
FloatTween moveLocalY(Transform& t, float to, float duration);
FloatTween moveLocalZ(Transform& t, float to, float duration);
Vec3Tween move(Transform& t, glm::vec3 to, float duration);
FloatTween moveY(Transform& t, float to, float duration);
Vec3Tween scale(Transform& t, glm::vec3 to, float duration);
Vec3Tween scale(Transform& t, float uniform, float duration);
FloatTween scaleY(Transform& t, float to, float duration);
/// Local Euler rotation.
Vec3Tween rotateLocal(Transform& t, glm::vec3 toDegrees, float duration, RotateMode mode = RotateMode::Fast);
/// World Euler rotation.
Vec3Tween rotate(Transform& t, glm::vec3 toDegrees, float duration, RotateMode mode = RotateMode::Fast);
/// World rotation to a quaternion (spherical interpolation).
std::shared_ptr<ValueTween<float>> rotateTo(Transform& t, glm::quat to, float duration);
/// A plain number from one value to another; the setter sees every step. Bound to owner if given.
FloatTween value(World& world, float from, float to, float duration, std::function<void(float)> setter,
                 const Object* owner = nullptr);
/// A callback after a delay, cancelled with its owner.
SequenceHandle delayedCall(World& world, float seconds, std::function<void()> f,
                           const Object* owner = nullptr);
/// An empty sequence that plays once filled; bound to its owner when given.
SequenceHandle sequence(World& world, const Object* owner = nullptr);

}  // namespace tweens
}  // namespace engine
