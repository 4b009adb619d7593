#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

/// The loading overlay's animation: three hopping dots and a blinking picture.
class MyLoading : public engine::Component {
  ENGINE_COMPONENT(MyLoading)

 public:
  /// The blinking picture (with an opacity group).
  engine::Ref<engine::GameObject> loadingTextImage;
  /// The three dots, in order.
  std::vector<engine::Ref<engine::GameObject>> loadingAnimation;
  int loadingAnimationFrame = 0;
  float loadingUpdateTime = 0;

  /// One animation step of the dots; called once a frame by whoever shows the overlay.
  void MyUpdate();
  /// Raised heights of the dots in each frame of the hop.
  static constexpr float kFrameHeights[3][3] = {{36, 13, 13}, {26, 23, 13}, {26, 13, 23}};

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;

 private:
  void placeDots(int frame);
  engine::TweenHandle blink_;
};
