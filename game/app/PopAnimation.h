#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

/// The popups' and overlays' standard animations, on a view object with a CanvasGroup (added when
/// missing). Each kills `sequence` first and stores the new one there; the new one is bound to the
/// view, so it dies with it.
class PopAnimation {
 public:
  /// Seconds of one leg of the standard popup's pop (fade and scale).
  static constexpr float POP_TIME = 0.2f;
  /// Seconds of the fade of full-screen presentations, bars and overlays.
  static constexpr float FADE_TIME = 0.5f;

  /// Opacity 0 and frame scale 0, then a 0.2 s fade in while the frame scales to 1.2, then the frame
  /// settles to 1 over 0.2 s.
  static void open(engine::GameObject& pop, engine::GameObject& waku, engine::SequenceHandle& sequence);
  /// The frame scales from where it is to 1.2 over 0.2 s, then to 0 over 0.2 s while the popup
  /// fades out; then the popup is deactivated.
  static void close(engine::GameObject& pop, engine::GameObject& waku, engine::SequenceHandle& sequence);
  /// Opacity 0, then a fade in over `seconds`. Steps appended to `sequence` follow the fade.
  static void fadeIn(engine::GameObject& view, engine::SequenceHandle& sequence, float seconds = FADE_TIME);
  /// A fade out over `seconds` from the current opacity, then the view is deactivated.
  static void fadeOut(engine::GameObject& view, engine::SequenceHandle& sequence, float seconds = FADE_TIME);
  /// Kills a running sequence, leaving values where they are.
  static void kill(engine::SequenceHandle& sequence);
};
