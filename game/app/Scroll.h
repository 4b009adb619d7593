#pragma once

#include "app/ScrollMotion.h"
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

/// Drag, inertia and bounce for a plain content object without rows: the content's local y moves
/// between the laid-out MIN_Y and MAX_Y, OUTER_Y past either end at most.
class Scroll : public engine::Component, public ScrollMotion {
  ENGINE_COMPONENT(Scroll)

 public:
  engine::Ref<engine::GameObject> targetObj;

  void remapRefs(const engine::CloneMap& map) override { map.remap(targetObj); }

 protected:
  void onEnable() override { listenTouches(gameObject()); }
  void onStart() override;
  void onUpdate() override;
  void onDisable() override { stopListening(gameObject()); }
  float contentY() const override;
  void setContentY(float y) override;

 private:
  engine::Transform* targetTrans_ = nullptr;
};
