/*
 * Plays tweens, strings them into timelines and steps them once per update. TweenManager::update
 * hands a tween its time step; advance spends it on the delay, then on whole loops, and calls
 * applyAt to write the values. A Sequence is itself a tween whose applyAt moves a playhead and
 * drives its children, which the manager then leaves alone. Callbacks and setters may kill a tween
 * or destroy its target midway, so both are checked again along the way.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Tween::isActive() const {
  return !killed_ && !finished_ && targetAlive();
}

float Tween::easedProgress(float position) const {
  const float d = duration();
  if (d <= 0) return 1;
  return evaluateEase(ease_, std::clamp(position / d, 0.0f, 1.0f));
}

float Tween::totalDuration() const {
  if (loops_ < 0) return -1;
  return delay_ + duration() * static_cast<float>(loops_);
}

void Tween::kill(bool complete) {
  if (killed_ || finished_) return;
  if (complete && targetAlive()) {
    // killed_ is set only after the jump, because a sequence's applyForward stops as soon as it
    // sees killed_.
    jumpToEnd();
    killed_ = true;
    if (onComplete_) onComplete_();
    return;
  }
  killed_ = true;
}

void Tween::jumpToEnd() {
  if (!started_) {
    started_ = true;
    startup();
  }
  // An even number of yoyo loops ends back at the start: with 2 loops, (2 - 1) % 2 is 1, so the
  // last one runs backwards.
  const bool backwards = loopType_ == LoopType::Yoyo && loops_ > 0 && (loops_ - 1) % 2 == 1;
  applyAt(duration(), backwards);
  position_ = duration();
  finished_ = true;
}

bool Tween::advance(float dt) {
  if (killed_ || finished_) return false;
  if (!targetAlive()) {
    killed_ = true;
    return false;
  }
  if (paused_) return true;

  if (delayElapsed_ < delay_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_) return true;
    // Time beyond the delay goes into the first loop: delay 0.5, 0.4 elapsed and a step of 0.2
    // leave 0.1.
    dt = delayElapsed_ - delay_;
  }
  if (!started_) {
    started_ = true;
    startup();
    if (onStart_) onStart_();
    if (!targetAlive() || killed_) return false;
  }

  const float d = duration();
  position_ += dt;
  // Finish whole loops that this step passes.
  while (d <= 0 || position_ >= d) {
    const bool backwards = loopType_ == LoopType::Yoyo && completedLoops_ % 2 == 1;
    applyAt(d, backwards);
    if (killed_ || !targetAlive()) return false;
    ++completedLoops_;
    if (loops_ > 0 && completedLoops_ >= loops_) {
      position_ = d;
      // Set before the callbacks, so a kill() from inside them does nothing.
      finished_ = true;
      if (onUpdate_) onUpdate_();
      if (onComplete_ && targetAlive()) onComplete_();
      return false;
    }
    // The remainder carries over: with d = 1 and position_ = 2.5, two loops end and 0.5 stays for
    // the third.
    position_ = d > 0 ? position_ - d : 0;
    if (loopType_ == LoopType::Incremental) onIncrementalLoop();
    if (d <= 0) break;  // an endless zero-length loop: one loop per frame
    const bool nextBackwards = loopType_ == LoopType::Yoyo && completedLoops_ % 2 == 1;
    applyAt(0, nextBackwards);
  }
  const bool backwards = loopType_ == LoopType::Yoyo && completedLoops_ % 2 == 1;
  applyAt(position_, backwards);
  if (killed_ || !targetAlive()) return false;
  if (onUpdate_) onUpdate_();
  return true;
}

// ---- Sequence ---------------------------------------------------------------------------

void Sequence::add(float at, TweenHandle tween) {
  tween->nested_ = true;
  const float total = tween->totalDuration();
  // An endless child adds no length. The length is fixed here, so delay and loops must be set on a
  // child before it is added.
  const float length = total < 0 ? 0 : total;
  items_.push_back({at, length, std::move(tween), nullptr});
  duration_ = std::max(duration_, at + length);
}

Sequence& Sequence::append(TweenHandle tween) {
  lastStart_ = duration_;
  add(duration_, std::move(tween));
  return *this;
}

Sequence& Sequence::join(TweenHandle tween) {
  add(lastStart_, std::move(tween));
  return *this;
}

Sequence& Sequence::insert(float at, TweenHandle tween) {
  add(at, std::move(tween));
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  duration_ += seconds;
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> f) {
  return insertCallback(duration_, std::move(f));
}

Sequence& Sequence::insertCallback(float at, std::function<void()> f) {
  items_.push_back({at, 0, nullptr, std::move(f)});
  duration_ = std::max(duration_, at);
  return *this;
}

void Sequence::rewindChildren() {
  for (auto& item : items_) {
    item.fired = false;
    if (!item.tween) continue;
    item.tween->position_ = 0;
    item.tween->delayElapsed_ = 0;
    item.tween->completedLoops_ = 0;
    item.tween->finished_ = false;
    // Start values stay those read on the first pass, as a restarted timeline replays itself.
  }
}

void Sequence::applyForward(float from, float to) {
  for (auto& item : items_) {
    if (killed_ || !targetAlive()) return;
    const float end = item.at + item.length;
    if (item.callback) {
      if (!item.fired && item.at <= to) {
        item.fired = true;
        item.callback();
      }
      continue;
    }
    if (item.at > to || end < from) continue;
    if (end <= from && item.tween->finished_) continue;
    Tween& t = *item.tween;
    if (t.killed_) continue;
    const float local = std::clamp(to - item.at, 0.0f, item.length);
    // Drive the child to its local time with its own delay and loops.
    const float already =
        t.delayElapsed_ + t.position_ + t.duration() * static_cast<float>(t.completedLoops_);
    if (!t.started_ && t.delay_ <= 0 && local == 0) {
      t.started_ = true;
      t.startup();
      t.applyAt(0, false);
      continue;
    }
    // advance takes a step, not a position: a child without delay placed at 1, with the playhead
    // at 1.5 and 0.2 already played, gets 0.3.
    t.advance(local - already);
  }
}

void Sequence::applyBackward(float from, float to) {
  // Played backwards (yoyo): children are set directly at their local times, last first.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (killed_ || !targetAlive()) return;
    if (it->callback) continue;
    const float end = it->at + it->length;
    if (it->at > from || end < to) continue;
    Tween& t = *it->tween;
    if (!t.started_) {
      t.started_ = true;
      t.startup();
    }
    const float local = std::clamp(to - it->at - t.delay_, 0.0f, t.duration());
    t.applyAt(local, false);
  }
}

void Sequence::applyAt(float position, bool backwards) {
  // The ease bends time for the whole timeline: with duration 4 and OutQuad, position 1 gives
  // 0.4375 * 4 = 1.75.
  const float target = duration_ > 0 ? easedProgress(position) * duration_ : 0;
  // advance applies a loop's end before it raises completedLoops_, so the first call for the next
  // loop lands here.
  if (completedLoops_ != appliedLoop_) {
    appliedLoop_ = completedLoops_;
    if (loopType_ == LoopType::Restart || loopType_ == LoopType::Incremental) {
      rewindChildren();
      playhead_ = 0;
    } else {
      playhead_ = backwards ? duration_ : 0;
    }
  }
  if (!backwards) {
    const float from = playhead_;
    applyForward(from, target);
  } else {
    // Backward passes still count position up from 0, so times are mirrored: with duration 4,
    // playhead 1 and target 1.5 become a move from 3 to 2.5.
    applyBackward(duration_ - playhead_, duration_ - target);
  }
  playhead_ = target;
}

// ---- TweenManager -----------------------------------------------------------------------

void TweenManager::update(float dt, float unscaledDt) {
  // Tweens added by callbacks during the loop below wait in pending_, so active_ does not grow
  // while it is being walked.
  if (!pending_.empty()) {
    active_.insert(active_.end(), pending_.begin(), pending_.end());
    pending_.clear();
  }
  // A callback may kill every tween (killAll clears the list): stop at the list's end then.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count && i < active_.size(); ++i) {
    TweenHandle t = active_[i];  // keep alive while its callbacks run
    if (t->nested_) continue;    // a sequence plays it now
    t->advance(t->unscaled_ ? unscaledDt : dt);
  }
  std::erase_if(active_, [](const TweenHandle& t) { return t->nested_ || !t->isActive(); });
}

void TweenManager::killAll() {
  for (auto& t : active_)
    t->kill(false);
  for (auto& t : pending_)
    t->kill(false);
  for (auto& t : held_)
    t->kill(false);
  active_.clear();
  pending_.clear();
  held_.clear();
}

void TweenManager::releaseHeld() {
  pending_.insert(pending_.end(), held_.begin(), held_.end());
  held_.clear();
}

void TweenManager::killTarget(const Object& target) {
  const auto life = target.life().lock();
  auto matches = [&](const TweenHandle& t) {
    // When neither side orders before the other, both share one control block, so this compares
    // identity even for expired targets. hasTarget_ keeps unbound tweens out.
    return t->hasTarget_ && !t->target_.owner_before(life) && !life.owner_before(t->target_);
  };
  for (auto& t : active_)
    if (matches(t)) t->kill(false);
  for (auto& t : pending_)
    if (matches(t)) t->kill(false);
  for (auto& t : held_)
    if (matches(t)) t->kill(false);
}

std::size_t TweenManager::activeCount() const {
  std::size_t n = 0;
  for (const auto& t : active_)
    if (t->isActive()) ++n;
  for (const auto& t : pending_)
    if (t->isActive()) ++n;
  for (const auto& t : held_)
    if (t->isActive()) ++n;
  return n;
}

}  // namespace engine
