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
  entry->nested.push_back(child.handle());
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

RoutineId RoutineScheduler::start(std::weak_ptr<void> owner, const void* ownerKey, RoutineOwner& links,
                                  Routine routine) {
  if (!routine.valid() || routine.done()) return 0;
  if (live_ == entries_.size()) entries_.push_back(std::make_unique<detail::RoutineEntry>());
  detail::RoutineEntry& e = *entries_[live_++];
  std::uint32_t slot;
  if (freeIds_.empty()) {
    slot = static_cast<std::uint32_t>(ids_.size());
    ids_.emplace_back();
  } else {
    slot = freeIds_.back();
    freeIds_.pop_back();
  }
  ids_[slot].entry = &e;
  e.scheduler = this;
  e.id = (static_cast<RoutineId>(ids_[slot].generation) << 32) | slot;
  e.owner = std::move(owner);
  e.ownerKey = ownerKey;
  e.root = std::move(routine);
  e.root.handle().promise().entry = &e;
  // Listed first: an owner's routines are found in no particular order.
  e.links = &links;
  e.prevOfOwner = nullptr;
  e.nextOfOwner = links.first;
  if (links.first) links.first->prevOfOwner = &e;
  links.first = &e;
  resume(e);
  if (holding_ && !e.finished) {
    e.held = true;
    e.heldTime = time_;
    e.heldRealTime = realTime_;
  }
  return e.finished ? 0 : e.id;
}

void RoutineScheduler::holdWhere(const std::function<bool(const void*)>& owned) {
  for (std::size_t i = 0; i < live_; ++i) {
    detail::RoutineEntry& e = *entries_[i];
    if (e.finished || e.held || e.owner.expired() || !owned(e.ownerKey)) continue;
    e.held = true;
    e.heldWaiting = true;
    e.heldTime = time_;
    e.heldRealTime = realTime_;
  }
}

void RoutineScheduler::releaseHeld() {
  using Kind = detail::RoutineWait::Kind;
  for (std::size_t i = 0; i < live_; ++i) {
    detail::RoutineEntry& e = *entries_[i];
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
    Routine::Handle h = e.innermost();
    e.wait = {};
    h.resume();
    if (e.finished) break;  // failed with an exception, or stopped from inside
    if (h.done()) {
      if (e.nested.empty()) {
        e.finished = true;
        break;
      }
      e.nested.pop_back();
      continue;  // the parent goes on in the same frame
    }
    if (e.innermost() != h) continue;  // a nested routine was pushed: run it now
    break;
  }
  --running_;
  if (e.finished) unlink(e);
}

detail::RoutineEntry* RoutineScheduler::find(RoutineId id) const {
  const auto slot = static_cast<std::uint32_t>(id & 0xffffffffu);
  const auto generation = static_cast<std::uint32_t>(id >> 32);
  if (slot >= ids_.size() || ids_[slot].generation != generation) return nullptr;
  return ids_[slot].entry;
}

void RoutineScheduler::stop(RoutineId id) {
  if (detail::RoutineEntry* e = find(id)) finish(*e);
  compactIfSparse();
}

void RoutineScheduler::stopAllOf(RoutineOwner& links) {
  if (!links.first) return;
  // The owner is at hand, so its list is taken apart here whatever its life token says.
  while (detail::RoutineEntry* e = links.first) {
    links.first = e->nextOfOwner;
    if (links.first) links.first->prevOfOwner = nullptr;
    e->links = nullptr;
    e->nextOfOwner = nullptr;
    finish(*e);
  }
  compactIfSparse();
}

void RoutineScheduler::stopAll() {
  for (std::size_t i = 0; i < live_; ++i) {
    entries_[i]->finished = true;
    unlink(*entries_[i]);
  }
  sweep();
}

void RoutineScheduler::unlink(detail::RoutineEntry& e) {
  if (!e.links) return;
  if (e.nextOfOwner) e.nextOfOwner->prevOfOwner = e.prevOfOwner;
  if (e.prevOfOwner)
    e.prevOfOwner->nextOfOwner = e.nextOfOwner;
  else if (!e.owner.expired())  // an owner gone without stopping its routines took its list with it
    e.links->first = e.nextOfOwner;
  e.links = nullptr;
  e.prevOfOwner = e.nextOfOwner = nullptr;
}

void RoutineScheduler::finish(detail::RoutineEntry& e) {
  unlink(e);
  if (e.finished) return;
  e.finished = true;
  // Outside resumption the frame goes at once, as it did when every stop swept the list; the
  // entry itself waits for a sweep.
  if (running_ > 0) return;
  e.nested.clear();
  e.wait = {};
  ++finishedSinceSweep_;
  // Taken out before it goes: its locals' destructors may stop or start routines, even sweep.
  Routine frame = std::move(e.root);
}

void RoutineScheduler::compactIfSparse() {
  // Sweeping once the stopped entries are half the list keeps stopping O(1) amortised.
  if (finishedSinceSweep_ > 32 && finishedSinceSweep_ * 2 > live_) sweep();
}

bool RoutineScheduler::isRunning(RoutineId id) const {
  const detail::RoutineEntry* e = find(id);
  return e && !e->finished && !e->owner.expired();
}

std::size_t RoutineScheduler::count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(live_),
                                                [](const auto& e) { return !e->finished; }));
}

void RoutineScheduler::recycle(detail::RoutineEntry& e, std::vector<Routine>& frames) {
  unlink(e);
  const auto slot = static_cast<std::uint32_t>(e.id & 0xffffffffu);
  IdSlot& id = ids_[slot];
  id.entry = nullptr;
  if (++id.generation == 0) id.generation = 1;  // 0 would make the id of slot 0 "none"
  freeIds_.push_back(slot);
  e.nested.clear();
  if (e.root.valid()) frames.push_back(std::move(e.root));
  e.wait = {};
  e.owner.reset();
  e.ownerKey = nullptr;
  e.id = 0;
  e.finished = e.held = e.heldWaiting = false;
  e.heldTime = e.heldRealTime = 0;
}

void RoutineScheduler::sweep() {
  // Entries are erased only outside resumption: a routine may stop itself or others.
  if (running_ > 0 || sweeping_) return;
  sweeping_ = true;
  // The live entries close up in their order; the dead ones, cleared, join the spares.
  std::vector<Routine> frames;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < live_; ++i) {
    detail::RoutineEntry& e = *entries_[i];
    if (e.finished || e.owner.expired()) {
      recycle(e, frames);
    } else {
      if (kept != i) std::swap(entries_[kept], entries_[i]);
      ++kept;
    }
  }
  live_ = kept;
  finishedSinceSweep_ = 0;
  // The lists are whole again before any frame left goes: a frame's locals may start or stop
  // routines.
  frames.clear();
  sweeping_ = false;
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
  const std::size_t count = live_;
  for (std::size_t i = 0; i < count; ++i) {
    detail::RoutineEntry& e = *entries_[i];
    if (e.finished || e.held) continue;
    if (e.owner.expired()) {
      e.finished = true;
      unlink(e);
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
        // A condition may stop routines: as inside a routine, nothing is swept meanwhile.
        ++running_;
        due = !w.condition || w.condition();
        --running_;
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
  const std::size_t count = live_;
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
