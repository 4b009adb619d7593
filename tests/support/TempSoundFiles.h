#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

/// A scratch content root for sound tests: WAV files written on request, removed afterwards.
class TempSoundFiles {
 public:
  TempSoundFiles() {
    // Null when no test is running; the name then falls back to "x". The process id keeps parallel
    // test processes apart.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("dorvalin-sound-" + std::string(test ? test->name() : "x") + "-" + std::to_string(::getpid()));
    // Clears what an earlier object with the same test name and process id may have left.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TempSoundFiles() { std::filesystem::remove_all(root_); }

  std::string root() const { return root_.string(); }

  /// A silent 16-bit PCM WAV of `seconds` at `rate` Hz in bundles/<bundle>/<name>.wav; its path.
  std::string wav(const std::string& bundle, const std::string& name, double seconds, int rate = 8000,
                  int channels = 1) {
    const auto dir = root_ / "bundles" / bundle;
    std::filesystem::create_directories(dir);
    const auto path = dir / (name + ".wav");
    writeWav(path.string(), seconds, rate, channels);
    return path.string();
  }

  /// Writes raw bytes as bundles/<bundle>/<file>; its path.
  std::string raw(const std::string& bundle, const std::string& file, const std::string& bytes) {
    const auto dir = root_ / "bundles" / bundle;
    std::filesystem::create_directories(dir);
    const auto path = dir / file;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  static void writeWav(const std::string& path, double seconds, int rate, int channels) {
    // Adding 0.5 rounds to the nearest frame: 0.1 s at 8000 Hz gives 800 frames, and in mono 800 x
    // 1 x 2 = 1600 data bytes.
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate + 0.5);
    const std::uint32_t data = frames * channels * 2;
    std::ofstream out(path, std::ios::binary);
    // Writes the value's bytes as they lie in memory, which matches WAV's little-endian fields on
    // a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // Counts everything after this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
    // header, then the samples. For 1600 data bytes that is 1636.
    u32(36 + data);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(rate);
    // Bytes per second, then bytes per frame below: 16000 and 2 for mono at 8000 Hz.
    u32(rate * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out << "data";
    u32(data);
    // Zero samples are silence in signed 16-bit PCM.
    const std::vector<char> zeros(data, 0);
    out.write(zeros.data(), zeros.size());
  }

 private:
  std::filesystem::path root_;
};
