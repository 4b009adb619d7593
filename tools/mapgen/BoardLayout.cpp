/*
 * Turns a text description of the tracks into a board grid and writes grids out as tab-separated
 * text. Parsing only collects statements; building then expands lines to cells, claims curve and
 * junction pieces, fills the rest with straights and lays the listed squares. What stays plain is
 * shared out among free cells, specials and pickups, in that order. The stages communicate through
 * the grid and two maps keyed by cell, one of the lines through it and one of the piece on it. The
 * first error stops the work with a message naming the layout line.
 */
#include "BoardLayout.h"

#include <set>
#include <sstream>

#include "data/Pro.h"

namespace {

constexpr int kWidth = Pro::MAP_X + 1;
constexpr int kHeight = Pro::MAP_Y + 1;

std::string at(int sourceLine) {
  return "layout line " + std::to_string(sourceLine) + ": ";
}
std::string cellText(PlaceXY p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}
// Gives each cell inside the board its own number, which laySquares turns back into x and y with %
// and /. Outside the board two points can share a number, so expand and claimPiece test inGrid
// before they use it.
int key(PlaceXY p) {
  return p.y * kWidth + p.x;
}
PlaceXY add(PlaceXY a, PlaceXY b) {
  return {a.x + b.x, a.y + b.y};
}
PlaceXY sub(PlaceXY a, PlaceXY b) {
  return {a.x - b.x, a.y - b.y};
}
PlaceXY scale(PlaceXY a, int k) {
  return {a.x * k, a.y * k};
}
bool inGrid(PlaceXY p) {
  return p.x >= 0 && p.y >= 0 && p.x < kWidth && p.y < kHeight;
}

// Both numbers must use up their text: "12,7" is read, while "12,7x" fails because only one of two
// characters is used. stoi throws on text without a number or out of range, which also ends as
// false. The point may be half written after a failure.
bool parsePoint(const std::string& word, PlaceXY& out) {
  const std::size_t comma = word.find(',');
  if (comma == std::string::npos) return false;
  try {
    std::size_t used = 0;
    out.x = std::stoi(word.substr(0, comma), &used);
    if (used != comma) return false;
    out.y = std::stoi(word.substr(comma + 1), &used);
    return used == word.size() - comma - 1;
  } catch (...) {
    return false;
  }
}

bool parseInt(const std::string& word, int& out) {
  try {
    std::size_t used = 0;
    out = std::stoi(word, &used);
    return used == word.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

// Adds to whatever the layout already holds. The error text should be empty on entry, because the
// general "cannot read" message is set only if it still is.
bool BoardLayout::parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  // Stays in force from one area statement to the next, so the order of statements in the text
  // matters.
  int area = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines are counted too, so that messages give the line an editor shows.
    ++number;
    if (const std::size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;)
      w.push_back(s);
    if (w.empty()) continue;
    if (!parseStatement(w, number, area, error)) {
      if (error.empty()) error = at(number) + "cannot read: " + raw;
      return false;
    }
  }
  return true;
}

// One statement; false with error set for a bad value, or with error empty when unreadable.
bool BoardLayout::parseStatement(const std::vector<std::string>& w, int number, int& area,
                                 std::string& error) {
  const std::string& op = w[0];
  int n = 0;
  PlaceXY p;
  if (op == "area") return w.size() == 2 && parseInt(w[1], area);
  if (op == "line" && w.size() >= 4) {
    Line line{w[1], area, false, false, {}, number};
    for (std::size_t i = 2; i < w.size(); ++i) {
      // The word is accepted only straight after the name; later on it is read as a point and
      // refused.
      if (w[i] == "free" && i == 2) {
        line.free = true;
        continue;
      }
      // The comma expression sets the message and then yields false, a form used for errors
      // throughout.
      if (!parsePoint(w[i], p)) return error = at(number) + "not a point: " + w[i], false;
      line.points.push_back(p);
    }
    if (line.points.size() < 2) return error = at(number) + "a line needs two points", false;
    // A line that returns to its first point is a ring. The repeated point is dropped and expand
    // draws the closing segment itself, so a rectangle given as five points is kept as four.
    line.closed = line.points.front() == line.points.back();
    if (line.closed) line.points.pop_back();
    lines_.push_back(line);
    return true;
  }
  // These are the masType values the squares get in the grid. Any other word gives 0 and falls
  // through to the statements below.
  const int kind = op == "station" ? 1 : op == "square" ? 3 : op == "gate" ? 4 : 0;
  if (kind != 0 && w.size() == 3 && parseInt(w[1], n) && parsePoint(w[2], p)) {
    placements_.push_back({kind, n, p, number});
    return true;
  }
  if (op == "run" && w.size() >= 4) {
    BoardLayout::Run run{{}, {}, {}, number};
    // Stops before the last two words, which are the ends of the run.
    for (std::size_t i = 1; i + 2 < w.size(); ++i) {
      if (w[i] == "free") {
        // 0 stands for a free cell within a run, which is why real item numbers must be above 0.
        run.items.push_back(0);
        continue;
      }
      if (!parseInt(w[i], n) || n <= 0) return error = at(number) + "not an item number: " + w[i], false;
      run.items.push_back(n);
    }
    if (!parsePoint(w[w.size() - 2], run.from)) return error = at(number) + "not a point: " + w[w.size() - 2], false;
    if (!parsePoint(w[w.size() - 1], run.to)) return error = at(number) + "not a point: " + w.back(), false;
    // Equal ends pass, giving a run of one cell. laySquares depends on this test, as its walk
    // would otherwise miss the far end.
    if (run.from.x != run.to.x && run.from.y != run.to.y)
      return error = at(number) + "a run must be straight", false;
    runs_.push_back(run);
    return true;
  }
  if (op == "specials" && w.size() >= 2) {
    for (std::size_t i = 1; i < w.size(); ++i) {
      if (!parseInt(w[i], n)) return error = at(number) + "not an item number: " + w[i], false;
      // Filed under the current area and added to any specials already given for it.
      specials_[area].push_back(n);
    }
    return true;
  }
  if (op == "pickups" && w.size() == 5) {
    for (int i = 0; i < 4; ++i)
      if (!parseInt(w[i + 1], pickupShares_[i]))
        return error = at(number) + "not a share: " + w[i + 1], false;
    return true;
  }
  // Leaves the error empty, which tells parse to report the whole line as unreadable.
  return false;
}

// A cell without rail is a bare 0; others are kind, square type, item and level, so a level 0
// straight with item 51 becomes "1,3,51,0". Every row ends with a line break.
std::string BoardLayout::write(const MapGrid& grid) {
  std::string out;
  for (const auto& row : grid) {
    for (std::size_t x = 0; x < row.size(); ++x) {
      const MapData& c = row[x];
      if (x > 0) out += '\t';
      if (c.railType() == 0) {
        out += '0';
      } else {
        out += std::to_string(c.railType()) + ',' + std::to_string(c.masType()) + ',' +
               std::to_string(c.itemNo()) + ',' + std::to_string(c.kaihouLevel());
      }
    }
    out += '\n';
  }
  return out;
}

/// Draws a parsed layout into a grid.
class BoardBuilder {
 public:
  BoardBuilder(const BoardLayout& layout, MapGrid& grid) : layout_(layout), grid_(grid) {}
  bool run(std::string& error);

 private:
  // The two lists run in parallel: areas[i] is the level from which cells[i] shows.
  struct LineCells {
    std::vector<PlaceXY> cells;
    std::vector<int> areas;
  };
  // Index into lines_ and then into that line's cells.
  struct Owner {
    int line;
    int index;
  };

  bool expand(std::string& error);
  bool laySquares(std::string& error);
  bool addCurves(std::string& error);
  bool addJunctions(std::string& error);
  bool claimPiece(const std::vector<PlaceXY>& cells, int railType, int area, const std::string& where,
                  std::string& error);
  void spreadFree();
  void spreadSpecials();
  void spreadPickups();
  PlaceXY dirAt(int line, int index) const;
  bool plainSquare(PlaceXY p) const;

  const BoardLayout& layout_;
  MapGrid& grid_;
  std::vector<LineCells> lines_;
  // Cell key to every line passing through it; more than one entry means that lines meet there.
  std::map<int, std::vector<Owner>> owners_;
  std::map<int, int> pieces_;  // cell -> railType of the piece claiming it
};

bool BoardLayout::build(MapGrid& grid, std::string& error) const {
  // Discards what the grid held. When building fails it may be left partly drawn.
  grid.assign(kHeight, std::vector<MapData>(kWidth));
  BoardBuilder builder(*this, grid);
  return builder.run(error);
}

bool BoardBuilder::run(std::string& error) {
  // The order matters: pieces need the expanded cells, and laySquares fills with straights only
  // what no piece has claimed.
  if (!expand(error) || !addCurves(error) || !addJunctions(error) || !laySquares(error)) return false;
  spreadFree();
  spreadSpecials();
  spreadPickups();
  return true;
}

// Every cell of every line, with the area it shows from (one more after a gate on the line).
bool BoardBuilder::expand(std::string& error) {
  for (std::size_t l = 0; l < layout_.lines_.size(); ++l) {
    const auto& line = layout_.lines_[l];
    LineCells lc;
    const std::size_t n = line.points.size();
    // An open line of n points has n - 1 segments; a ring has n, the last one wrapping back to the
    // first point.
    for (std::size_t i = 0; i + 1 < n + (line.closed ? 1 : 0); ++i) {
      const PlaceXY a = line.points[i];
      const PlaceXY b = line.points[(i + 1) % n];
      if ((a.x != b.x && a.y != b.y) || a == b)
        return error =
                   at(line.sourceLine) + "segment " + cellText(a) + " to " + cellText(b) + " is not straight",
               false;
      const PlaceXY d = {(b.x > a.x) - (b.x < a.x), (b.y > a.y) - (b.y < a.y)};
      // Leaves out the segment's far end so that a corner is not listed twice. From 2,5 to 5,5 it
      // adds x = 2, 3 and 4, and the point 5,5 comes from the next segment or the line below.
      for (PlaceXY p = a; !(p == b); p = add(p, d))
        lc.cells.push_back(p);
    }
    if (!line.closed) lc.cells.push_back(line.points.back());
    int area = line.area;
    for (const PlaceXY& p : lc.cells) {
      if (!inGrid(p)) return error = at(line.sourceLine) + cellText(p) + " is outside the board", false;
      lc.areas.push_back(area);
      // The gate's own cell keeps the line's area and only the cells after it move up, so the
      // direction in which a gated line is written matters. In area 2 the gate shows from level 2
      // and the track behind it from 3. A second gate on the line adds nothing more.
      for (const auto& pl : layout_.placements_)
        if (pl.kind == 4 && pl.at == p) area = line.area + 1;
    }
    for (std::size_t i = 0; i < lc.cells.size(); ++i) {
      auto& list = owners_[key(lc.cells[i])];
      // The last cell of an open line may lie on an earlier one, which addJunctions turns into a
      // junction. Any other return to the same cell is refused.
      const bool end = !line.closed && (i == 0 || i + 1 == lc.cells.size());
      for (const Owner& o : list)
        if (o.line == static_cast<int>(l) && !end)
          return error = at(line.sourceLine) + "line " + line.name + " passes " + cellText(lc.cells[i]) +
                         " twice",
                 false;
      list.push_back({static_cast<int>(l), static_cast<int>(i)});
    }
    // Lines are stored in layout order, so an index is valid in both lines_ and layout_.lines_.
    lines_.push_back(std::move(lc));
  }
  return true;
}

// Unit step along the line at a cell. The last cell of a ring looks to the first, and that of an
// open line looks back to the one before it; expand guarantees at least two cells.
PlaceXY BoardBuilder::dirAt(int line, int index) const {
  const auto& cells = lines_[line].cells;
  const int n = static_cast<int>(cells.size());
  const bool closed = layout_.lines_[line].closed;
  if (index + 1 < n) return sub(cells[index + 1], cells[index]);
  if (closed) return sub(cells[0], cells[index]);
  return sub(cells[index], cells[index - 1]);
}

bool BoardBuilder::claimPiece(const std::vector<PlaceXY>& cells, int railType, int area,
                              const std::string& where, std::string& error) {
  // All cells are tested before any is written, so a refused piece leaves no trace in the map or
  // grid.
  for (const PlaceXY& p : cells) {
    if (!inGrid(p)) return error = where + "a piece reaches outside the board at " + cellText(p), false;
    if (pieces_.count(key(p))) return error = where + "two pieces overlap at " + cellText(p), false;
  }
  for (const PlaceXY& p : cells) {
    pieces_[key(p)] = railType;
    grid_[p.y][p.x] = MapData(railType, 0, 0, area);
  }
  return true;
}

bool BoardBuilder::addCurves(std::string& error) {
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    const auto& cells = lines_[l].cells;
    const int n = static_cast<int>(cells.size());
    const bool closed = layout_.lines_[l].closed;
    // The ends of an open line have no turn; in a ring every cell has a neighbour on both sides.
    for (int i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
      const PlaceXY d1 = sub(cells[i], cells[(i + n - 1) % n]);
      const PlaceXY d2 = sub(cells[(i + 1) % n], cells[i]);
      if (d1 == d2) continue;
      if (d1.x == -d2.x && d1.y == -d2.y)
        return error = at(layout_.lines_[l].sourceLine) + "the line turns back at " + cellText(cells[i]),
               false;
      const PlaceXY c = cells[i];
      // A curve fills a 2 by 2 block: the corner, the cell before, the cell after and the one
      // inside the bend. Going right and then down at (10, 5) gives (10, 5), (9, 5), (10, 6) and
      // inner (9, 6).
      const PlaceXY inner = add(sub(c, d1), d2);
      if (owners_.count(key(inner)))
        return error = at(layout_.lines_[l].sourceLine) + "the curve at " + cellText(c) + " runs into a line",
               false;
      if (!claimPiece({c, sub(c, d1), add(c, d2), inner}, 2, lines_[l].areas[i],
                      at(layout_.lines_[l].sourceLine) + "curve at " + cellText(c) + ": ", error))
        return false;
    }
  }
  return true;
}

// A line that ends on another line (or on itself) meets it in a junction.
bool BoardBuilder::addJunctions(std::string& error) {
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    if (layout_.lines_[l].closed) continue;
    const auto& cells = lines_[l].cells;
    for (int end = 0; end < 2; ++end) {
      const int index = end == 0 ? 0 : static_cast<int>(cells.size()) - 1;
      const PlaceXY e = cells[index];
      const Owner* host = nullptr;
      // Looks for another line through this cell, or a distant part of the same line; the index
      // test keeps the end from being its own host.
      for (const Owner& o : owners_[key(e)])
        if (o.line != static_cast<int>(l) || std::abs(o.index - index) > 1) host = &o;
      // An end that touches nothing simply stays the end of the track.
      if (!host) continue;
      // Points from the meeting cell back along the arriving line, towards the side where the
      // block must lie.
      const PlaceXY b = sub(cells[end == 0 ? 1 : index - 1], e);
      const PlaceXY t = dirAt(host->line, host->index);
      const std::string where = at(layout_.lines_[l].sourceLine) + "junction at " + cellText(e) + ": ";
      // The dot product of two directions is 0 only at a right angle.
      if (b.x * t.x + b.y * t.y != 0)
        return error = where + "the line must meet the other at a right angle", false;
      // Three cells along the host and three beside them on the arriving side. If the host runs
      // across through (20, 10) and the line comes from below, the block covers x 19 to 21 in rows
      // 10 and 11.
      std::vector<PlaceXY> block;
      for (int k = -1; k <= 1; ++k)
        block.push_back(add(e, scale(t, k)));
      for (int k = -1; k <= 1; ++k)
        block.push_back(add(add(e, scale(t, k)), b));
      // The middle cell of the second row belongs to the arriving line, so only the two beside it
      // must be clear of lines.
      for (int k : {-1, 1})
        if (owners_.count(key(add(add(e, scale(t, k)), b))))
          return error = where + "a line runs into the junction", false;
      if (!claimPiece(block, 3, lines_[host->line].areas[host->index], where, error)) return false;
    }
  }
  return true;
}

bool BoardBuilder::laySquares(std::string& error) {
  for (const auto& [cell, list] : owners_) {
    const auto piece = pieces_.find(cell);
    // Lines may share a cell only inside a junction, so a plain crossing is refused here, after
    // the junctions are known.
    if (list.size() > 1 && (piece == pieces_.end() || piece->second != 3)) {
      const PlaceXY p = {cell % kWidth, cell / kWidth};
      return error = at(layout_.lines_[list[1].line].sourceLine) + "lines " +
                     layout_.lines_[list[0].line].name + " and " + layout_.lines_[list[1].line].name +
                     " cross at " + cellText(p),
             false;
    }
  }
  for (std::size_t l = 0; l < lines_.size(); ++l)
    for (std::size_t i = 0; i < lines_[l].cells.size(); ++i) {
      const PlaceXY p = lines_[l].cells[i];
      if (!pieces_.count(key(p))) grid_[p.y][p.x] = MapData(1, 0, 0, lines_[l].areas[i]);
    }
  for (const auto& pl : layout_.placements_) {
    if (!inGrid(pl.at) || grid_[pl.at.y][pl.at.x].railType() != 1)
      return error = at(pl.sourceLine) + cellText(pl.at) + " is not a straight square of a line", false;
    MapData& c = grid_[pl.at.y][pl.at.x];
    if (c.masType() != 0)
      return error = at(pl.sourceLine) + cellText(pl.at) + " holds a square already", false;
    // Keeps the level that the line gave the cell and changes only what lies on it.
    c = MapData(1, pl.kind, pl.itemNo, c.kaihouLevel());
  }
  for (const auto& run : layout_.runs_) {
    const PlaceXY d = {(run.to.x > run.from.x) - (run.to.x < run.from.x),
                       (run.to.y > run.from.y) - (run.to.y < run.from.y)};
    std::size_t next = 0;
    for (PlaceXY p = run.from;; p = add(p, d)) {
      if (!inGrid(p) || grid_[p.y][p.x].railType() == 0)
        return error = at(run.sourceLine) + cellText(p) + " is not on the track", false;
      MapData& c = grid_[p.y][p.x];
      // Curves, junctions and squares already placed are passed over without using up an item. The
      // items repeat as needed: "51 free" over five plain squares gives 51, free, 51, free, 51.
      if (c.railType() == 1 && c.masType() == 0) {
        const int item = run.items[next++ % run.items.size()];
        c = item == 0 ? MapData(1, 9, 0, c.kaihouLevel()) : MapData(1, 3, item, c.kaihouLevel());
      }
      if (p == run.to) break;
    }
  }
  return true;
}

// A plain square whose two neighbours along its line are straights (so no piece ends on it).
bool BoardBuilder::plainSquare(PlaceXY p) const {
  const MapData& c = grid_[p.y][p.x];
  if (c.railType() != 1 || c.masType() != 0 || c.itemNo() != 0) return false;
  int straights = 0;
  for (PlaceXY d : {PlaceXY{1, 0}, PlaceXY{-1, 0}, PlaceXY{0, 1}, PlaceXY{0, -1}}) {
    const PlaceXY q = add(p, d);
    if (!inGrid(q)) continue;
    const int t = grid_[q.y][q.x].railType();
    // Next to a curve or junction a free cell would be where a piece ends, which the board check
    // refuses.
    if (t > 1) return false;
    straights += t;
  }
  // One straight neighbour means the end of a line, and three or more mean another track
  // alongside; neither qualifies.
  return straights == 2;
}

void BoardBuilder::spreadFree() {
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    if (!layout_.lines_[l].free) continue;
    const auto& cells = lines_[l].cells;
    // Takes every second cell at most, so the cells laid here leave room for squares between them.
    for (std::size_t i = 1; i < cells.size(); i += 2) {
      const PlaceXY p = cells[i];
      bool nearSquare = false;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const PlaceXY q = {p.x + dx, p.y + dy};
          // Other free cells do not count, but any real square within two cells in x and y does. A
          // gate at (10, 5) keeps x 8 to 12 and y 3 to 7 without new free cells.
          if (inGrid(q) && grid_[q.y][q.x].masType() != 0 && grid_[q.y][q.x].masType() != 9)
            nearSquare = true;
        }
      if (plainSquare(p) && !nearSquare) grid_[p.y][p.x] = MapData(1, 9, 0, grid_[p.y][p.x].kaihouLevel());
    }
  }
}

void BoardBuilder::spreadSpecials() {
  for (const auto& [area, items] : layout_.specials_) {
    std::vector<PlaceXY> candidates;
    std::set<int> seen;
    for (std::size_t l = 0; l < lines_.size(); ++l)
      for (std::size_t i = 0; i < lines_[l].cells.size(); ++i) {
        const PlaceXY p = lines_[l].cells[i];
        if (lines_[l].areas[i] != area || !plainSquare(p) || !seen.insert(key(p)).second) continue;
        bool crowded = false;
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) {
            const PlaceXY q = {p.x + dx, p.y + dy};
            // Stricter than in spreadFree, since free cells count here too. Candidates are
            // collected before any special of this area is laid, so the test does not space those
            // from one another.
            if (inGrid(q) && grid_[q.y][q.x].masType() != 0) crowded = true;
          }
        if (!crowded) candidates.push_back(p);
      }
    const std::size_t m = candidates.size();
    for (std::size_t j = 0; j < items.size() && m > 0; ++j) {
      // Divides the candidates into equal parts and takes the middle of each: 3 items over 12
      // candidates land on 2, 6 and 10. Each item gets a square of its own only if there are at
      // least as many candidates as items.
      const PlaceXY p = candidates[(2 * j + 1) * m / (2 * items.size())];
      grid_[p.y][p.x] = MapData(1, 3, items[j], grid_[p.y][p.x].kaihouLevel());
    }
  }
}

void BoardBuilder::spreadPickups() {
  static constexpr int kItems[4] = {51, 52, 53, 54};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      MapData& c = grid_[y][x];
      if (c.railType() != 1 || c.masType() != 0 || c.itemNo() != 0) continue;
      // Mixes the coordinates into a number from 0 to 999 without a random source, so the same
      // layout gives the same board each time. Unsigned arithmetic lets the products wrap in a
      // defined way.
      const unsigned h =
          (static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u) % 1000u;
      int bound = 0;
      for (int k = 0; k < 4; ++k) {
        // Shares are parts of a thousand and add up: with 300, 200, 100 and 50, a value of 450
        // falls below 500 and gives item 52. Values from 650 up leave the square plain, and the
        // board check wants at least one plain square.
        bound += layout_.pickupShares_[k];
        if (static_cast<int>(h) < bound) {
          c = MapData(1, 3, kItems[k], c.kaihouLevel());
          break;
        }
      }
    }
}
