#pragma once

#include <span>
#include <vector>

#include "Synth.h"

namespace synth {

/// How a clip is played: music loops on its channel; a looped effect is replayed back to back
/// by the game; a plain effect plays once.
enum class ClipKind { Music, Effect, LoopedEffect };

/// One clip of the game: its asset name, the scenes whose bundles hold it, how it is made and
/// the peak level it is mastered to.
struct ClipRecipe {
  const char* name;
  ClipKind kind;
  std::vector<const char*> scenes;  ///< lower-case scene names: "titlescene", "gamescene"...
  Buffer (*make)();
  double peakDb = -3;
};

/// Every clip, music first.
std::span<const ClipRecipe> clipTable();
/// The bundle a clip of this kind lives in for a scene: "bgmresources_<scene>" or "seresources_<scene>".
std::string bundleName(ClipKind kind, const char* scene);

}  // namespace synth
