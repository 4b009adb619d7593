#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// One thing the null device was asked to do that a listener would notice.
struct AudioEvent {
  enum class Kind { Play, Stop, Pause, Unpause };
  Kind kind = Kind::Play;
  int channel = 0;
  std::string clip;
  float volume = 0;    ///< the voice's volume, 0..1, at the time
  bool muted = false;  ///< the voice was muted (heard at 0)
  std::int64_t frame = 0;
};

/// The device of headless runs and tests: plays nothing, keeps every voice's state on a clock
/// moved by the frames (so a clip "ends" after its length, deterministically) and records every
/// play, stop, pause and unpause with its channel, clip, volume and frame.
class NullAudioDevice : public AudioDevice {
 public:
  /// What one voice is doing.
  struct Voice {
    std::string clip;
    double position = 0;  ///< seconds since the play started
    double length = 0;    ///< seconds the play lasts (infinite until stopped)
    float volume = 1;
    bool muted = false;
    bool active = false;  ///< started and not yet finished or stopped
    bool paused = false;
    bool open = false;
  };

  /// `frameNow` gives the frame number stamped on each event.
  explicit NullAudioDevice(std::function<std::int64_t()> frameNow);

  AudioDeviceKind kind() const override { return AudioDeviceKind::Null; }
  /// Reads the file's headers for its length; the samples are not decoded.
  std::shared_ptr<AudioClip> loadClip(const std::string& path, const std::string& name) override;
  int openVoice() override;
  void closeVoice(int voice) override;
  void play(int voice, const AudioClip& clip, int times, float volume, bool muted) override;
  void stop(int voice) override;
  void pause(int voice) override;
  void unpause(int voice) override;
  bool playing(int voice) const override;
  bool paused(int voice) const override;
  void setVolume(int voice, float volume, bool muted) override;
  void advance(double seconds) override;

  /// Events in the order they happened (the oldest are dropped past a large bound).
  const std::vector<AudioEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }
  /// A voice's state; an unknown number gives an idle voice.
  const Voice& voice(int voice) const;

 private:
  Voice* find(int voice);
  void record(AudioEvent::Kind kind, int channel, const Voice& v);

  std::function<std::int64_t()> frameNow_;
  std::vector<Voice> voices_;
  std::vector<AudioEvent> events_;
};

}  // namespace engine
