#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class GameObject;

/// A value of a track at a time (seconds from the clip's start).
struct Keyframe {
  float time = 0;
  glm::vec3 value{0};
};

/// What a keyframe track drives on its object's transform.
enum class TrackProperty {
  LocalPosition,
  /// Local Euler angles in degrees, interpolated per axis: 0 → 720 turns twice.
  LocalEulerAngles,
  LocalScale,
};

/// Motion of a root object and its descendants over `length` seconds, shared by every animator
/// or timeline that plays it: keyframe tracks (linear between keys, held before the first and after
/// the last), procedures that pose objects from the time, and events that call named methods
/// (NamedMethods) on the root when playback passes their time.
class AnimationClip {
 public:
  struct Event {
    float time;
    std::string method;
  };

  /// A negative length counts as 0.
  AnimationClip(std::string name, float length, bool loop);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }

  /// A track on the object at `path` below the root ("a/b"; "" is the root itself). Keys are
  /// sorted by time; a path not found when sampling is skipped.
  AnimationClip& track(std::string path, TrackProperty property, std::vector<Keyframe> keys);
  /// A procedure called at each sample with the root and the clip time.
  AnimationClip& procedure(std::function<void(GameObject& root, float time)> pose);
  /// An event at `time` (clamped into the clip) that calls `method`.
  AnimationClip& event(float time, std::string method);
  const std::vector<Event>& events() const { return events_; }

  /// Poses the objects under `root` at `time` seconds, clamped into [0, length].
  void sample(GameObject& root, float time) const;
  /// The events whose time lies in (from, to], or [from, to] with `includeFrom` (clip times), in
  /// time order.
  std::vector<const Event*> eventsBetween(float from, float to, bool includeFrom) const;

 private:
  struct Track {
    std::string path;
    TrackProperty property;
    std::vector<Keyframe> keys;
  };

  std::string name_;
  float length_;
  bool loop_;
  std::vector<Track> tracks_;
  std::vector<std::function<void(GameObject&, float)>> procedures_;
  std::vector<Event> events_;
};

/// Splits playback from `from` to `to` seconds (from <= to) over `length` into spans of clip
/// time: one clamped span when not looping, one per cycle when looping. `span(a, b, inclusive,
/// cycleStart)` gets clip times with a <= b, whether time a itself is new (the first span with
/// `includeFrom`, and the start of each later cycle), and the playback time where the cycle began.
template <class Span>
void forEachPlaybackSpan(double from, double to, double length, bool loop, bool includeFrom, Span&& span) {
  if (!(to >= from)) return;
  if (!loop || length <= 0) {
    const double a = std::min(from, length), b = std::min(to, length);
    if (b > a || includeFrom) span(static_cast<float>(a), static_cast<float>(b), includeFrom, 0.0);
    return;
  }
  double cycle = std::floor(from / length) * length;
  bool first = true;
  // Bounded: the world caps a frame at a third of a second.
  for (int guard = 0; cycle <= to && guard < 100000; ++guard, cycle += length) {
    const double a = first ? from - cycle : 0;
    const double b = std::min(to - cycle, length);
    const bool inclusive = first ? includeFrom : true;
    if (b > a || inclusive) span(static_cast<float>(a), static_cast<float>(b), inclusive, cycle);
    first = false;
  }
}

}  // namespace engine
