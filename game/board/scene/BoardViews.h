#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/GameObject.h"

/// The board's view of a HUD element or popup: shown (active in the hierarchy), and its button bits
/// taken for one frame of the dispatch.
struct BoardViews {
  /// The view when it is shown, else nullptr.
  template <class T>
  static T* shown(const engine::Ref<T>& view) {
    T* v = view.get();
    return v && v->gameObject().activeInHierarchy() ? v : nullptr;
  }
  /// The bits of a shown view, cleared whether or not one is acted on; 0 for a hidden view.
  template <class T>
  static int32_t takeBits(const engine::Ref<T>& view) {
    T* v = shown(view);
    if (!v) return 0;
    const int32_t bits = v->onButtonFlg;
    v->onButtonFlg = 0;
    return bits;
  }
  /// The first set bit of `bits` among `order`, or 0: one action per element and frame.
  static int32_t firstBit(int32_t bits, std::initializer_list<int32_t> order) {
    for (int32_t b : order)
      if (bits & b) return b;
    return 0;
  }
};
