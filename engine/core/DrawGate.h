#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/core/World.h"

namespace engine {

/// Keeps work on worker threads off the processors while a frame is drawn on them: a driver that
/// rasterises on threads of its own waits for its slowest thread, and a worker on the same core
/// makes that thread late. The renderer closes the gate while such a frame is drawn and shown and
/// opens it when the frame ends; a worker passes it before each short piece of its work, waiting
/// while it is closed, unless its work is urgent (someone waits for it).
class DrawGate : public WorldModule {
 public:
  /// The gate as the workers hold it, so it outlives the world for a worker still running.
  class Shared {
   public:
    /// Returns once the gate is open or `urgent` is set.
    void pass(const std::atomic<bool>& urgent);
    /// Wakes the waiting workers to look at their `urgent` again (call it after setting one).
    void wake();
    void close();
    void open();
    bool closed() const;

   private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool closed_ = false;
  };

  /// Made by World::module<DrawGate>().
  explicit DrawGate(World&) {}
  /// Opens the gate for the workers that outlive it.
  ~DrawGate() override { shared_->open(); }

  void close() { shared_->close(); }
  void open() { shared_->open(); }
  bool closed() const { return shared_->closed(); }
  const std::shared_ptr<Shared>& shared() const { return shared_; }

 private:
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace engine
