#pragma once

#include <optional>
#include <string>

namespace engine {

/// What a sound file's headers say: sample rate, channels and length.
struct AudioFileInfo {
  int sampleRate = 0;
  int channels = 0;
  double seconds = 0;

  /// Reads a WAV (PCM or float) or Ogg Vorbis file's headers; nullopt with `error` set when the file
  /// is missing, of another kind or damaged.
  static std::optional<AudioFileInfo> read(const std::string& path, std::string& error);
};

}  // namespace engine
