#pragma once

#include <cstdint>
#include <string>

/// Sprite names of the train parts in the high-resolution UI atlas: the part pictures by look and
/// the frames of the customise list's variant buttons.
class TrainPartSprites {
 public:
  /// The frames of a variant button: available, locked, fitted.
  static constexpr const char* FRAME_AVAILABLE = "車両基地_カスタム枠a";
  static constexpr const char* FRAME_LOCKED = "車両基地_カスタム枠b";
  static constexpr const char* FRAME_SELECTED = "車両基地_カスタム枠c";

  /// Picture of part `no` in look `variant` 1..3 ("パーツのアイコン", "パーツBのアイコン",
  /// "パーツCのアイコン" + number + "a"); any other variant gives the greyed picture.
  static std::string icon(int32_t no, int32_t variant);
  /// The greyed picture of a look not yet made ("パーツのアイコン" + number + "b").
  static std::string greyIcon(int32_t no);
  /// Picture of a part at level 0..3: 0 greyed, 1 maintained, 2 variant B, 3 variant C; empty for
  /// any other level (the caller leaves its picture as it was).
  static std::string levelIcon(int32_t no, int32_t level);

  /// The look of variant button `variant` (1..3) of a part's row at `level` with `fitted` the
  /// variant on the train (0 none): frame, icon, and whether the variant is made (available).
  struct Button {
    std::string frame;
    std::string icon;
    bool available;
  };
  static Button customButton(int32_t no, int32_t level, int32_t fitted, int32_t variant);
};
