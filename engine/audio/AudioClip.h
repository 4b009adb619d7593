#pragma once

#include <memory>
#include <string>

namespace engine {

/// Decoded sound data with its asset name. Made by AudioSystem::loadClip and shared by whoever
/// plays it; a clip that could not be read is silent (no data, length 0) rather than missing.
class AudioClip {
 public:
  /// A clip named `name` of `seconds` length; `data` is the backend's decoded sound (may be empty).
  AudioClip(std::string name, double seconds, std::shared_ptr<void> data)
      : name_(std::move(name)), seconds_(seconds), data_(std::move(data)) {}

  /// The asset name (the file's base name).
  const std::string& name() const { return name_; }
  /// Length of one play in seconds.
  double seconds() const { return seconds_; }
  /// True when there is nothing to hear (unreadable file).
  bool silent() const { return seconds_ <= 0; }
  /// The backend's decoded data (opaque outside the backend).
  void* data() const { return data_.get(); }

 private:
  std::string name_;
  double seconds_;
  std::shared_ptr<void> data_;
};

}  // namespace engine
