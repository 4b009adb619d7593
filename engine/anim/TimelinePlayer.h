#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

/// Plays a Timeline on its object. The AnimationSystem updates it once a frame after the
/// animators, by the scaled frame time: clip tracks pose their objects, and cues and clip events
/// passed this frame call their named methods in time order. A player that reaches the end
/// stops and rewinds to 0, unless it loops. Disabling pauses it; enabling carries on.
class TimelinePlayer : public Component {
  ENGINE_COMPONENT(TimelinePlayer)

 public:
  /// Sets the timeline (shared); stops and rewinds.
  void setTimeline(std::shared_ptr<const Timeline> timeline);
  const std::shared_ptr<const Timeline>& timeline() const { return timeline_; }

  /// The playhead in seconds.
  double time() const { return time_; }
  /// Moves the playhead (clamped into the timeline) without playing what lies between; the next
  /// update plays from there, cues at that very time included.
  void setTime(double seconds);
  /// Plays from the playhead; no effect while playing (logged without a timeline).
  void play();
  /// Stops and rewinds to 0.
  void stop();
  bool isPlaying() const { return playing_; }
  /// The timeline's length in seconds (0 without one).
  double duration() const { return timeline_ ? timeline_->duration() : 0; }
  /// A looping player starts over at the end instead of stopping.
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AnimationSystem;

  /// One update of dt seconds.
  void advance(float dt);
  struct Call {
    double time;
    Ref<GameObject> target;
    std::string method;
  };
  GameObject* target(const std::string& path);
  void playSpan(float a, float b, bool inclusive, double cycleStart, std::vector<Call>& calls);
  void playTrack(const Timeline::Track& track, float a, float b, bool inclusive, double cycleStart,
                 std::vector<Call>& calls);

  std::shared_ptr<const Timeline> timeline_;
  double time_ = 0;
  bool playing_ = false;
  bool fresh_ = true;  // time_ itself is still to play
  bool loop_ = false;
};

}  // namespace engine
