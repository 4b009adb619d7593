/*
 * Moves a playhead over a timeline and turns the stretch passed each frame into poses and named
 * calls. advance splits the stretch into spans; for each, playSpan gathers cues and playTrack
 * poses objects and gathers clip events, all into one list. That list is sorted and run only after
 * the playhead has its new value, so a handler can seek, stop or restart the player without being
 * overwritten.
 */
#include "engine/anim/TimelinePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/NamedMethods.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void TimelinePlayer::setTimeline(std::shared_ptr<const Timeline> timeline) {
  timeline_ = std::move(timeline);
  stop();
}

void TimelinePlayer::setTime(double seconds) {
  time_ = std::clamp(seconds, 0.0, duration());
  fresh_ = true;
}

void TimelinePlayer::play() {
  if (!timeline_) {
    Log::error("TimelinePlayer on ", gameObject().name(), " has no timeline to play");
    return;
  }
  playing_ = true;
}

void TimelinePlayer::stop() {
  playing_ = false;
  time_ = 0;
  fresh_ = true;
}

void TimelinePlayer::onEnable() {
  gameObject().world().module<AnimationSystem>().add(this);
}

void TimelinePlayer::onDisable() {
  if (auto* system = gameObject().world().findModule<AnimationSystem>()) system->remove(this);
}

GameObject* TimelinePlayer::target(const std::string& path) {
  GameObject* g = path.empty() ? &gameObject() : gameObject().find(path);
  if (!g) Log::error("TimelinePlayer on ", gameObject().name(), ": no object at ", path);
  return g;
}

void TimelinePlayer::advance(float dt) {
  if (!playing_ || !timeline_) return;
  const double duration = timeline_->duration();
  const double from = time_;
  const double to = time_ + dt;
  // After a rewind or seek the start time itself still has to play. Later frames leave it out, so
  // a cue at 1.0 that closed one frame is not called again by the next.
  const bool includeFrom = fresh_;
  fresh_ = false;
  std::vector<Call> calls;
  forEachPlaybackSpan(
      from, to, duration, loop_, includeFrom,
      [&](float a, float b, bool inclusive, double cycle) { playSpan(a, b, inclusive, cycle, calls); });
  // With a duration of 4, a playhead at 3.9 and a dt of 0.3, a looping player lands on 0.2, while
  // any other stops and rewinds.
  if (loop_ && duration > 0) {
    time_ = std::fmod(to, duration);
  } else if (to >= duration) {
    stop();
  } else {
    time_ = to;
  }
  if (calls.empty()) return;
  // Stable, so calls at the same time within a span keep their order: cues first, then clip
  // events.
  std::stable_sort(calls.begin(), calls.end(), [](const Call& x, const Call& y) { return x.time < y.time; });
  const std::string caller = "TimelinePlayer on " + gameObject().name();
  for (const Call& call : calls) {
    // Tested before each call, because a handler may disable this player; the remaining calls are
    // then dropped.
    if (!isActiveAndEnabled()) break;
    if (GameObject* g = call.target.get()) sendNamedMethod(*g, call.method, caller);
  }
}

void TimelinePlayer::playSpan(float a, float b, bool inclusive, double cycleStart, std::vector<Call>& calls) {
  for (const Timeline::Cue& cue : timeline_->cues()) {
    // For a span from 1 to 2, a cue at 2 passes, but one at 1 does so only when inclusive.
    if (!((inclusive ? cue.time >= a : cue.time > a) && cue.time <= b)) continue;
    if (GameObject* g = target(cue.path)) calls.push_back({cycleStart + cue.time, g, cue.method});
  }
  for (const Timeline::Track& track : timeline_->tracks())
    playTrack(track, a, b, inclusive, cycleStart, calls);
}

void TimelinePlayer::playTrack(const Timeline::Track& track, float a, float b, bool inclusive,
                               double cycleStart, std::vector<Call>& calls) {
  const AnimationClip& clip = *track.clip;
  const float end = clip.loop() ? timeline_->duration() : track.start + clip.length();
  // Outside its range, or its end already played in an earlier frame.
  if (b < track.start || a > end || (a == end && !inclusive && b > a)) return;
  GameObject* g = target(track.path);
  if (!g) return;
  const float from = std::max(a, track.start) - track.start;
  const float to = std::min(b, end) - track.start;
  // A span from 1.9 to 2.1 over a track starting at 2 becomes 0 to 0.1 in clip time. The clip's
  // time 0 was not reached before, so its events count even if the span excludes its own start.
  const bool fromIsNew = inclusive || a < track.start;
  forEachPlaybackSpan(from, to, clip.length(), clip.loop(), fromIsNew,
                      [&](float x, float y, bool i, double cycle) {
                        for (const AnimationClip::Event* e : clip.eventsBetween(x, y, i))
                          calls.push_back({cycleStart + track.start + cycle + e->time, g, e->method});
                      });
  const float length = clip.length();
  // Sampled once per span, at its end. fmod by a length of 0 would give NaN, hence the test.
  clip.sample(*g, clip.loop() && length > 0 ? std::fmod(to, length) : to);
}

}  // namespace engine
