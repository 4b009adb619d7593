#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioDevice;

/// A sound player on an object: one clip at a time, on a voice (channel) of the world's device
/// taken when the component is created. Several sources may share an object.
class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)

 public:
  /// A repeat count that means "until stopped".
  static constexpr int kUntilStopped = 99999;

  AudioSource() = default;
  /// Copies the settings (clip, loop, volume, mute), not what is playing.
  AudioSource(const AudioSource& other);

  /// Sets the clip (nullptr clears it); a different clip stops what plays.
  void setClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  /// Looping sources play until stopped whatever the repeat count.
  void setLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }

  /// Plays the clip from its start `times` times back to back (kUntilStopped or more: until stopped).
  void play(int times = 1);
  void stop();
  /// Holds the sound where it is; unpause carries on from there, play starts again.
  void pause();
  void unpause();
  /// Sounding: not finished, stopped or paused.
  bool isPlaying() const;
  bool isPaused() const;

  /// Volume 0..1 (clamped), applied at once.
  void setVolume(float volume);
  float volume() const { return volume_; }
  /// A muted source plays on unheard.
  void setMute(bool mute);
  bool mute() const { return mute_; }
  /// The device channel of this source (-1 before creation).
  int channel() const { return voice_; }

 protected:
  void onCreate() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  AudioDevice* device() const;

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  int voice_ = -1;
};

}  // namespace engine
