/*
 * Imitates an audio output without making sound: each voice is a position that advance() moves
 * towards a length, and the changes are logged as events. Methods that change a voice reach it
 * through find(), which refuses closed voices, while the queries use voice(), which accepts any
 * number. Time passes only in advance(), so a clip cannot end between two calls to it.
 */
#include "engine/audio/NullAudioDevice.h"

#include <limits>

#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMaxEvents = 100000;

const char* kindName(AudioEvent::Kind kind) {
  switch (kind) {
    case AudioEvent::Kind::Play:
      return "play";
    case AudioEvent::Kind::Stop:
      return "stop";
    case AudioEvent::Kind::Pause:
      return "pause";
    case AudioEvent::Kind::Unpause:
      return "unpause";
  }
  return "?";
}

}  // namespace

NullAudioDevice::NullAudioDevice(std::function<std::int64_t()> frameNow) : frameNow_(std::move(frameNow)) {}

std::shared_ptr<AudioClip> NullAudioDevice::loadClip(const std::string& path, const std::string& name) {
  std::string error;
  const auto info = AudioFileInfo::read(path, error);
  if (!info) {
    Log::error("cannot read sound ", path, ": ", error);
    return std::make_shared<AudioClip>(name, 0.0, nullptr);
  }
  return std::make_shared<AudioClip>(name, info->seconds, nullptr);
}

int NullAudioDevice::openVoice() {
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i].open) {
      // Clears what the previous user left, such as clip, volume and pause state, before the slot
      // is handed out again.
      voices_[i] = Voice{};
      voices_[i].open = true;
      return static_cast<int>(i);
    }
  voices_.push_back(Voice{});
  voices_.back().open = true;
  return static_cast<int>(voices_.size() - 1);
}

void NullAudioDevice::closeVoice(int voice) {
  if (Voice* v = find(voice)) {
    // Runs while the voice is still open, because find() inside stop() would otherwise refuse it
    // and no stop event would be recorded.
    stop(voice);
    v->open = false;
  }
}

void NullAudioDevice::play(int voice, const AudioClip& clip, int times, float volume, bool muted) {
  Voice* v = find(voice);
  if (!v) return;
  v->clip = clip.name();
  v->position = 0;
  // A 2-second clip played 3 times lasts 6 seconds, and a count of 0 is treated as one pass. A
  // silent clip is not given the infinite length even with kForever.
  v->length = times == kForever && !clip.silent() ? std::numeric_limits<double>::infinity()
                                                  : clip.seconds() * std::max(times, 1);
  v->volume = volume;
  v->muted = muted;
  v->active = true;
  v->paused = false;
  // A play that replaces a running one records just this event, with no stop event for the clip it
  // cuts off.
  record(AudioEvent::Kind::Play, voice, *v);
}

void NullAudioDevice::stop(int voice) {
  Voice* v = find(voice);
  if (!v || !v->active) return;
  // Only a voice that was still sounding (or held) makes a stop worth recording.
  const bool audible = v->paused || v->position < v->length;
  v->active = false;
  v->paused = false;
  if (audible) record(AudioEvent::Kind::Stop, voice, *v);
}

void NullAudioDevice::pause(int voice) {
  Voice* v = find(voice);
  if (!v || !playing(voice)) return;
  v->paused = true;
  record(AudioEvent::Kind::Pause, voice, *v);
}

void NullAudioDevice::unpause(int voice) {
  Voice* v = find(voice);
  if (!v || !v->active || !v->paused) return;
  v->paused = false;
  record(AudioEvent::Kind::Unpause, voice, *v);
}

bool NullAudioDevice::playing(int voice) const {
  const Voice& v = this->voice(voice);
  return v.active && !v.paused && v.position < v.length;
}

bool NullAudioDevice::paused(int voice) const {
  const Voice& v = this->voice(voice);
  return v.active && v.paused;
}

void NullAudioDevice::setVolume(int voice, float volume, bool muted) {
  if (Voice* v = find(voice)) {
    v->volume = volume;
    v->muted = muted;
  }
}

void NullAudioDevice::advance(double seconds) {
  for (Voice& v : voices_) {
    if (!v.active || v.paused) continue;
    // The position is not wrapped for repeats, since length already covers them all. With steps of
    // 0.25 seconds, a 1-second play goes inactive on the fourth, while an infinite length is never
    // reached.
    v.position += seconds;
    if (v.position >= v.length) v.active = false;
  }
}

const NullAudioDevice::Voice& NullAudioDevice::voice(int voice) const {
  // One shared default voice gives unknown numbers a valid reference to return. A closed voice is
  // still returned from its own slot, with its last clip and volume.
  static const Voice idle;
  if (voice < 0 || voice >= static_cast<int>(voices_.size())) return idle;
  return voices_[voice];
}

NullAudioDevice::Voice* NullAudioDevice::find(int voice) {
  if (voice < 0 || voice >= static_cast<int>(voices_.size()) || !voices_[voice].open) return nullptr;
  return &voices_[voice];
}

void NullAudioDevice::record(AudioEvent::Kind kind, int channel, const Voice& v) {
  // Dropping the oldest 50000 at once, when 100000 are held, spreads the cost of shifting the
  // vector over many events.
  if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
  events_.push_back({kind, channel, v.clip, v.volume, v.muted, frameNow_ ? frameNow_() : 0});
  Log::info("audio ", kindName(kind), " ch", channel, " ", v.clip, " vol ", v.muted ? 0.0f : v.volume);
}

}  // namespace engine
