#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

/// The popups' standard animations, on a popup object with a CanvasGroup and its frame object.
class PopAnimation {
 public:
  /// Opacity 0 and frame scale 0, then a 0.2 s fade in while the frame scales to 1.2, then the frame
  /// settles to 1 over 0.2 s. Kills `sequence` first and stores the new one there.
  static void open(engine::GameObject& pop, engine::GameObject& waku, engine::SequenceHandle& sequence);
  /// The frame scales to 1.2 over 0.2 s, then to 0 over 0.2 s while the popup fades out; then the
  /// popup is deactivated. Kills `sequence` first and stores the new one there.
  static void close(engine::GameObject& pop, engine::GameObject& waku, engine::SequenceHandle& sequence);
  /// Kills a running sequence, leaving values where they are.
  static void kill(engine::SequenceHandle& sequence);
};
