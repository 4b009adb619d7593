/*
 * Writes small WAV and Ogg files to disk and checks the rate, channels and length that
 * AudioFileInfo::read finds in them. The Ogg pages are put together by hand from the helpers
 * below, so their granule positions can be chosen freely. A refused file must give an empty result
 * and a message.
 */
#include "engine/audio/AudioFileInfo.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "support/TempSoundFiles.h"

namespace {

// Lowest byte first: le(8000, 4) gives 40 1f 00 00 in hex.
std::string le(std::uint64_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i)
    s += static_cast<char>((v >> (8 * i)) & 0xff);
  return s;
}

// One Ogg page: header, one segment of `body`.
std::string oggPage(std::uint64_t granule, const std::string& body) {
  // The body's length is written as a single segment byte, and 255 would mean the packet goes on,
  // so a body must stay under 255 bytes.
  return "OggS" + std::string(1, '\0') + std::string(1, '\0') + le(granule, 8) + le(1, 4) + le(0, 4) +
         le(0, 4) + std::string(1, '\1') + std::string(1, static_cast<char>(body.size())) + body;
}

std::string vorbisId(int channels, int rate) {
  // The explicit length 7 covers the packet type byte and the six letters after it.
  return std::string("\x01vorbis", 7) + le(0, 4) + std::string(1, static_cast<char>(channels)) + le(rate, 4) +
         std::string(13, '\0');
}

}  // namespace

TEST(AudioFileInfo, ReadsWavLengthRateAndChannels) {
  TempSoundFiles files;
  struct Case {
    double seconds;
    int rate;
    int channels;
  };
  for (const Case& c : {Case{0.5, 8000, 1}, Case{1.25, 44100, 2}, Case{2.0, 22050, 1}}) {
    std::string error;
    const auto info =
        engine::AudioFileInfo::read(files.wav("b", "clip", c.seconds, c.rate, c.channels), error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->sampleRate, c.rate);
    EXPECT_EQ(info->channels, c.channels);
    EXPECT_NEAR(info->seconds, c.seconds, 1.0 / c.rate);
  }
}

TEST(AudioFileInfo, TruncatedWavKeepsWhatItHolds) {
  TempSoundFiles files;
  const std::string path = files.wav("b", "clip", 1.0, 8000);
  // The 44 bytes are the header, which still claims the full second; the length must come from the
  // bytes present.
  std::filesystem::resize_file(path, 44 + 8000);  // half of the samples
  std::string error;
  const auto info = engine::AudioFileInfo::read(path, error);
  ASSERT_TRUE(info) << error;
  EXPECT_NEAR(info->seconds, 0.5, 1e-3);
}

TEST(AudioFileInfo, ReadsOggLengthFromTheLastPage) {
  TempSoundFiles files;
  // The last page ends at sample 72000, and 72000 / 48000 = 1.5 s; stopping at the middle page
  // would give 0.5.
  const std::string bytes = oggPage(0, vorbisId(2, 48000)) + oggPage(24000, "x") + oggPage(72000, "y");
  std::string error;
  const auto info = engine::AudioFileInfo::read(files.raw("b", "clip.ogg", bytes), error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->sampleRate, 48000);
  EXPECT_EQ(info->channels, 2);
  EXPECT_DOUBLE_EQ(info->seconds, 1.5);
}

TEST(AudioFileInfo, RefusesWhatIsNotASoundFile) {
  TempSoundFiles files;
  // A correct RIFF start with no chunks after it.
  const std::string noData = std::string("RIFF") + le(4, 4) + "WAVE";
  const std::string notVorbis = oggPage(0, std::string(30, 'z'));
  for (const std::string& path :
       {files.raw("b", "text.wav", "hello, not a sound"), files.raw("b", "nodata.wav", noData),
        files.raw("b", "opus.ogg", notVorbis), files.root() + "/missing.wav"}) {
    std::string error;
    EXPECT_FALSE(engine::AudioFileInfo::read(path, error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
}
