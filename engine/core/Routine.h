#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class RoutineScheduler;

namespace detail {

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Frame, Seconds, RealSeconds, Until, EndOfFrame };
  Kind kind = Kind::None;
  std::int64_t setFrame = 0;  // frame in which the wait began
  double until = 0;           // for Seconds / RealSeconds
  std::function<bool()> condition;
};

struct RoutineEntry;

}  // namespace detail

/// A routine: a C++20 coroutine that resumes across frames. Started by a component
/// (Component::startRoutine), which owns it: it stops when the component is destroyed or its object
/// is deactivated. It runs at once until its first wait. `co_await` another Routine to run it nested.
class Routine {
 public:
  struct promise_type {
    detail::RoutineEntry* entry = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  Handle handle_;
};

/// Identifies a started routine; 0 is "none".
using RoutineId = std::uint64_t;

/// Carried by whatever owns routines (a component): the first of its running routines, so that
/// stopping them all finds them at once. A copy owns none.
struct RoutineOwner {
  RoutineOwner() = default;
  RoutineOwner(const RoutineOwner&) {}
  RoutineOwner& operator=(const RoutineOwner&) { return *this; }
  bool hasRoutines() const { return first != nullptr; }

 private:
  friend class RoutineScheduler;
  detail::RoutineEntry* first = nullptr;
};

namespace detail {

struct RoutineEntry {
  RoutineScheduler* scheduler = nullptr;
  RoutineId id = 0;
  std::weak_ptr<void> owner;
  const void* ownerKey = nullptr;
  // The owner's list of its routines, through the entries; `links` is null once the entry left it.
  RoutineOwner* links = nullptr;
  RoutineEntry* prevOfOwner = nullptr;
  RoutineEntry* nextOfOwner = nullptr;
  Routine root;
  std::vector<Routine::Handle> nested;  // routines awaited inside the root, innermost last
  RoutineWait wait;
  bool finished = false;
  bool held = false;       // started by a held build: waits until it is released
  double heldTime = 0;     // scaled and real time when it was started
  double heldRealTime = 0;
  bool heldWaiting = false;  // held at its wait (holdWhere), not at its start

  Routine::Handle innermost() const { return nested.empty() ? root.handle() : nested.back(); }
};

}  // namespace detail

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return child.done(); }
  bool await_suspend(Routine::Handle parent);
  void await_resume() const noexcept {}
};

/// Waits for the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Waits until this many scaled seconds have passed.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Waits until this many real (unscaled) seconds have passed.
struct WaitRealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Waits, checking once a frame, until the condition holds. With g++ 12, give a WaitUntil that
/// holds a capturing lambda a name before awaiting it (`WaitUntil w{...}; co_await w;`): awaiting
/// such a temporary directly destroys it twice.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Waits, checking once a frame, while the condition holds (name it before awaiting, as above).
inline WaitUntil WaitWhile(std::function<bool()> condition) {
  return WaitUntil{[c = std::move(condition)] { return !c(); }};
}

/// Waits for the end of the current frame (after rendering).
struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Runs the routines of one world. Per-frame resumption happens after the per-frame steps.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  /// Starts a routine owned by the object behind the life token (known to holdWhere by its key,
  /// listed in its `links`); runs it to its first wait.
  RoutineId start(std::weak_ptr<void> owner, const void* ownerKey, RoutineOwner& links, Routine routine);
  /// Stops a routine; its frame is destroyed. Unknown or finished ids are ignored.
  void stop(RoutineId id);
  /// Stops every routine of one owner: as many steps as it has routines, none without.
  void stopAllOf(RoutineOwner& links);
  void stopAll();
  bool isRunning(RoutineId id) const;
  std::size_t count() const;

  /// Sets the frame number and times that waits are measured against; called at frame start.
  void beginFrame(std::int64_t frame, double time, double realTime);
  /// Resumes the routines whose frame, time or condition wait is over.
  void runFrame();
  /// Resumes the routines waiting for the end of the frame.
  void runEndOfFrame();

  /// Routines started while holding wait, unresumed, until releaseHeld(); their waits then count
  /// from the release, as if they had been started then (World::beginHeldBuild).
  void setHolding(bool on) { holding_ = on; }
  /// Holds the running routines whose owner passes `owned` (given the owner's key) until
  /// releaseHeld(); their waits go on from the release with what was left of them.
  void holdWhere(const std::function<bool(const void*)>& owned);
  void releaseHeld();
  /// The frame and times routines measure their waits against.
  std::int64_t frame() const { return frame_; }
  double time() const { return time_; }
  double realTime() const { return realTime_; }

 private:
  void resume(detail::RoutineEntry& e);
  void finish(detail::RoutineEntry& e);
  /// Takes a stopped entry out of its owner's list (the owner's head only while the owner lives).
  static void unlink(detail::RoutineEntry& e);
  detail::RoutineEntry* find(RoutineId id) const;
  /// Frees a stopped entry's id and clears it for the next start; its frames go into `frames`.
  void recycle(detail::RoutineEntry& e, std::vector<Routine>& frames);
  void compactIfSparse();
  void sweep();

  // The first live_ are the routines started and not yet swept, in the order they were started;
  // the entries after them are spare, cleared for the next starts.
  std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;
  std::size_t live_ = 0;
  // An id is a slot of this table and the slot's generation, bumped each time the slot is freed.
  struct IdSlot {
    detail::RoutineEntry* entry = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<IdSlot> ids_;
  std::vector<std::uint32_t> freeIds_;
  std::size_t finishedSinceSweep_ = 0;  // stopped outside resumption, frames already destroyed
  std::int64_t frame_ = 0;
  double time_ = 0;
  double realTime_ = 0;
  int running_ = 0;
  bool holding_ = false;
  bool sweeping_ = false;
};

}  // namespace engine
