#include "engine/audio/AudioFileInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

std::uint64_t le64(const unsigned char* p) { return std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32; }

std::optional<AudioFileInfo> readWav(const std::vector<unsigned char>& b, std::string& error) {
  AudioFileInfo info;
  std::uint32_t blockAlign = 0;
  std::size_t pos = 12;
  while (pos + 8 <= b.size()) {
    const unsigned char* chunk = b.data() + pos;
    const std::uint32_t size = le32(chunk + 4);
    const std::size_t body = pos + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && body + 16 <= b.size()) {
      info.channels = le16(b.data() + body + 2);
      info.sampleRate = static_cast<int>(le32(b.data() + body + 4));
      blockAlign = le16(b.data() + body + 12);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (info.sampleRate <= 0 || blockAlign == 0 || info.channels <= 0) break;
      // A truncated file still plays what it holds.
      const std::size_t bytes = std::min<std::size_t>(size, b.size() - body);
      info.seconds = double(bytes / blockAlign) / info.sampleRate;
      return info;
    }
    pos = body + size + (size & 1);
  }
  error = "no usable fmt and data chunks";
  return std::nullopt;
}

// The length of an Ogg Vorbis stream is the last page's granule position over the sample rate of
// the identification header.
std::optional<AudioFileInfo> readOgg(const std::vector<unsigned char>& b, std::string& error) {
  static const unsigned char kVorbis[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
  if (b.size() < 28) {
    error = "truncated Ogg page";
    return std::nullopt;
  }
  const std::size_t packet = 27 + b[26];
  if (packet + 16 > b.size() || std::memcmp(b.data() + packet, kVorbis, sizeof kVorbis) != 0) {
    error = "not an Ogg Vorbis stream";
    return std::nullopt;
  }
  AudioFileInfo info;
  info.channels = b[packet + 11];
  info.sampleRate = static_cast<int>(le32(b.data() + packet + 12));
  for (std::size_t i = b.size() - 14; i > 0; --i) {
    if (std::memcmp(b.data() + i, "OggS", 4) != 0) continue;
    const std::uint64_t granule = le64(b.data() + i + 6);
    if (info.sampleRate > 0 && granule != ~std::uint64_t(0)) {
      info.seconds = double(granule) / info.sampleRate;
      return info;
    }
  }
  error = "no Ogg page with a granule position";
  return std::nullopt;
}

}  // namespace

std::optional<AudioFileInfo> AudioFileInfo::read(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open file";
    return std::nullopt;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
      std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
    return readWav(bytes, error);
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return readOgg(bytes, error);
  error = "neither WAV nor Ogg";
  return std::nullopt;
}

}  // namespace engine
