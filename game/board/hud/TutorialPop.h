#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "board/events/BoardPop.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The popup the tutorial speaks in: a frame with a rocking penguin icon and a numbered tutorial
/// text, a bobbing next mark once a tap may go on, and a finger that can point at any button. The
/// full-screen catcher `bg` behind the frame takes the player's taps (bit 1) while the tutorial
/// wants them; the scene that holds it reads the bit once a frame and calls the tutorial's `next`.
class TutorialPop : public BoardPop {
  ENGINE_COMPONENT(TutorialPop)

 public:
  /// Where the next mark shows (its parent's local units), and the low point of its bob.
  static constexpr glm::vec2 NEXT_OK_IMAGE_POSITION{465, -110};
  static constexpr float NEXT_OK_IMAGE_BOB_Y = -115;
  static constexpr float NEXT_OK_IMAGE_BOB_TIME = 0.5f;
  /// Seconds between the next mark showing and a tap being taken.
  static constexpr float NEXT_OK_WAIT_TIME = 0.3f;
  /// Seconds of each half of a text's fade (out, then in with the new text).
  static constexpr float TEXT_FADE_TIME = 0.5f;
  /// The finger bobs down this far (world units) and back, half a second each way.
  static constexpr float YUBI_BOB_DISTANCE = 10;
  static constexpr float YUBI_BOB_TIME = 0.5f;

  /// The full-screen tap catcher (bit 1), the frame's contents, the finger.
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> nextOKImage;
  engine::Ref<engine::Image> yubiImage;
  engine::Ref<engine::Image> penguinIcon;
  /// The text; its object carries the canvas group the text fades with.
  engine::Ref<engine::Text> eventText;

  /// The current text wants the next mark.
  bool nextOKImageActive = false;
  /// A tap may advance the tutorial.
  bool nextOK = false;
  /// The wait that arms `nextOK`; the flag is true exactly while it runs.
  engine::RoutineId nextOKWaitCoroutine = 0;
  bool nextOKWaitCoroutineRunning = false;
  /// What the finger points at (kept after the finger is hidden).
  engine::Ref<engine::GameObject> yubiTargetObject;

  engine::SequenceHandle eventTextSequence;
  engine::SequenceHandle nextOKImageSequence;
  engine::SequenceHandle penguinIconSequence;
  engine::SequenceHandle yubiImageSequence;

  /// Shows the popup with the catcher on and the icon rocking.
  void init() override;
  /// Catcher off, the finger hidden (its target's clicks set to `enableTarget`), then the closing.
  void close(bool enableTarget);
  /// Shows tutorial text `textNo`, faded (0.5 s out, 0.5 s in) or cut; with `mark` the next mark
  /// follows. Hides the finger picture, disarms `nextOK` and ends a running wait.
  void textVisible(int32_t textNo, bool mark, bool textFadeFlg);
  /// Shows the next mark bobbing and arms `nextOK` 0.3 s after it is up.
  void playNextOKImage();
  /// Points the finger at `target`, enables its clicks and hides the catcher so it can be tapped.
  void yubiImageVisible(engine::GameObject* target);
  /// Hides the finger; the remembered target's clicks follow `enableTarget`, the catcher the opposite.
  void yubiImageInvisible(bool enableTarget);
  bool getNextOK() const { return nextOK; }
  /// Stops every animation where it is.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onDisable() override;
  void onDestroy() override { _remove(); }

 private:
  engine::Routine nextOKWait();
  void stopNextOKWait();
};
