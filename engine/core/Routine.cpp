#include "engine/core/Routine.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr double kTimeEpsilon = 1e-6;

detail::RoutineWait& waitOf(Routine::Handle h) {
  return h.promise().entry->wait;
}
const RoutineScheduler& schedulerOf(Routine::Handle h) {
  return *h.promise().entry->scheduler;
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::error("routine failed: ", e.what());
  } catch (...) {
    Log::error("routine failed with an unknown error");
  }
  if (entry) entry->finished = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{std::move(*this)};
}

bool Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
  detail::RoutineEntry* entry = parent.promise().entry;
  child.handle().promise().entry = entry;
  entry->stack.push_back(child.handle());
  // The scheduler sees the new innermost routine and runs it at once.
  return true;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  auto& w = waitOf(h);
  w.kind = detail::RoutineWait::Kind::Frame;
  w.setFrame = schedulerOf(h).frame();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  auto& w = waitOf(h);
  w.kind = detail::RoutineWait::Kind::Seconds;
  w.setFrame = schedulerOf(h).frame();
  w.until = schedulerOf(h).time() + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  auto& w = waitOf(h);
  w.kind = detail::RoutineWait::Kind::RealSeconds;
  w.setFrame = schedulerOf(h).frame();
  w.until = schedulerOf(h).realTime() + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  auto& w = waitOf(h);
  w.kind = detail::RoutineWait::Kind::Until;
  w.setFrame = schedulerOf(h).frame();
  w.condition = condition;
}

void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
  auto& w = waitOf(h);
  w.kind = detail::RoutineWait::Kind::EndOfFrame;
  w.setFrame = schedulerOf(h).frame();
}

RoutineScheduler::~RoutineScheduler() {
  stopAll();
}

RoutineId RoutineScheduler::start(std::weak_ptr<void> owner, const void* ownerKey, Routine routine) {
  if (!routine.valid() || routine.done()) return 0;
  auto entry = std::make_unique<detail::RoutineEntry>();
  entry->scheduler = this;
  entry->id = ++lastId_;
  entry->owner = std::move(owner);
  entry->ownerKey = ownerKey;
  entry->root = std::move(routine);
  entry->root.handle().promise().entry = entry.get();
  entry->stack.push_back(entry->root.handle());
  detail::RoutineEntry& e = *entry;
  byId_.emplace(e.id, &e);
  byOwner_[ownerKey].push_back(&e);
  entries_.push_back(std::move(entry));
  resume(e);
  if (holding_ && !e.finished) {
    e.held = true;
    e.heldTime = time_;
    e.heldRealTime = realTime_;
  }
  return e.finished ? 0 : e.id;
}

void RoutineScheduler::holdWhere(const std::function<bool(const void*)>& owned) {
  for (auto& entry : entries_) {
    detail::RoutineEntry& e = *entry;
    if (e.finished || e.held || e.owner.expired() || !owned(e.ownerKey)) continue;
    e.held = true;
    e.heldWaiting = true;
    e.heldTime = time_;
    e.heldRealTime = realTime_;
  }
}

void RoutineScheduler::releaseHeld() {
  using Kind = detail::RoutineWait::Kind;
  for (auto& entry : entries_) {
    detail::RoutineEntry& e = *entry;
    if (!e.held) continue;
    e.held = false;
    if (e.finished) continue;
    // A routine held at its start waits as if it had reached its wait now; one held at its wait
    // goes on with what was left of it.
    if (!e.heldWaiting) e.wait.setFrame = std::max(e.wait.setFrame, frame_);
    e.heldWaiting = false;
    if (e.wait.kind == Kind::Seconds) e.wait.until += time_ - e.heldTime;
    if (e.wait.kind == Kind::RealSeconds) e.wait.until += realTime_ - e.heldRealTime;
  }
}

void RoutineScheduler::resume(detail::RoutineEntry& e) {
  ++running_;
  while (!e.finished) {
    Routine::Handle h = e.stack.back();
    e.wait = {};
    h.resume();
    if (e.finished) break;  // failed with an exception
    if (h.done()) {
      if (e.stack.size() == 1) {
        e.finished = true;
        break;
      }
      e.stack.pop_back();
      continue;  // the parent goes on in the same frame
    }
    if (e.stack.back() != h) continue;  // a nested routine was pushed: run it now
    break;
  }
  --running_;
}

