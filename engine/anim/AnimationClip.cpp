/*
 * Builds clips from keyframe tracks, procedures and timed events, and poses a tree of objects from
 * them. The builder calls keep keys and events in time order, which interpolation and event lookup
 * rely on. Sampling fires no events: a caller fetches those separately by span of clip time and
 * dispatches them itself.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Needs at least one key, sorted by time; track() drops empty lists and sorts the rest.
glm::vec3 valueAt(const std::vector<Keyframe>& keys, float time) {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Times at or beyond either end have returned, so next is a real key with one before it. With
  // keys at 0, 1, 1 and 2, time 1 starts from the second key at 1, which makes a jump.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const auto prev = next - 1;
  const float span = next->time - prev->time;
  // Keys at 1 and 3 sampled at 1.5 give f = 0.25.
  const float f = span > 0 ? (time - prev->time) / span : 1;
  return prev->value + (next->value - prev->value) * f;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), loop_(loop) {}

AnimationClip& AnimationClip::track(std::string path, TrackProperty property, std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  if (!keys.empty()) tracks_.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::procedure(std::function<void(GameObject&, float)> pose) {
  if (pose) procedures_.push_back(std::move(pose));
  return *this;
}

AnimationClip& AnimationClip::event(float time, std::string method) {
  const Event e{std::clamp(time, 0.0f, length_), std::move(method)};
  // Goes in after events of equal time, so those keep the order they were added in.
  const auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                                   [](float t, const Event& x) { return t < x.time; });
  events_.insert(at, e);
  return *this;
}

void AnimationClip::sample(GameObject& root, float time) const {
  const float t = std::clamp(time, 0.0f, length_);
  for (const Track& track : tracks_) {
    GameObject* target = track.path.empty() ? &root : root.find(track.path);
    if (!target) continue;
    const glm::vec3 v = valueAt(track.keys, t);
    Transform& transform = target->transform();
    switch (track.property) {
      case TrackProperty::LocalPosition:
        transform.setLocalPosition(v);
        break;
      case TrackProperty::LocalEulerAngles:
        transform.setLocalEulerAngles(v);
        break;
      case TrackProperty::LocalScale:
        transform.setLocalScale(v);
        break;
    }
  }
  // Run after the tracks, so a procedure can build on or override the keyed pose.
  for (const auto& pose : procedures_)
    pose(root, t);
}

std::vector<const AnimationClip::Event*> AnimationClip::eventsBetween(float from, float to,
                                                                      bool includeFrom) const {
  // The pointers lead into events_, so adding an event to the clip can invalidate them.
  std::vector<const Event*> out;
  for (const Event& e : events_)
    if ((includeFrom ? e.time >= from : e.time > from) && e.time <= to) out.push_back(&e);
  return out;
}

}  // namespace engine
