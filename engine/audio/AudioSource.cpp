/*
 * Passes playback calls on to one device voice, opened on creation and closed on destruction.
 * Outside that span voice_ is -1, device() gives nullptr and the calls do nothing, though volume
 * and mute are still stored for the next play.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// voice_ keeps its default of -1, so the copy opens its own voice in onCreate.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip_(other.clip_), loop_(other.loop_), volume_(other.volume_), mute_(other.mute_) {}

void AudioSource::onCreate() {
  voice_ = world().module<AudioSystem>().device().openVoice();
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::onDestroy() {
  if (AudioDevice* d = device()) d->closeVoice(voice_);
  voice_ = -1;
}

AudioDevice* AudioSource::device() const {
  if (voice_ < 0) return nullptr;
  // The audio module may be absent by now, so it is looked up on each call and not cached.
  auto* audio = world().findModule<AudioSystem>();
  return audio ? &audio->device() : nullptr;
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Stopped while clip_ still holds the old sound, which may be its last owner.
  stop();
  clip_ = std::move(clip);
}

void AudioSource::play(int times) {
  AudioDevice* d = device();
  if (!d) return;
  if (!clip_) {
    Log::warning("audio source ", gameObject().name(), " has no clip to play");
    return;
  }
  // loop_ is read only at this point, so changing it affects the next play. Counts below 1 play
  // once, so play(-1) does not reach the device as kForever.
  const bool forever = loop_ || times >= kUntilStopped;
  d->play(voice_, *clip_, forever ? AudioDevice::kForever : std::max(times, 1), volume_, mute_);
}

void AudioSource::stop() {
  if (AudioDevice* d = device()) d->stop(voice_);
}

void AudioSource::pause() {
  if (AudioDevice* d = device()) d->pause(voice_);
}

void AudioSource::unpause() {
  if (AudioDevice* d = device()) d->unpause(voice_);
}

bool AudioSource::isPlaying() const {
  const AudioDevice* d = device();
  return d && d->playing(voice_);
}

bool AudioSource::isPaused() const {
  const AudioDevice* d = device();
  return d && d->paused(voice_);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (AudioDevice* d = device()) d->setVolume(voice_, volume_, mute_);
}

void AudioSource::setMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  if (AudioDevice* d = device()) d->setVolume(voice_, volume_, mute_);
}

}  // namespace engine
