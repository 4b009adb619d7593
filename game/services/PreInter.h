#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

/// Base of the one-second pre-roll shown before a video interstitial.
class BasePreInter : public engine::Component {
 public:
  bool isAnimationNow = false;
  bool destroyed = false;
  bool IsCompleted() const { return !isAnimationNow; }
  virtual void _start();
  virtual void _stop();

 protected:
  void onDestroy() override;
};

/// The pre-roll panel: a backdrop (or a plain white one), three pictures of which the middle one
/// flips every 0.4 s, and a frame that fades in over 0.5 s; done after 1 s.
class PreInter : public BasePreInter {
  ENGINE_COMPONENT(PreInter)

 public:
  static constexpr float DURATION = 1.0f;
  static constexpr float FLIP_TIME = 0.4f;

  engine::Ref<engine::Image> bg, cmImage1, cmImage2, cmImage3, bgWhite;
  engine::Ref<engine::CanvasGroup> waku;
  float cmImage2AnimationTime = 0;
  float deltaTime = 0;
  engine::TweenHandle sequence;

  void _start() override;
  void _stop() override;
  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onUpdate() override;
};

/// Registers the "PreInter" template of the main bundle.
void registerPreInterTemplate();