void RoutineScheduler::stop(RoutineId id) {
  auto it = byId_.find(id);
  if (it != byId_.end()) finish(*it->second);
  compactIfSparse();
}

void RoutineScheduler::stopAllOf(const void* ownerKey) {
  auto it = byOwner_.find(ownerKey);
  if (it == byOwner_.end()) return;
  for (detail::RoutineEntry* e : it->second)
    finish(*e);
  compactIfSparse();
}

void RoutineScheduler::stopAll() {
  for (auto& e : entries_)
    e->finished = true;
  sweep();
}

void RoutineScheduler::finish(detail::RoutineEntry& e) {
  if (e.finished) return;
  e.finished = true;
  // Outside resumption the frame goes at once, as it did when every stop swept the list; the
  // entry itself waits for a sweep.
  if (running_ > 0) return;
  e.stack.clear();
  e.wait = {};
  e.root = Routine();
  ++finishedSinceSweep_;
}

void RoutineScheduler::compactIfSparse() {
  // Sweeping once the stopped entries are half the list keeps stopping O(1) amortised.
  if (finishedSinceSweep_ > 32 && finishedSinceSweep_ * 2 > entries_.size()) sweep();
}

bool RoutineScheduler::isRunning(RoutineId id) const {
  auto it = byId_.find(id);
  return it != byId_.end() && !it->second->finished && !it->second->owner.expired();
}

std::size_t RoutineScheduler::count() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; });
}

void RoutineScheduler::sweep() {
  // Entries are erased only outside resumption: a routine may stop itself or others.
  if (running_ > 0) return;
  const auto dead = [](const detail::RoutineEntry* e) { return e->finished || e->owner.expired(); };
  std::vector<const void*> owners;
  for (const auto& e : entries_) {
    if (!dead(e.get())) continue;
    byId_.erase(e->id);
    owners.push_back(e->ownerKey);
  }
  std::sort(owners.begin(), owners.end(), std::less<const void*>());
  owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
  for (const void* key : owners) {
    auto owner = byOwner_.find(key);
    if (owner == byOwner_.end()) continue;
    std::erase_if(owner->second, dead);
    if (owner->second.empty()) byOwner_.erase(owner);
  }
  std::erase_if(entries_, [&](const auto& e) { return dead(e.get()); });
  finishedSinceSweep_ = 0;
}

void RoutineScheduler::beginFrame(std::int64_t frame, double time, double realTime) {
  frame_ = frame;
  time_ = time;
  realTime_ = realTime;
}

void RoutineScheduler::runFrame() {
  const std::int64_t frame = frame_;
  const double time = time_;
  const double realTime = realTime_;
  using Kind = detail::RoutineWait::Kind;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    detail::RoutineEntry& e = *entries_[i];
    if (e.finished || e.held) continue;
    if (e.owner.expired()) {
      e.finished = true;
      continue;
    }
    const auto& w = e.wait;
    if (w.setFrame >= frame) continue;  // never resume in the frame the wait began
    bool due = false;
    switch (w.kind) {
      case Kind::Frame:
        due = true;
        break;
      case Kind::Seconds:
        due = time + kTimeEpsilon >= w.until;
        break;
      case Kind::RealSeconds:
        due = realTime + kTimeEpsilon >= w.until;
        break;
      case Kind::Until:
        due = !w.condition || w.condition();
        break;
      case Kind::EndOfFrame:
      case Kind::None:
        break;
    }
    if (due) resume(e);
  }
  sweep();
}

void RoutineScheduler::runEndOfFrame() {
  const std::int64_t frame = frame_;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    detail::RoutineEntry& e = *entries_[i];
    if (e.finished || e.held || e.owner.expired()) continue;
    if (e.wait.kind == detail::RoutineWait::Kind::EndOfFrame && e.wait.setFrame <= frame) {
      resume(e);
    }
  }
  sweep();
}

}  // namespace engine
