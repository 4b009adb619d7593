/*
 * Builds the sprite names for a part's picture and its variant buttons; greyIcon is the fallback
 * wherever a look is unknown or not yet made.
 */
#include "train/TrainPartSprites.h"

std::string TrainPartSprites::icon(int32_t no, int32_t variant) {
  const std::string n = std::to_string(no);
  switch (variant) {
    case 1: return "パーツのアイコン" + n + "a";
    case 2: return "パーツBのアイコン" + n + "a";
    case 3: return "パーツCのアイコン" + n + "a";
    default: return greyIcon(no);
  }
}

std::string TrainPartSprites::greyIcon(int32_t no) {
  return "パーツのアイコン" + std::to_string(no) + "b";
}

std::string TrainPartSprites::levelIcon(int32_t no, int32_t level) {
  if (level < 0 || level > 3) return {};
  return icon(no, level);
}

TrainPartSprites::Button TrainPartSprites::customButton(int32_t no, int32_t level, int32_t fitted, int32_t variant) {
  Button b;
  // At level 1 with variant 3 fitted, button 3 is unavailable and grey yet framed as selected; the
  // test for 1 keeps fitted 0 from matching.
  b.available = level >= variant;
  b.frame = b.available ? FRAME_AVAILABLE : FRAME_LOCKED;
  b.icon = b.available ? icon(no, variant) : greyIcon(no);
  // The fitted variant shows its frame even above the part's level (its button stays off).
  if (fitted >= 1 && fitted == variant) b.frame = FRAME_SELECTED;
  return b;
}
