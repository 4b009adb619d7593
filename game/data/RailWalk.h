#pragma once

#include <cstdint>

#include "data/MapData.h"
#include "data/StatusManager.h"

using TrainHoukou = StatusManager::TrainHoukou;

/// A walker's place on the board grid: its cell and heading.
struct RailPos {
  int32_t x = 0;
  int32_t y = 0;
  TrainHoukou houkou = TrainHoukou::None;
  bool operator==(const RailPos&) const = default;
};

/// The moves of the train along the rails of a board grid, one dice step at a time: a straight cell
/// is one step, a whole curve or junction piece is crossed in the step that enters it. Cells
/// outside the grid read as no rail, so a walk never reads outside it.
class RailWalk {
 public:
  /// What one step found.
  enum class Outcome {
    Stay,      ///< heading None: the walker does not move
    DeadEnd,   ///< no rail ahead: the walker stays on its cell
    Straight,  ///< onto a straight cell that counts as a step
    Free,      ///< onto a straight cell passed without a step (masType 9)
    Piece,     ///< across a curve or junction, onto the cell just outside it
    Other,     ///< onto a cell of an unknown rail kind
  };

  /// Walks the given grid (kept by reference).
  explicit RailWalk(const MapGrid& grid) : grid_(grid) {}

  /// The cell, or nullptr outside the grid.
  const MapData* cellAt(int32_t x, int32_t y) const;
  /// The rail kind of a cell; 0 outside the grid.
  int32_t railTypeAt(int32_t x, int32_t y) const;
  /// Whether the next step enters a junction piece; entry is then the junction cell entered (the
  /// key of the junction's remembered choice).
  bool entersJunction(const RailPos& pos, PlaceXY& entry) const;
  /// Moves one step; choice (0 or 1) picks the branch of a junction.
  Outcome step(RailPos& pos, int32_t choice) const;

  /// The opposite heading (None stays None).
  static TrainHoukou reversed(TrainHoukou houkou);
  /// The unit move of a heading.
  static PlaceXY delta(TrainHoukou houkou);

 private:
  void crossCurve(RailPos& pos) const;
  void crossJunction(RailPos& pos, int32_t choice) const;

  const MapGrid& grid_;
};
