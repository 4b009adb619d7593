#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Which sound device a world uses.
enum class AudioDeviceKind {
  Automatic,  ///< the null device when headless or without a sound card, else SDL_mixer
  Null,       ///< plays nothing, records every play and stop (headless runs, tests)
  Mixer,      ///< SDL_mixer
};

/// A sound output: voices (one per AudioSource) that play decoded clips. Voice numbers are the
/// device's channels, from 0.
class AudioDevice {
 public:
  /// Plays of a clip meaning "until stopped".
  static constexpr int kForever = -1;

  virtual ~AudioDevice() = default;

  virtual AudioDeviceKind kind() const = 0;
  /// Decodes a sound file into a clip named `name`; on failure logs why and returns a silent clip.
  virtual std::shared_ptr<AudioClip> loadClip(const std::string& path, const std::string& name) = 0;

  /// A new voice, silent.
  virtual int openVoice() = 0;
  /// Stops a voice and frees its number for reuse.
  virtual void closeVoice(int voice) = 0;
  /// Plays the clip from its start `times` times back to back (kForever: until stopped), at a
  /// volume of 0..1; muted voices play on without being heard.
  virtual void play(int voice, const AudioClip& clip, int times, float volume, bool muted) = 0;
  virtual void stop(int voice) = 0;
  /// Holds a sounding voice where it is; unpause carries on from there.
  virtual void pause(int voice) = 0;
  virtual void unpause(int voice) = 0;
  /// Sounding: started, not finished, not stopped and not paused.
  virtual bool playing(int voice) const = 0;
  virtual bool paused(int voice) const = 0;
  virtual void setVolume(int voice, float volume, bool muted) = 0;
  /// Moves the device's own clock on by a frame (used by devices that do not play in real time).
  virtual void advance(double seconds) {}
};

}  // namespace engine
