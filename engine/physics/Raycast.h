#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Camera;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// A half line in world space: origin and a unit direction.
struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};

  Ray() = default;
  /// Normalises the direction; a zero direction becomes +z.
  Ray(const glm::vec3& origin, const glm::vec3& direction);
  /// The point `distance` world units along the ray.
  glm::vec3 pointAt(float distance) const { return origin + direction * distance; }
};

/// The ray through a screen point of a perspective camera looking along its transform's forward
/// (+z) axis, starting at the camera's position. `point` is in pixels with (0, 0) at the bottom
/// left, `screenSize` the screen's pixel size, `fieldOfView` the vertical angle in degrees.
Ray screenPointToRay(const Transform& camera, float fieldOfView, const glm::vec2& point,
                     const glm::vec2& screenSize);
/// The same for a camera component, starting on its near clip plane.
Ray screenPointToRay(const Camera& camera, const glm::vec2& point, const glm::vec2& screenSize);

/// Which object layers a query sees: every layer, or only the named ones.
class LayerMask {
 public:
  /// Every layer.
  LayerMask() = default;
  static LayerMask everything() { return LayerMask(); }
  /// Only these layer names (GameObject::layer).
  static LayerMask only(std::initializer_list<std::string> layers);
  static LayerMask only(std::vector<std::string> layers);

  bool contains(const std::string& layer) const;

 private:
  std::vector<std::string> layers_;
  bool all_ = true;
};

/// One ray hit. The pointers are valid until the end of the frame (objects die at its end).
struct RaycastHit {
  glm::vec3 point{0};   ///< world point where the ray meets the collider
  glm::vec3 normal{0};  ///< unit surface normal there, facing the ray's origin
  float distance = 0;   ///< world units from the ray's origin
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  ///< the body the collider belongs to, or nullptr for a static one

  GameObject& gameObject() const;
  /// The name of the collider's object.
  const std::string& name() const;
};

}  // namespace engine
