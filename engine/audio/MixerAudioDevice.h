#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// The sound card through SDL_mixer: one mixer channel per voice, clips decoded whole (WAV, Ogg).
/// Only one can be open in a process (SDL_mixer has one output).
class MixerAudioDevice : public AudioDevice {
 public:
  /// Opens the output; nullptr (with the reason logged) when there is no usable sound card or
  /// another world holds it.
  static std::unique_ptr<MixerAudioDevice> open();
  ~MixerAudioDevice() override;

  AudioDeviceKind kind() const override { return AudioDeviceKind::Mixer; }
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

 private:
  MixerAudioDevice(int frequency, int channels, int bytesPerSample);
  bool valid(int voice) const;

  int frequency_;
  int channels_;
  int bytesPerSample_;
  std::vector<bool> open_;
  std::vector<bool> paused_;
};

}  // namespace engine
