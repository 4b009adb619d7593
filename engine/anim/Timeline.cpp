/*
 * Fills a timeline with its tracks and keeps its cues sorted by time.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>

namespace engine {

Timeline::Timeline(float duration) : duration_(std::max(duration, 0.0f)) {}

Timeline& Timeline::track(std::string path, std::shared_ptr<const AnimationClip> clip, float start) {
  if (clip) tracks_.push_back({std::move(path), std::move(clip), std::max(start, 0.0f)});
  return *this;
}

Timeline& Timeline::cue(float time, std::string method, std::string path) {
  const Cue c{std::clamp(time, 0.0f, duration_), std::move(method), std::move(path)};
  // upper_bound lands behind cues of the same time, so equal ones keep the order added: a second 2
  // in 1, 2, 3 goes before the 3.
  const auto at =
      std::upper_bound(cues_.begin(), cues_.end(), c.time, [](float t, const Cue& x) { return t < x.time; });
  cues_.insert(at, c);
  return *this;
}

}  // namespace engine
