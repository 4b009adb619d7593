#pragma once

#include <span>

class SoundManager;

/// The default volumes of the game's clips, applied by the sound manager on its first active frame.
class VolumePreset {
 public:
  /// One row of the table.
  struct Entry {
    const char* name;
    float volume;
    bool music;
  };

  /// Sets every clip of the table to its default volume on the manager.
  static void init(SoundManager& manager);
  /// The table, music first, then the effects in table order.
  static std::span<const Entry> entries();
};
