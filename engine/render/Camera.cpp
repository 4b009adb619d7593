/*
 * Converts points between world, camera, viewport and screen space, and builds rays for picking.
 * Every projection combines the object's position and rotation with halfFieldTangents, and the
 * screen versions only scale the viewport ones by the pixel size. Nothing is cached, so a moved
 * camera or resized screen counts at the next call. Enabling and disabling add the camera to the
 * WorldRenderer and remove it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
namespace {

// Keeps divisions finite for points on the camera plane.
constexpr float kMinDepth = 1e-6f;

// Keeps the sign, so a point just behind the plane still projects as behind; exactly 0 counts as
// in front.
float safeDepth(float z) {
  return std::fabs(z) < kMinDepth ? (z < 0 ? -kMinDepth : kMinDepth) : z;
}

}  // namespace

Camera* Camera::main(World& world) {
  return world.module<WorldRenderer>().mainCamera();
}

void Camera::setClipPlanes(float nearPlane, float farPlane) {
  // Written as negated comparisons so that NaN is refused too. On refusal both old distances stay.
  if (!(nearPlane > 0) || !(farPlane > nearPlane)) {
    Log::error("camera '", gameObject().name(), "': clip planes ", nearPlane, "..", farPlane, " refused");
    return;
  }
  near_ = nearPlane;
  far_ = farPlane;
}

int Camera::pixelWidth() const {
  return world().screen().width;
}
int Camera::pixelHeight() const {
  return world().screen().height;
}

float Camera::aspect() const {
  const ScreenSize& s = world().screen();
  return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

// At 90 degrees on a 2:1 screen this gives (2, 1): at depth 1 the view reaches 2 units sideways
// and 1 up.
glm::vec2 Camera::halfFieldTangents() const {
  const float fov = std::clamp(fieldOfView_, 0.01f, 179.0f);
  const float ty = std::tan(glm::radians(fov) * 0.5f);
  return {ty * aspect(), ty};
}

glm::vec3 Camera::worldToCameraPoint(const glm::vec3& p) const {
  const Transform& t = transform();
  return glm::inverse(t.rotation()) * (p - t.position());
}

glm::vec3 Camera::cameraToWorldPoint(const glm::vec3& local) const {
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& p) const {
  const glm::vec3 c = worldToCameraPoint(p);
  const glm::vec2 tan = halfFieldTangents();
  const float z = safeDepth(c.z);
  // With both tangents 1, camera-space (1, 0, 2) lands at x = 0.5 + 1/4 = 0.75. The z returned is
  // the true depth, not the guarded one. Behind the camera x and y come out mirrored, so callers
  // must check z's sign.
  return {0.5f + c.x / (2 * z * tan.x), 0.5f + c.y / (2 * z * tan.y), c.z};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& p) const {
  const glm::vec3 v = worldToViewportPoint(p);
  return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

glm::vec3 Camera::viewportToWorldPoint(const glm::vec3& v) const {
  const glm::vec2 tan = halfFieldTangents();
  const glm::vec3 local((v.x - 0.5f) * 2 * tan.x * v.z, (v.y - 0.5f) * 2 * tan.y * v.z, v.z);
  return cameraToWorldPoint(local);
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& s) const {
  // At least 1, so a screen without size does not cause a division by zero.
  const float w = static_cast<float>(std::max(1, pixelWidth())),
              h = static_cast<float>(std::max(1, pixelHeight()));
  return viewportToWorldPoint({s.x / w, s.y / h, s.z});
}

Ray Camera::viewportPointToRay(const glm::vec2& v) const {
  const glm::vec2 tan = halfFieldTangents();
  const glm::vec3 local((v.x - 0.5f) * 2 * tan.x, (v.y - 0.5f) * 2 * tan.y, 1);
  const Transform& t = transform();
  const glm::vec3 dir = glm::normalize(t.rotation() * local);
  // Starts on the near plane, not at the camera. For local (0.75, 0, 1), of length 1.25, and near
  // 0.3, the start is 0.375 along the ray, which is 0.3 forward.
  return {t.position() + dir * (near_ * glm::length(local)), dir};
}

Ray Camera::screenPointToRay(const glm::vec2& s) const {
  const float w = static_cast<float>(std::max(1, pixelWidth())),
              h = static_cast<float>(std::max(1, pixelHeight()));
  return viewportPointToRay({s.x / w, s.y / h});
}

void Camera::onEnable() {
  world().module<WorldRenderer>().add(this);
}

void Camera::onDisable() {
  // The renderer may be absent here, and then there is no list to leave.
  if (auto* r = world().findModule<WorldRenderer>()) r->remove(this);
}

}  // namespace engine
