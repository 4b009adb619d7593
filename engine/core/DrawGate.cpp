/*
 * Holds workers on a condition variable while closed_ is set, with mutex_ guarding that flag.
 */
#include "engine/core/DrawGate.h"

namespace engine {

void DrawGate::Shared::pass(const std::atomic<bool>& urgent) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !closed_ || urgent.load(); });
}

void DrawGate::Shared::wake() {
  // Without the lock, a worker that had just read urgent as false could miss this notification and
  // sleep on.
  const std::lock_guard lock(mutex_);
  changed_.notify_all();
}

void DrawGate::Shared::close() {
  const std::lock_guard lock(mutex_);
  closed_ = true;
}

void DrawGate::Shared::open() {
  const std::lock_guard lock(mutex_);
  closed_ = false;
  changed_.notify_all();
}

bool DrawGate::Shared::closed() const {
  const std::lock_guard lock(mutex_);
  return closed_;
}

}  // namespace engine
