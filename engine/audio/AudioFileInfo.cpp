#include "engine/audio/AudioFileInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p) {
  return std::uint16_t(p[0] | p[1] << 8);
}

std::uint64_t le64(const unsigned char* p) {
  return std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32;
}

// `b` holds the start of the file, `fileSize` bytes long in all.
std::optional<AudioFileInfo> readWav(const std::vector<unsigned char>& b, std::size_t fileSize,
                                     std::string& error) {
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
      const std::size_t bytes = std::min<std::size_t>(size, fileSize - std::min(body, fileSize));
      info.seconds = double(bytes / blockAlign) / info.sampleRate;
      return info;
    }
    pos = body + size + (size & 1);
  }
  error = "no usable fmt and data chunks";
  return std::nullopt;
}

// The length of an Ogg Vorbis stream is the last page's granule position over the sample rate of
// the identification header. `head` and `tail` are the first and last bytes of the file.
std::optional<AudioFileInfo> readOgg(const std::vector<unsigned char>& head,
                                     const std::vector<unsigned char>& tail, std::string& error) {
  static const unsigned char kVorbis[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
  if (head.size() < 28) {
    error = "truncated Ogg page";
    return std::nullopt;
  }
  const std::size_t packet = 27 + head[26];
  if (packet + 16 > head.size() || std::memcmp(head.data() + packet, kVorbis, sizeof kVorbis) != 0) {
    error = "not an Ogg Vorbis stream";
    return std::nullopt;
  }
  AudioFileInfo info;
  info.channels = head[packet + 11];
  info.sampleRate = static_cast<int>(le32(head.data() + packet + 12));
  for (std::size_t i = tail.size() >= 14 ? tail.size() - 13 : 0; i-- > 0;) {
    if (std::memcmp(tail.data() + i, "OggS", 4) != 0) continue;
    const std::uint64_t granule = le64(tail.data() + i + 6);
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
  // Headers sit at the start (and, for Ogg, the length at the end): no need to read the samples.
  constexpr std::size_t kWindow = 64 * 1024;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "cannot open file";
    return std::nullopt;
  }
  const std::size_t size = static_cast<std::size_t>(in.tellg());
  auto readAt = [&](std::size_t from, std::size_t count) {
    std::vector<unsigned char> b(std::min(count, size - std::min(from, size)));
    in.seekg(static_cast<std::streamoff>(from));
    in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return b;
  };
  const std::vector<unsigned char> head = readAt(0, kWindow);
  if (head.size() >= 12 && std::memcmp(head.data(), "RIFF", 4) == 0 &&
      std::memcmp(head.data() + 8, "WAVE", 4) == 0)
    return readWav(head, size, error);
  if (head.size() >= 4 && std::memcmp(head.data(), "OggS", 4) == 0)
    return readOgg(head, readAt(size > kWindow ? size - kWindow : 0, kWindow), error);
  error = "neither WAV nor Ogg";
  return std::nullopt;
}

}  // namespace engine
