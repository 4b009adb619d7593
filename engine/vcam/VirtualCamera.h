#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/vcam/AimFraming.h"
#include "engine/vcam/BodyFraming.h"
#include "engine/vcam/Framing.h"

namespace engine {

/// What a virtual camera's stage works on: an object (followed while it lives), a fixed world
/// point, or nothing.
class CameraTarget {
 public:
  void set(GameObject* object) {
    object_ = Ref<GameObject>(object);
    isPoint_ = false;
  }
  void set(const glm::vec3& point) {
    object_.reset();
    point_ = point;
    isPoint_ = true;
  }
  void clear() {
    object_.reset();
    isPoint_ = false;
  }
  /// The object, or nullptr for a point, nothing, or an object that died.
  GameObject* object() const { return object_.get(); }
  bool isPoint() const { return isPoint_; }
  /// The target's world position now; false when there is none.
  bool position(glm::vec3& out) const;
  Ref<GameObject>& objectRef() { return object_; }

 private:
  Ref<GameObject> object_;
  glm::vec3 point_{0};
  bool isPoint_ = false;
};

/// A camera pose that the camera brain can make live: its object's transform is the pose. Each
/// frame, after the late steps, the body stage moves it to keep the follow target framed and the
/// aim stage turns it to keep the look-at target framed; a camera with neither stays where it is
/// put. The highest priority among active virtual cameras is live; equal priorities go to the
/// lower number().
class VirtualCamera : public Component {
  ENGINE_COMPONENT(VirtualCamera)

 public:
  int priority() const { return priority_; }
  void setPriority(int priority) { priority_ = priority; }
  /// 1 for the first virtual camera created in this world, then 2, 3, … (creation order); 0 until
  /// the component's creation step ran.
  int number() const { return number_; }

  CameraTarget& follow() { return follow_; }
  const CameraTarget& follow() const { return follow_; }
  CameraTarget& lookAt() { return lookAt_; }
  const CameraTarget& lookAt() const { return lookAt_; }
  /// The followed object, or nullptr (none, a fixed point, or gone).
  GameObject* followTarget() const { return follow_.object(); }

  /// Vertical field of view of the lens in degrees (the brain hands it to the camera).
  float fieldOfView() const { return fieldOfView_; }
  void setFieldOfView(float degrees) { fieldOfView_ = degrees; }

  BodyFraming& body() { return body_; }
  const BodyFraming& body() const { return body_; }
  AimFraming& aim() { return aim_; }
  const AimFraming& aim() const { return aim_; }
  /// The body stage's distance to the follow target.
  float cameraDistance() const { return body_.cameraDistance; }
  void setCameraDistance(float distance) { body_.cameraDistance = distance; }

  /// Takes another camera's world position and rotation (not its lens or stages).
  void copyPoseFrom(const VirtualCamera& other);
  /// Puts the camera at a world position and levels its roll to 0 (pitch and yaw kept).
  void placeAt(const glm::vec3& worldPosition);
  /// The pose now: the transform's world position and rotation, and the lens.
  CameraPose pose() const;

  /// Runs the body and aim stages for a frame of dt seconds on a screen of this aspect (width over
  /// height). The virtual-camera system calls it each frame; the first run after the camera is
  /// enabled frames its targets exactly.
  void solve(float dt, float aspect);

  void remapRefs(const CloneMap& map) override;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  int priority_ = 10;
  int number_ = 0;
  float fieldOfView_ = 60;
  CameraTarget follow_;
  CameraTarget lookAt_;
  BodyFraming body_;
  AimFraming aim_;
  bool settled_ = false;  // a solve ran since the camera was enabled
};

}  // namespace engine
