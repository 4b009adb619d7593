#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Opacity (and hit-test and interaction switches) over a UI subtree; nested groups multiply.
class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup)

 public:
  float alpha() const { return alpha_; }
  void setAlpha(float a) { alpha_ = a; }
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
