/*
 * Picks one audio output lazily, then sends clip loading and the frame clock to it. Loading a clip
 * or asking for the recorder goes through device(), which opens the output once and keeps it, so
 * the kind set by useDevice counts only until then.
 */
#include "engine/audio/AudioSystem.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/assets/AssetManager.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::useDevice(AudioDeviceKind kind) {
  if (device_) {
    Log::warning("sound device already open; the new choice is ignored");
    return;
  }
  chosen_ = kind;
}

AudioDevice& AudioSystem::device() {
  if (!device_) device_ = openDevice();
  return *device_;
}

NullAudioDevice* AudioSystem::recorder() {
  // The condition runs device() first, so device_ is filled before the cast reads it, and kind()
  // is what makes the static_cast valid.
  return device().kind() == AudioDeviceKind::Null ? static_cast<NullAudioDevice*>(device_.get()) : nullptr;
}

std::unique_ptr<AudioDevice> AudioSystem::openDevice() {
  AudioDeviceKind kind = chosen_;
  if (kind == AudioDeviceKind::Automatic) {
    const auto* platform = world_.findModule<Platform>();
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const bool dummy = driver && std::strcmp(driver, "dummy") == 0;
    kind = (platform && platform->headless()) || dummy ? AudioDeviceKind::Null : AudioDeviceKind::Mixer;
  }
  if (kind == AudioDeviceKind::Mixer) {
    // A null result falls through to the null device, so openDevice still returns a device that
    // device() can dereference.
    if (auto mixer = MixerAudioDevice::open()) return mixer;
    Log::warning("sound falls back to the null device");
  }
  World* world = &world_;
  return std::make_unique<NullAudioDevice>([world] { return world->time().frameCount; });
}

std::shared_ptr<AudioClip> AudioSystem::loadClip(const std::string& path) {
  return device().loadClip(path, std::filesystem::path(path).stem().string());
}

std::vector<std::shared_ptr<AudioClip>> AudioSystem::loadClips(const AssetBundle& bundle) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const auto& [name, path] : bundle.files({".wav", ".ogg"}))
    clips.push_back(device().loadClip(path, name));
  return clips;
}

void AudioSystem::frameStart(World& world) {
  // Uses device_ directly, because calling device() here would open the output on the first frame
  // and end the time for useDevice.
  if (device_) device_->advance(world.time().unscaledDeltaTime);
}

}  // namespace engine
