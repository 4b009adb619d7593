#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

/// The models of the twenty train parts (1-14 on the locomotive, 15-20 on the rear car), built from
/// simple shapes, each in four looks: 0 the plain (unmaintained) look, 1 the maintained look, 2 and
/// 3 the two colour variants. The board's cars show look c for a fitted variant c (0 none); the
/// depot shows looks by level. Every look of a part has the same outline, look 0 a little smaller,
/// so a variant drawn over the plain look (the optional parts) covers it.
class TrainPartModels {
 public:
  static constexpr int32_t PARTS = 20;
  static constexpr int32_t LOOKS = 4;

  /// How a car shows the looks of a part for the fitted variant c: one-of (only look c shows),
  /// optional (look 0 stays as it is, look c from 1 shows over it) or a wheel set (set c shows;
  /// the turning pieces are shared by all four sets).
  enum class Kind { oneOf, optional, wheelSet };

  /// One part: its car (1 the locomotive, 2 the rear car), the name of its model list on that car,
  /// how the car shows it, and where it sits in the car's model space.
  struct Part {
    int32_t no;
    int32_t car;
    const char* list;
    Kind kind;
    glm::vec3 mount;
  };

  /// The part of number 1..PARTS; nullptr for any other number.
  static const Part* part(int32_t no);

  /// Builds look `look` (0..3, clamped) of part `no` as a new child of `parent` named list + look,
  /// placed at the part's mount; the whole look (wheels included) in one object. nullptr for an
  /// unknown part.
  static engine::GameObject* buildLook(engine::GameObject* parent, int32_t no, int32_t look);

  /// The four looks of a one-of or optional part, under `parent`, look 0 first; only look 0 is left
  /// shown (the car shows the others by the fitted variant).
  static std::vector<engine::Ref<engine::GameObject>> buildLooks(engine::GameObject* parent, int32_t no);

  /// The four wheel sets of a wheel part (11, 13 on the locomotive, 18 on the rear car) under
  /// `parent`, which stands for the set's space. Every set starts with the same turning pieces,
  /// then its own trim (children of those pieces, so they turn with them):
  /// part 11: wheel, rod; part 13: three wheels, rod; part 18: two wheels, rod. Set 0's trim shows,
  /// the others' is hidden.
  static std::array<std::vector<engine::Ref<engine::GameObject>>, 4> buildWheelSets(engine::GameObject* parent,
                                                                                   int32_t no);
  /// How many pieces of a wheel set turn (are shared by the four sets); 0 for other parts.
  static int32_t sharedWheelPieces(int32_t no);
};
