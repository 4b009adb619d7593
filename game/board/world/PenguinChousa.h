#pragma once

#include "board/world/Penguin.h"

/// A surveyor standing on the site of a reached station: every 10 s it surveys or idles, by an
/// even draw. Its agent stays off; it replaces the penguin's own per-frame behaviour.
class PenguinChousa : public Penguin {
  ENGINE_COMPONENT(PenguinChousa)

 public:
  /// Seconds since the last draw.
  float animationTime = 0;

 protected:
  void onCreate() override;
  void onUpdate() override;
};
