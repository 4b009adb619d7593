#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// A staged sequence of `duration` seconds, shared by the players that play it: clip tracks that
/// animate objects under the player's object, and cues that call named methods (NamedMethods) when
/// playback passes their time. Paths are "/"-separated names below the player's object; "" is the
/// object itself.
class Timeline {
 public:
  struct Track {
    std::string path;
    std::shared_ptr<const AnimationClip> clip;
    float start;
  };
  struct Cue {
    float time;
    std::string method;
    std::string path;
  };

  /// A negative duration counts as 0.
  explicit Timeline(float duration);

  float duration() const { return duration_; }
  /// Plays `clip` on the object at `path` from `start` seconds: for its length, or to the end of
  /// the timeline when it loops. The clip's own events call methods on that object.
  Timeline& track(std::string path, std::shared_ptr<const AnimationClip> clip, float start = 0);
  /// A cue at `time` (clamped into the timeline) that calls `method` on the object at `path`.
  Timeline& cue(float time, std::string method, std::string path = "");

  const std::vector<Track>& tracks() const { return tracks_; }
  const std::vector<Cue>& cues() const { return cues_; }

 private:
  float duration_;
  std::vector<Track> tracks_;
  std::vector<Cue> cues_;
};

}  // namespace engine
