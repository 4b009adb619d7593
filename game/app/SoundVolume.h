#pragma once

/// Volume and mute of one channel group (all music or all sound effects).
struct SoundVolume {
  /// Group volume, 0..1, multiplied into each clip's default volume.
  float vol = 1.0f;
  /// While true the group is silent (its channels play on unheard).
  bool mute = false;

  /// Back to 1.0 and sound on.
  void Reset() {
    vol = 1.0f;
    mute = false;
  }
};
