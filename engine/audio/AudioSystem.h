#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

namespace engine {

class AssetBundle;
class NullAudioDevice;

/// The world's sound output and clip loader. The device opens on first use: the one chosen with
/// useDevice, or automatically the null device when the Platform module says headless, when SDL is
/// asked for its "dummy" audio driver, or when no sound card opens; SDL_mixer otherwise.
class AudioSystem : public WorldModule {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  /// Chooses the device; only before first use (later calls are logged and ignored).
  void useDevice(AudioDeviceKind kind);
  /// The device, opened on first use.
  AudioDevice& device();
  /// The null device when it is the one in use (for tests and headless checks), else nullptr.
  NullAudioDevice* recorder();

  /// A clip from a WAV or Ogg file, named after the file's base name; silent (logged) when the
  /// file cannot be read.
  std::shared_ptr<AudioClip> loadClip(const std::string& path);
  /// Every ".wav" and ".ogg" clip of a bundle, in name order.
  std::vector<std::shared_ptr<AudioClip>> loadClips(const AssetBundle& bundle);

  /// Moves the null device's clock on by the frame's real (unscaled) time.
  void frameStart(World& world) override;

 private:
  std::unique_ptr<AudioDevice> openDevice();

  World& world_;
  AudioDeviceKind chosen_ = AudioDeviceKind::Automatic;
  std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine
