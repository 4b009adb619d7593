#pragma once

#include "engine/core/Event.h"

namespace engine {

/// A value that tells its observers when it changes (and only then).
template <class T>
class Observable {
 public:
  explicit Observable(T initial = T{}) : value_(initial) {}

  const T& value() const { return value_; }
  /// Stores the value; observers hear of it only when it differs from the current one.
  void set(const T& v) {
    if (v == value_) return;
    value_ = v;
    changed.raise(value_);
  }

  Event<const T&> changed;

 private:
  T value_;
};

}  // namespace engine
