#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;

/// How a looping tween starts its next loop.
enum class LoopType { Restart, Yoyo, Incremental };

/// Base of value tweens and sequences. A tween may be bound to a target (any Object): once the
/// target is destroyed the tween dies silently, running none of its callbacks. Killing a tween
/// leaves its values where they are and runs no completion callback.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  Tween& setEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  /// Loops: 1 plays once; -1 loops until killed.
  Tween& setLoops(int loops, LoopType type = LoopType::Restart) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
  }
  Tween& setDelay(float seconds) {
    delay_ = seconds;
    return *this;
  }
  /// Runs on unscaled (real) time.
  Tween& setUnscaled(bool unscaled = true) {
    unscaled_ = unscaled;
    return *this;
  }
  /// Binds the tween's life to an object.
  Tween& setTarget(const Object& target) {
    target_ = target.life();
    hasTarget_ = true;
    return *this;
  }
  Tween& onComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
  }
  Tween& onUpdate(std::function<void()> f) {
    onUpdate_ = std::move(f);
    return *this;
  }
  Tween& onStart(std::function<void()> f) {
    onStart_ = std::move(f);
    return *this;
  }

  /// Stops the tween. With complete = true it first jumps to its end and runs onComplete.
  void kill(bool complete = false);
  /// Alive: not killed, not finished, target alive.
  bool isActive() const;
  /// Active and not paused.
  bool isPlaying() const { return isActive() && !paused_; }
  void pause() { paused_ = true; }
  void play() { paused_ = false; }
  /// Seconds of one loop (without delay).
  virtual float duration() const = 0;
  /// Seconds played so far in the current loop.
  float elapsed() const { return position_; }
  int completedLoops() const { return completedLoops_; }

  /// Advances by dt; returns false once the tween is finished or killed. Used by the manager
  /// (and by sequences for their children).
  bool advance(float dt);

 protected:
  friend class Sequence;
  friend class TweenManager;
  /// Reads start values; called once when the tween first plays (after its delay).
  virtual void startup() {}
  /// Puts the animated values at `position` seconds into the loop (eased progress inside).
  virtual void applyAt(float position, bool backwards) = 0;
  /// Called when an Incremental loop begins.
  virtual void onIncrementalLoop() {}
  bool targetAlive() const { return !hasTarget_ || !target_.expired(); }
  float easedProgress(float position) const;
  /// Seconds including every loop and the delay; -1 when infinite.
  float totalDuration() const;
  /// Jumps to the end of the last loop without callbacks beyond the final state.
  void jumpToEnd();

  Ease ease_ = kDefaultEase;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  float delay_ = 0;
  bool unscaled_ = false;
  std::weak_ptr<void> target_;
  bool hasTarget_ = false;
  std::function<void()> onComplete_, onUpdate_, onStart_;

  float delayElapsed_ = 0;
  float position_ = 0;
  int completedLoops_ = 0;
  bool started_ = false;
  bool finished_ = false;
  bool killed_ = false;
  bool paused_ = false;
  bool nested_ = false;  // owned by a sequence
};

using TweenHandle = std::shared_ptr<Tween>;

/// Tweens one value from its current value (read when the tween starts) to an end value.
template <class T>
class ValueTween : public Tween {
 public:
  ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(duration) {}

  float duration() const override { return duration_; }
  /// Starts from this value instead of the current one.
  ValueTween& from(const T& start) {
    start_ = start;
    hasFrom_ = true;
    return *this;
  }
  /// The end value is an offset from the start value.
  ValueTween& relative() {
    relative_ = true;
    return *this;
  }
  /// Computes the end value from the start value when the tween starts.
  ValueTween& setEndResolver(std::function<T(const T&)> resolve) {
    resolve_ = std::move(resolve);
    return *this;
  }

 protected:
  void startup() override {
    if (!hasFrom_) start_ = getter_();
    if (relative_) end_ = start_ + end_;
    if (resolve_) end_ = resolve_(start_);
  }
  void applyAt(float position, bool backwards) override {
    const float e = easedProgress(position);
    setter_(start_ + (end_ - start_) * (backwards ? 1 - e : e));
  }
  void onIncrementalLoop() override {
    const T change = end_ - start_;
    start_ = end_;
    end_ = end_ + change;
  }

  std::function<T()> getter_;
  std::function<void(const T&)> setter_;
  std::function<T(const T&)> resolve_;
  T start_{};
  T end_;
  float duration_;
  bool hasFrom_ = false;
  bool relative_ = false;
};

/// A timeline of tweens, intervals and callbacks. Children start when the playhead reaches them
/// (so a child reads its start value then), and one ease may bend the whole timeline.
class Sequence : public Tween {
 public:
  Sequence() { ease_ = Ease::Linear; }

  /// Adds a tween after everything so far.
  Sequence& append(TweenHandle tween);
  /// Adds a tween at the start time of the last appended or joined tween.
  Sequence& join(TweenHandle tween);
  /// Adds a tween at an absolute time.
  Sequence& insert(float at, TweenHandle tween);
  /// Adds a pause after everything so far.
  Sequence& appendInterval(float seconds);
  /// Adds a callback after everything so far.
  Sequence& appendCallback(std::function<void()> f);
  Sequence& insertCallback(float at, std::function<void()> f);

  float duration() const override { return duration_; }

 protected:
  void startup() override {}
  void applyAt(float position, bool backwards) override;

 private:
  struct Item {
    float at;
    float length;
    TweenHandle tween;  // or a callback:
    std::function<void()> callback;
    bool fired = false;
  };
  void add(float at, TweenHandle tween);
  void applyForward(float from, float to);
  void applyBackward(float from, float to);
  void rewindChildren();

  std::vector<Item> items_;
  float duration_ = 0;
  float lastStart_ = 0;
  float playhead_ = 0;   // eased position applied last
  int appliedLoop_ = 0;  // loop index the playhead belongs to
};

using SequenceHandle = std::shared_ptr<Sequence>;

/// Runs the tweens of one world; updated once a frame after the late per-frame steps.
class TweenManager {
 public:
  /// Registers a tween to be played from the next update on; returns it.
  template <class T>
  std::shared_ptr<T> add(std::shared_ptr<T> tween) {
    (holding_ ? held_ : pending_).push_back(tween);
    return tween;
  }
  /// Tweens added while holding do not play until releaseHeld() (World::beginHeldBuild).
  void setHolding(bool on) { holding_ = on; }
  void releaseHeld();
  void update(float dt, float unscaledDt);
  /// Kills every tween without completing it.
  void killAll();
  /// Kills the tweens bound to this target.
  void killTarget(const Object& target);
  std::size_t activeCount() const;

 private:
  std::vector<TweenHandle> active_;
  std::vector<TweenHandle> pending_;
  std::vector<TweenHandle> held_;
  bool holding_ = false;
};

}  // namespace engine
