#pragma once

#include "engine/core/Component.h"

namespace engine {

/// A UI layer drawn over the 3-D view, filling the screen in stage units. Higher sorting orders
/// draw later (on top) and are hit first.
class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)

 public:
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

 protected:
  /// Makes itself known to the world's UI, which keeps the list of canvases.
  void onEnable() override;

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine
