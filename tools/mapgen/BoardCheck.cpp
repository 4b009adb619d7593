/*
 * Tests a board grid against the rules of play and returns up to 40 faults as text, or an empty
 * list when the board passes. A Checker reads the caller's grid unchanged and numbers the rail
 * pieces in a copy, which it explores through a RailWalk. Checks of cells, pieces, single steps
 * and fixed squares come first and end the run if they find anything, because the later ones
 * follow whole routes and rely on sound rails. Trying every throw from every square comes last,
 * and only when nothing else has failed.
 */
#include "BoardCheck.h"

#include <map>
#include <set>

#include "data/JunctionMemory.h"
#include "data/Pro.h"
#include "data/RailNumbering.h"
#include "data/RailWalk.h"

namespace {

constexpr int kEdge = 4;
constexpr int kMostSteps = 18;  // three dice
// Obstacles that must be cleared before each station can be reached, indexed by station number
// with entry 0 unused. Station 7 has 2, so it must be out of reach at levels 0 and 1 and within
// reach from level 2 on.
constexpr int kStationAreas[21] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 6};
// The heading the airship lands the train with at each station.
constexpr int kStationHoukou[21] = {0, 3, 2, 4, 4, 4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 2, 4, 4, 2, 4, 4};
// Entry m is where warp item 330 + m sets the train down; entry 0 only fills the index.
constexpr PlaceXY kWarpLandings[9] = {{0, 0},     {85, 69},   {74, 71},   {125, 17}, {112, 24},
                                      {116, 182}, {125, 179}, {177, 186}, {165, 182}};

std::string cellText(PlaceXY p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

class Checker {
 public:
  // Members are initialised in the order they are declared, so numbered_ must stay declared before
  // walk_, which is built from it.
  explicit Checker(const MapGrid& grid) : grid_(grid), numbered_(grid), walk_(numbered_) {}
  std::vector<std::string> run();

 private:
  const MapData* cell(PlaceXY p) const { return walk_.cellAt(p.x, p.y); }
  int type(int x, int y) const { return walk_.railTypeAt(x, y); }
  // Texts beyond the fortieth are dropped. The list still turns non-empty on the first fault,
  // which is all that run() tests between its stages.
  void fault(const std::string& text) {
    if (faults_.size() < 40) faults_.push_back(text);
  }
  void checkCells();
  void checkPieces();
  void checkSteps();
  void checkFixedCells();
  void checkWarps();
  void checkAreas();
  void checkLandings();
  void checkFirstThrow();
  void checkKinds();
  // Rail of any kind counts as a neighbour here, so a straight beside a curve or junction still
  // has a direction. At the end of a line both this and horizontal() are false.
  bool vertical(PlaceXY p) const { return type(p.x, p.y - 1) > 0 && type(p.x, p.y + 1) > 0; }
  bool horizontal(PlaceXY p) const { return type(p.x - 1, p.y) > 0 && type(p.x + 1, p.y) > 0; }
  // Obstacles are items 201 to 206 and are cleared in order, so level 2 opens 201 and 202 while
  // 203 > 202 still blocks.
  bool uncleared(const MapData* c, int level) const {
    return c && c->masType() == 4 && c->itemNo() > 200 + level;
  }
  std::set<std::pair<int, int>> reachable(int level) const;
  std::vector<PlaceXY> routeEnds(RailPos start, int masCount, int level) const;
  template <class F>
  void forEachStraight(F&& f) const {
    for (int y = 0; y <= Pro::MAP_Y; ++y)
      for (int x = 0; x <= Pro::MAP_X; ++x)
        if (grid_[y][x].railType() == 1) f(PlaceXY{x, y}, grid_[y][x]);
  }

  const MapGrid& grid_;
  // A copy, because numbering writes into the cells and the caller's grid is const.
  MapGrid numbered_;
  RailWalk walk_;
  std::vector<std::string> faults_;
};

std::vector<std::string> Checker::run() {
  // A wrong size returns at once instead of joining the fault list, since all later loops index
  // the full board without asking for its size.
  if (grid_.size() != Pro::MAP_Y + 1)
    return {"the board has " + std::to_string(grid_.size()) + " rows, not 201"};
  for (const auto& row : grid_)
    if (row.size() != Pro::MAP_X + 1) return {"a board row does not have 301 cells"};
  // Must come before checkPieces, which reads the piece lists that the numbering attaches to the
  // cells.
  RailNumbering::number(numbered_);
  checkCells();
  checkPieces();
  checkSteps();
  checkFixedCells();
  if (!faults_.empty()) return faults_;
  checkAreas();
  checkFirstThrow();
  checkKinds();
  // Every square is tried with 18 throws, two headings and every junction combination, so this
  // waits for a board without other faults.
  if (faults_.empty()) checkLandings();
  return faults_;
}

void Checker::checkCells() {
  for (int y = 0; y <= Pro::MAP_Y; ++y)
    for (int x = 0; x <= Pro::MAP_X; ++x) {
      const int t = grid_[y][x].railType();
      if (t == 0) continue;
      if (t < 0 || t > 3) fault("unknown rail kind " + std::to_string(t) + " at " + cellText({x, y}));
      // With 301 by 201 cells this leaves x from 4 to 296 and y from 4 to 196 for rails.
      if (x < kEdge || y < kEdge || x > Pro::MAP_X - kEdge || y > Pro::MAP_Y - kEdge)
        fault("rail within " + std::to_string(kEdge - 1) + " cells of the edge at " + cellText({x, y}));
    }
}

void Checker::checkPieces() {
  for (int y = 0; y <= Pro::MAP_Y; ++y)
    for (int x = 0; x <= Pro::MAP_X; ++x) {
      const MapData& c = numbered_[y][x];
      const int t = c.railType();
      if (t == 0) continue;
      // A cell without a list is reported and skipped, as the loop below reads through that list.
      if (!c.placeX()) {
        fault("rail cell in no piece at " + cellText({x, y}));
        continue;
      }
      // The link must hold both ways: the cell points to a piece, and that piece's coordinates
      // must include the cell.
      bool listed = false;
      for (std::size_t i = 0; i < c.placeX()->size(); ++i) {
        const int px = (*c.placeX())[i];
        const int py = (*c.placeY())[i];
        listed |= px == x && py == y;
        if (type(px, py) != t)
          fault("piece at " + cellText({x, y}) + " covers a cell of another kind " + cellText({px, py}));
      }
      if (!listed) fault("cell " + cellText({x, y}) + " is not in the piece that claims it");
      // Straights follow one another along a line, so touching is a fault only for kinds 2 and 3.
      if (t == 1) continue;
      // Looking right and down is enough: the scan meets each touching pair from its left or upper
      // cell.
      for (PlaceXY d : {PlaceXY{1, 0}, PlaceXY{0, 1}}) {
        const MapData* n = walk_.cellAt(x + d.x, y + d.y);
        // Cells belong to one piece when they share the same list, so the lists are compared by
        // identity and not by content.
        if (n && n->railType() == t && n->placeX() != c.placeX())
          fault("two pieces of rail kind " + std::to_string(t) + " touch at " + cellText({x, y}));
      }
    }
}

// Straights lie in line with their railed neighbours, and every step can be walked back.
void Checker::checkSteps() {
  forEachStraight([&](PlaceXY p, const MapData&) {
    const bool up = type(p.x, p.y - 1) > 0, down = type(p.x, p.y + 1) > 0;
    const bool left = type(p.x - 1, p.y) > 0, right = type(p.x + 1, p.y) > 0;
    if ((up || down) && (left || right))
      fault("straight at " + cellText(p) + " has railed neighbours across its line");
    for (TrainHoukou h : {TrainHoukou::Top, TrainHoukou::Right, TrainHoukou::Bottom, TrainHoukou::Left}) {
      const PlaceXY d = RailWalk::delta(h);
      const int ahead = type(p.x + d.x, p.y + d.y);
      if (ahead == 0) continue;
      // Only a junction (kind 3) offers a second way, so other rails are stepped once.
      for (int choice = 0; choice < (ahead == 3 ? 2 : 1); ++choice) {
        RailPos pos{p.x, p.y, h};
        const RailWalk::Outcome o = walk_.step(pos, choice);
        const MapData* landed = cell({pos.x, pos.y});
        // Whatever lies ahead, a step has to finish on a straight, because only straights hold
        // squares to stand on.
        if (!landed || landed->railType() != 1) {
          fault("a step from " + cellText(p) + " leaves the rails at " + cellText({pos.x, pos.y}));
          continue;
        }
        // routeEnds gives a step back only for Outcome::Free. A free cell reached at the end of a
        // curve or junction would therefore cost a step, unlike other free cells.
        if (o == RailWalk::Outcome::Piece && landed->masType() == 9)
          fault("a piece ends on a free cell at " + cellText({pos.x, pos.y}));
        bool back = false;
        // Turned round, the train may enter a junction with two ways out, so one of the two
        // choices must lead back. A step that left heading Right has to return to the same cell
        // heading Left.
        for (int c2 = 0; c2 < 2 && !back; ++c2) {
          RailPos rev{pos.x, pos.y, RailWalk::reversed(pos.houkou)};
          walk_.step(rev, c2);
          back = rev == RailPos{p.x, p.y, RailWalk::reversed(h)};
        }
        if (!back)
          fault("the step from " + cellText(p) + " to " + cellText({pos.x, pos.y}) +
                " cannot be walked back");
      }
    }
  });
}

void Checker::checkFixedCells() {
  // Reading a missing number from these maps yields 0, which lets the loops below report squares
  // that are absent as well as doubled.
  std::map<int, int> stations, gates;
  forEachStraight([&](PlaceXY p, const MapData& c) {
    if (c.masType() == 1) {
      ++stations[c.itemNo()];
      if (!(Pro::getStationPlaceXY(c.itemNo()) == p))
        fault("station square " + std::to_string(c.itemNo()) + " at " + cellText(p) +
              " is not at its station's cell");
    }
    if (c.masType() == 4) {
      ++gates[c.itemNo()];
      if (!(Pro::getOjamaPlaceXY(c.itemNo()) == p))
        fault("obstacle square " + std::to_string(c.itemNo()) + " at " + cellText(p) + " is not at its cell");
      else if (c.kaihouLevel() != c.itemNo() - 201)
        fault("obstacle " + std::to_string(c.itemNo()) + " shows from the wrong level");
    }
  });
  for (int n = 1; n <= Pro::STATION_DATA_LENGTH; ++n) {
    const PlaceXY p = Pro::getStationPlaceXY(n);
    if (stations[n] != 1)
      fault("station " + std::to_string(n) + " has " + std::to_string(stations[n]) + " squares");
    // Headings 1 and 3 run up and down, the others across. Only the axis matters here, not which
    // way along it the train faces.
    const bool wantVertical = kStationHoukou[n] == 1 || kStationHoukou[n] == 3;
    if (stations[n] == 1 && !(wantVertical ? vertical(p) : horizontal(p)))
      fault("station " + std::to_string(n) + " at " + cellText(p) + " is not on a " +
            (wantVertical ? "vertical" : "horizontal") + " straight");
  }
  for (int item = 201; item <= 206; ++item)
    if (gates[item] != 1)
      fault("obstacle " + std::to_string(item) + " has " + std::to_string(gates[item]) + " squares");
  checkWarps();
}

// Each warp square lands on a square of its area running the same way, since the train keeps its
// heading.
void Checker::checkWarps() {
  for (int m = 1; m <= 8; ++m) {
    const PlaceXY land = kWarpLandings[m];
    const MapData* lc = cell(land);
    // Excludes free cells (9) and obstacles (4), so the train comes down on a square where it can
    // stop.
    if (!lc || lc->railType() != 1 || lc->masType() > 8 || lc->masType() == 4) {
      fault("warp landing " + std::to_string(m) + " at " + cellText(land) + " is not a square");
      continue;
    }
    int squares = 0;
    forEachStraight([&](PlaceXY p, const MapData& c) {
      // Several warp squares may share one landing, but each of the eight items needs at least
      // one.
      if (c.masType() != 3 || c.itemNo() != 330 + m) return;
      ++squares;
      if (vertical(p) != vertical(land))
        fault("warp square " + std::to_string(330 + m) + " at " + cellText(p) +
              " and its landing run different ways");
      // Otherwise a warp would carry the train onto rail that is still hidden when the warp itself
      // is in use.
      if (lc->kaihouLevel() > c.kaihouLevel())
        fault("warp square " + std::to_string(330 + m) + " lands behind an obstacle");
    });
    if (squares == 0) fault("no warp square " + std::to_string(330 + m));
  }
}

// Cells the walks reach from station 1 with the first `level` obstacles cleared; uncleared ones
// can be landed on but not passed.
std::set<std::pair<int, int>> Checker::reachable(int level) const {
  std::set<std::pair<int, int>> cells;
  // The heading is part of the key, because the same cell leads to different places in each
  // direction. It also ends the search on loops.
  std::set<std::tuple<int, int, int>> seen;
  std::vector<RailPos> todo;
  const PlaceXY s1 = Pro::getStationPlaceXY(1);
  // Station 1 stands on a vertical straight, which checkFixedCells has confirmed by now, so up and
  // down are its two ways out.
  for (TrainHoukou h : {TrainHoukou::Top, TrainHoukou::Bottom})
    todo.push_back({s1.x, s1.y, h});
  cells.insert({s1.x, s1.y});
  while (!todo.empty()) {
    const RailPos from = todo.back();
    todo.pop_back();
    if (!seen.insert({from.x, from.y, static_cast<int>(from.houkou)}).second) continue;
    // The obstacle's cell was recorded when it was reached, so it counts as reachable while
    // nothing behind it does.
    if (uncleared(cell({from.x, from.y}), level) && !(PlaceXY{from.x, from.y} == s1)) continue;
    PlaceXY entry;
    const int choices = walk_.entersJunction(from, entry) ? 2 : 1;
    for (int c = 0; c < choices; ++c) {
      RailPos pos = from;
      const RailWalk::Outcome o = walk_.step(pos, c);
      if (o == RailWalk::Outcome::DeadEnd || o == RailWalk::Outcome::Stay) continue;
      cells.insert({pos.x, pos.y});
      todo.push_back(pos);
    }
  }
  return cells;
}

void Checker::checkAreas() {
  for (int level = 0; level <= 6; ++level) {
    const auto cells = reachable(level);
    const auto has = [&](PlaceXY p) { return cells.count({p.x, p.y}) > 0; };
    for (int n = 1; n <= 20; ++n) {
      const bool want = kStationAreas[n] <= level;
      if (has(Pro::getStationPlaceXY(n)) != want)
        fault("station " + std::to_string(n) + (want ? " cannot be reached" : " can be reached") + " with " +
              std::to_string(level) + " obstacles cleared");
    }
    for (int item = 201; item <= 206; ++item) {
      // The next obstacle in order has to be reachable too, or it could not be cleared: at level 0
      // that is 201 but not 202.
      const bool want = item <= 201 + level;
      if (has(Pro::getOjamaPlaceXY(item)) != want)
        fault("obstacle " + std::to_string(item) + (want ? " cannot be reached" : " can be reached") +
              " with " + std::to_string(level) + " obstacles cleared");
    }
    // Together the two tests demand that the reachable straights are exactly those whose level is
    // at most the current one.
    forEachStraight([&](PlaceXY p, const MapData& c) {
      if (has(p) && c.kaihouLevel() > level)
        fault("hidden rail at " + cellText(p) + " can be reached with " + std::to_string(level) +
              " obstacles cleared");
      if (!has(p) && c.kaihouLevel() <= level)
        fault("rail at " + cellText(p) + " cannot be reached with " + std::to_string(level) +
              " obstacles cleared");
    });
  }
}

// The ends of a throw by the board's route search: forward and reversed over every junction
// combination; a route meeting an uncleared obstacle with steps left, or ending where it began,
// gives no end.
std::vector<PlaceXY> Checker::routeEnds(RailPos start, int masCount, int level) const {
  std::vector<PlaceXY> ends;
  JunctionMemory memory;
  for (int pass = 0; pass < 2; ++pass) {
    // The reversed pass meets other junctions, so it starts without the choices of the forward
    // pass.
    memory.clear();
    do {
      RailPos pos{start.x, start.y, pass == 0 ? start.houkou : RailWalk::reversed(start.houkou)};
      bool dropped = false;
      for (int steps = masCount; steps >= 1; --steps) {
        PlaceXY entry;
        const int choice = walk_.entersJunction(pos, entry) ? memory.choiceAt(entry) : 0;
        const RailWalk::Outcome o = walk_.step(pos, choice);
        // A route that can go no further still counts where it stopped, unless that is the start.
        if (o == RailWalk::Outcome::DeadEnd || o == RailWalk::Outcome::Stay) break;
        // Cancels the loop's own countdown, so passing a free cell costs nothing.
        if (o == RailWalk::Outcome::Free) ++steps;
        // With a throw of 3, an obstacle met on the first or second step drops the route, while
        // one met on the third is a valid end.
        if (uncleared(cell({pos.x, pos.y}), level) && steps > 1) {
          dropped = true;
          break;
        }
      }
      if (!dropped && !(pos.x == start.x && pos.y == start.y)) ends.push_back({pos.x, pos.y});
    } while (memory.advance());
  }
  return ends;
}

void Checker::checkLandings() {
  forEachStraight([&](PlaceXY p, const MapData& c) {
    if (c.masType() == 9) return;
    // The square is tried at the level where it first shows, with the fewest obstacles open. A
    // train standing on an obstacle counts it as cleared: 203 has level 2 and is tried at 3.
    const int level = c.masType() == 4 ? c.kaihouLevel() + 1 : c.kaihouLevel();
    // Either direction along the line will do, since routeEnds also tries the reverse; only the
    // axis must be right.
    const TrainHoukou along = vertical(p) || type(p.x, p.y - 1) > 0 || type(p.x, p.y + 1) > 0
                                  ? TrainHoukou::Bottom
                                  : TrainHoukou::Right;
    for (int count = 1; count <= kMostSteps; ++count)
      if (routeEnds({p.x, p.y, along}, count, level).empty())
        fault("a throw of " + std::to_string(count) + " from " + cellText(p) + " has nowhere to land");
  });
}

// A new game's first throw shows 4, but its opening waits for a pickup whatever the throw, so every
// end of a throw of 1 to 6 from the new game's square holds one.
void Checker::checkFirstThrow() {
  const PlaceXY s1 = Pro::getStationPlaceXY(1);
  for (int count = 1; count <= 6; ++count) {
    // Both directions out of station 1 are searched, so the squares above it need pickups as well
    // as those below.
    const auto ends = routeEnds({s1.x, s1.y, TrainHoukou::Bottom}, count, 0);
    if (ends.empty()) fault("the first throw (" + std::to_string(count) + ") from station 1 has nowhere to land");
    for (PlaceXY e : ends) {
      const MapData* c = cell(e);
      if (!c || c->masType() != 3 || c->itemNo() < 51 || c->itemNo() > 54)
        fault("the first throw (" + std::to_string(count) + ") from station 1 can end on " + cellText(e) +
              ", which holds no currency pickup");
    }
  }
}

void Checker::checkKinds() {
  std::map<int, int> items;
  int free = 0, plain = 0;
  forEachStraight([&](PlaceXY, const MapData& c) {
    if (c.masType() == 3) ++items[c.itemNo()];
    if (c.masType() == 9) ++free;
    if (c.masType() == 0) ++plain;
  });
  if (free == 0) fault("no free cell (passed without a step)");
  if (plain == 0) fault("no plain square");
  int treasures = 0;
  // One square with any item from 55 to 150 is enough; the numbers are not required one by one.
  for (int item = 55; item <= 150; ++item)
    treasures += items[item];
  if (treasures == 0) fault("no treasure square");
  for (int item : {51, 52, 53, 54, 301, 302, 303, 311, 315, 316, 317, 318})
    if (items[item] == 0) fault("no square of item " + std::to_string(item));
  for (int item = 151; item <= 170; ++item)
    if (items[item] != 1)
      fault("sea animal " + std::to_string(item) + " has " + std::to_string(items[item]) + " squares, not 1");
}

}  // namespace

std::vector<std::string> BoardCheck::check(const MapGrid& grid) {
  return Checker(grid).run();
}
