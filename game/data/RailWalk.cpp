/*
 * Moves a walker by reading the rail kinds around it: 0 none, 1 straight, 2 curve, 3 junction.
 * step advances one cell along the heading and, on a curve or junction, leaves the rest to
 * crossCurve or crossJunction, which find the exit from neighbouring cells. The caller's RailPos
 * carries all the state between steps.
 */
#include "data/RailWalk.h"

const MapData* RailWalk::cellAt(int32_t x, int32_t y) const {
  if (y < 0 || x < 0 || static_cast<std::size_t>(y) >= grid_.size()) return nullptr;
  const auto& row = grid_[y];
  return static_cast<std::size_t>(x) < row.size() ? &row[x] : nullptr;
}

int32_t RailWalk::railTypeAt(int32_t x, int32_t y) const {
  const MapData* cell = cellAt(x, y);
  return cell ? cell->railType() : 0;
}

PlaceXY RailWalk::delta(TrainHoukou houkou) {
  switch (houkou) {
    case TrainHoukou::Top:
      return {0, -1};
    case TrainHoukou::Right:
      return {1, 0};
    case TrainHoukou::Bottom:
      return {0, 1};
    case TrainHoukou::Left:
      return {-1, 0};
    default:
      return {0, 0};
  }
}

TrainHoukou RailWalk::reversed(TrainHoukou houkou) {
  switch (houkou) {
    case TrainHoukou::Top:
      return TrainHoukou::Bottom;
    case TrainHoukou::Right:
      return TrainHoukou::Left;
    case TrainHoukou::Bottom:
      return TrainHoukou::Top;
    case TrainHoukou::Left:
      return TrainHoukou::Right;
    default:
      return TrainHoukou::None;
  }
}

bool RailWalk::entersJunction(const RailPos& pos, PlaceXY& entry) const {
  const PlaceXY d = delta(pos.houkou);
  if (d.x == 0 && d.y == 0) return false;
  // Set before the kind is checked, so it is written even when the result is false.
  entry = {pos.x + d.x, pos.y + d.y};
  return railTypeAt(entry.x, entry.y) == 3;
}

RailWalk::Outcome RailWalk::step(RailPos& pos, int32_t choice) const {
  const PlaceXY d = delta(pos.houkou);
  if (d.x == 0 && d.y == 0) return Outcome::Stay;
  pos.x += d.x;
  pos.y += d.y;
  switch (railTypeAt(pos.x, pos.y)) {
    case 0:
      // Undoes the move, so a dead end leaves the position unchanged.
      pos.x -= d.x;
      pos.y -= d.y;
      return Outcome::DeadEnd;
    case 1:
      return cellAt(pos.x, pos.y)->masType() == 9 ? Outcome::Free : Outcome::Straight;
    case 2:
      crossCurve(pos);
      return Outcome::Piece;
    case 3:
      crossJunction(pos, choice);
      return Outcome::Piece;
    default:
      return Outcome::Other;
  }
}

void RailWalk::crossCurve(RailPos& pos) const {
  const PlaceXY d = delta(pos.houkou);
  if (d.y != 0) {
    // The far row shows which way the curve turns: heading Top onto (5, 5) with a curve cell at
    // (6, 4) exits at (7, 4) heading Right.
    const int32_t ny = pos.y + d.y;
    const bool right = railTypeAt(pos.x + 1, ny) == 2;
    pos = {pos.x + (right ? 2 : -2), ny, right ? TrainHoukou::Right : TrainHoukou::Left};
  } else {
    const int32_t nx = pos.x + d.x;
    const bool up = railTypeAt(nx, pos.y - 1) == 2;
    pos = {nx, pos.y + (up ? -2 : 2), up ? TrainHoukou::Top : TrainHoukou::Bottom};
  }
}

void RailWalk::crossJunction(RailPos& pos, int32_t choice) const {
  const PlaceXY d = delta(pos.houkou);
  const RailPos straight = {pos.x + 3 * d.x, pos.y + 3 * d.y, pos.houkou};
  if (d.y != 0) {
    const int32_t ny = pos.y + d.y;
    // Junction cells on both sides one row in mean entry by the stem, with no way straight on; on
    // one side only, the choice is to turn there or continue.
    const bool a = railTypeAt(pos.x + 1, ny) == 3;
    const bool b = railTypeAt(pos.x - 1, ny) == 3;
    const RailPos right = {pos.x + 2, ny, TrainHoukou::Right};
    const RailPos left = {pos.x - 2, ny, TrainHoukou::Left};
    if (!a)
      pos = choice == 0 ? left : straight;
    else if (b)
      pos = choice == 0 ? right : left;
    else
      pos = choice == 0 ? right : straight;
  } else {
    const int32_t nx = pos.x + d.x;
    // Heading Right onto (10, 5) with a junction cell at (11, 4) but not (11, 6), choice 0 gives
    // (11, 3) heading Top, any other (13, 5) still heading Right.
    const bool a = railTypeAt(nx, pos.y - 1) == 3;
    const bool b = railTypeAt(nx, pos.y + 1) == 3;
    const RailPos up = {nx, pos.y - 2, TrainHoukou::Top};
    const RailPos down = {nx, pos.y + 2, TrainHoukou::Bottom};
    if (!a)
      pos = choice == 0 ? down : straight;
    else if (b)
      pos = choice == 0 ? up : down;
    else
      pos = choice == 0 ? up : straight;
  }
}
