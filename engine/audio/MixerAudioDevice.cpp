/*
 * Plays sounds through SDL_mixer, using the voice number directly as the mixer channel number.
 * open() brings up SDL audio, then the mixer, and hands over a device whose destructor takes both
 * down again. open_ and paused_ run in parallel, indexed by voice, and a call with a voice that is
 * not open does nothing or answers false.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Set only once the output is open and cleared by the destructor, so a failed open() leaves the
// way free for another try.
bool g_mixerInUse = false;

int mixerVolume(float volume, bool muted) {
  if (muted) return 0;
  // Out-of-range volumes are clamped before scaling: 0.5 of the mixer's 128 steps gives 64, and
  // 1.7 gives 128.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open() {
  if (g_mixerInUse) {
    Log::warning("sound output already in use by another world");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warning("no sound output: ", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::warning("no sound output: ", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The output may differ from what was requested, and loaded chunks are converted to the actual
  // format, so clip lengths must be worked out from these values.
  Mix_QuerySpec(&frequency, &format, &channels);
  g_mixerInUse = true;
  return std::unique_ptr<MixerAudioDevice>(
      new MixerAudioDevice(frequency, channels, SDL_AUDIO_BITSIZE(format) / 8));
}

MixerAudioDevice::MixerAudioDevice(int frequency, int channels, int bytesPerSample)
    : frequency_(frequency), channels_(channels), bytesPerSample_(bytesPerSample) {
  Mix_AllocateChannels(16);
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_mixerInUse = false;
}

std::shared_ptr<AudioClip> MixerAudioDevice::loadClip(const std::string& path, const std::string& name) {
  // Our own header check first: SDL's loader leaks on some damaged files, and its reasons are vaguer.
  std::string error;
  if (!AudioFileInfo::read(path, error)) {
    Log::error("cannot read sound ", path, ": ", error);
    return std::make_shared<AudioClip>(name, 0.0, nullptr);
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    Log::error("cannot read sound ", path, ": ", Mix_GetError());
    return std::make_shared<AudioClip>(name, 0.0, nullptr);
  }
  const double bytesPerSecond = double(frequency_) * channels_ * bytesPerSample_;
  // At 44100 Hz, 2 channels and 2 bytes a sample, a second takes 176400 bytes, so a chunk of 88200
  // bytes lasts 0.5 seconds.
  const double seconds = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
  return std::make_shared<AudioClip>(name, seconds, std::shared_ptr<void>(chunk, [](void* c) {
                                       Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
                                     }));
}

int MixerAudioDevice::openVoice() {
  // The lowest closed voice is reused before the list grows, which keeps the channel numbers
  // small.
  auto it = std::find(open_.begin(), open_.end(), false);
  const int voice = static_cast<int>(it - open_.begin());
  if (it == open_.end()) {
    open_.push_back(true);
    paused_.push_back(false);
    // An argument of -1 only asks for the current channel count. With 16 channels, the 17th voice
    // raises it to 34, so growth is not needed for each new voice.
    if (Mix_AllocateChannels(-1) < static_cast<int>(open_.size()))
      Mix_AllocateChannels(static_cast<int>(open_.size()) * 2);
  } else {
    *it = true;
  }
  return voice;
}

void MixerAudioDevice::closeVoice(int voice) {
  if (!valid(voice)) return;
  // Must come before the voice is marked closed, since stop() ignores a voice that valid()
  // rejects.
  stop(voice);
  open_[voice] = false;
}

void MixerAudioDevice::play(int voice, const AudioClip& clip, int times, float volume, bool muted) {
  if (!valid(voice)) return;
  stop(voice);
  auto* chunk = static_cast<Mix_Chunk*>(clip.data());
  if (!chunk) return;
  Mix_Volume(voice, mixerVolume(volume, muted));
  // The mixer counts repeats after the first pass: 3 times becomes 2 loops, and 0 or 1 becomes 0,
  // a single pass.
  const int loops = times == kForever ? -1 : std::max(times, 1) - 1;
  if (Mix_PlayChannel(voice, chunk, loops) < 0)
    Log::warning("cannot play ", clip.name(), ": ", Mix_GetError());
}

void MixerAudioDevice::stop(int voice) {
  if (!valid(voice)) return;
  Mix_HaltChannel(voice);
  paused_[voice] = false;
}

void MixerAudioDevice::pause(int voice) {
  if (!playing(voice)) return;
  Mix_Pause(voice);
  paused_[voice] = true;
}

void MixerAudioDevice::unpause(int voice) {
  if (!valid(voice) || !paused_[voice]) return;
  Mix_Resume(voice);
  paused_[voice] = false;
}

bool MixerAudioDevice::playing(int voice) const {
  // Mix_Playing also reports a paused channel as playing, so paused_ is what tells the two states
  // apart.
  return valid(voice) && !paused_[voice] && Mix_Playing(voice) != 0;
}

bool MixerAudioDevice::paused(int voice) const {
  return valid(voice) && paused_[voice] && Mix_Playing(voice) != 0;
}

void MixerAudioDevice::setVolume(int voice, float volume, bool muted) {
  if (valid(voice)) Mix_Volume(voice, mixerVolume(volume, muted));
}

bool MixerAudioDevice::valid(int voice) const {
  return voice >= 0 && voice < static_cast<int>(open_.size()) && open_[voice];
}

}  // namespace engine
