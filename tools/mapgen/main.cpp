// mapgen: builds the board table from its layout, or checks a board table.
//   mapgen build LAYOUT OUT [PREVIEW.png]   write the table (and a picture of it), then check it
//   mapgen check TABLE                      check a table
// A check is the board's rules, then the pace of a new player's first stations (PaceSim), played
// with the packaged station and item tables. Exit code 0 when the board passes every check.

#include <fstream>
#include <memory>
#include <iostream>
#include <sstream>

#include "BoardCheck.h"
#include "BoardLayout.h"
#include "PaceSim.h"
#include "data/ItemData.h"
#include "data/Pro.h"
#include "engine/assets/AssetManager.h"
#include "data/StationData.h"
#include "data/TextLoader.h"
#include "engine/render/Bitmap.h"

namespace {

// Reads in binary, so line endings reach the parser unchanged. A file that opens but is empty
// still counts as read; text is left alone only when the open fails.
bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

bool loadTable(const std::string& text, MapGrid& grid) {
  const TextRows rows = TextLoader::split(text, "\t");
  // MAP_Y is the last row index, not the row count, so 200 rows (0 to 199) fail here, while rows
  // beyond the 201st are ignored.
  if (rows.size() <= Pro::MAP_Y) {
    std::cerr << "the table has " << rows.size() << " rows, not 201\n";
    return false;
  }
  // Rows start empty and cells are appended in x order, which makes grid[y][x] match the table. A
  // failure further down leaves the grid part-filled, so it is usable only after true.
  grid.assign(Pro::MAP_Y + 1, std::vector<MapData>());
  for (int y = 0; y <= Pro::MAP_Y; ++y) {
    if (rows[y].size() <= Pro::MAP_X) {
      std::cerr << "row " << y << " has " << rows[y].size() << " fields, not 301\n";
      return false;
    }
    for (int x = 0; x <= Pro::MAP_X; ++x) {
      MapData cell;
      // parse returns null for a good cell and the reason otherwise.
      if (const char* fault = MapData::parse(rows[y][x], cell)) {
        std::cerr << "row " << y << " column " << x << ": " << fault << "\n";
        return false;
      }
      grid[y].push_back(cell);
    }
  }
  return true;
}

// The rail type is tested first, so types 2 and 3 hide whatever square lies on the cell.
engine::Color colourOf(const MapData& c) {
  if (c.railType() == 2) return engine::Color::rgb255(90, 90, 200);
  if (c.railType() == 3) return engine::Color::rgb255(200, 90, 200);
  switch (c.masType()) {
    case 1:
      return engine::Color::rgb255(255, 40, 40);
    case 4:
      return engine::Color::rgb255(0, 0, 0);
    case 9:
      return engine::Color::rgb255(170, 170, 170);
    case 3:
      // The order of these tests matters: item 51 stops here, 340 at the next line, 160 falls in
      // the 151 to 200 band, and 60 or 201 drops through to orange.
      if (c.itemNo() <= 54) return engine::Color::rgb255(240, 200, 60);
      if (c.itemNo() > 330) return engine::Color::rgb255(0, 200, 255);
      if (c.itemNo() > 150 && c.itemNo() <= 200) return engine::Color::rgb255(40, 200, 90);
      return engine::Color::rgb255(255, 120, 0);
    default:
      return engine::Color::rgb255(120, 120, 120);
  }
}

void savePreview(const MapGrid& grid, const std::string& path) {
  const int k = 4;
  engine::Bitmap bmp((Pro::MAP_X + 1) * k, (Pro::MAP_Y + 1) * k, engine::Color::rgb255(10, 40, 70));
  for (int y = 0; y <= Pro::MAP_Y; ++y)
    for (int x = 0; x <= Pro::MAP_X; ++x) {
      const MapData& c = grid[y][x];
      // Higher levels are drawn darker: level 0 gives 1.0, level 3 about 0.76 and level 7 gives
      // 0.45.
      const float shade = 0.45f + 0.55f * (1.0f - c.kaihouLevel() / 7.0f);
      if (c.railType() != 0)
        bmp.fillRect(x * k, y * k, k, k, colourOf(c) * engine::Color(shade, shade, shade, 1));
    }
  bmp.savePng(path);
}

// Seeds run from 1 to this number, so the same board and tables give the same verdict on every
// run.
constexpr int kPaceGames = 200;

// The rows of a packaged master-data table, its heading row dropped; empty when unreadable.
TextRows packagedTable(const std::string& name) {
  std::string text;
  // Only the first packaged root is tried.
  if (!readFile(engine::AssetManager::packagedRoots().front() + "/TEXT/" + name + ".txt", text)) return {};
  TextRows rows = TextLoader::split(text, "\t");
  if (!rows.empty()) rows.erase(rows.begin());
  return rows;
}

// The pace of the first stations; 0 when station 2 is reached within the limits.
int pace(const MapGrid& grid) {
  // The simulator copies the pointers, not the stations, so owned must outlive sim.
  std::vector<std::unique_ptr<StationData>> owned;
  std::vector<const StationData*> stations(1, nullptr);
  for (const auto& row : packagedTable("stationData")) {
    // Entry 0 is the null placeholder, so the size reaches 5 after four stations and later rows
    // are skipped. A station's number is its position here, not its index field, so the table must
    // list stations in order.
    if (row.size() <= 200 || stations.size() > 4) continue;
    owned.push_back(std::make_unique<StationData>(row));
    stations.push_back(owned.back().get());
  }
  // -1 marks a door item that was not found, since 0 is a possible count.
  int32_t doorStations = -1;
  for (const auto& row : packagedTable("itemData"))
    if (row.size() >= 3 && ItemData(row).index() == 201) doorStations = ItemData(row).setsumeiNumber();
  if (stations.size() <= 4 || doorStations < 0) {
    std::cerr << "pace: cannot read the packaged station and item tables\n";
    return 1;
  }
  const PaceSim sim(grid, stations, doorStations);
  const auto figures = sim.run(kPaceGames);
  std::cout << PaceSim::table(figures);
  const PaceSim::Figures& first = figures.front();
  // The median and worst cover only the games that arrived, so the reached count must be tested
  // too: with no arrivals both are 0 and would pass the limits.
  if (first.reached == first.games && first.medianMinutes <= PaceSim::kMedianMinutesMax &&
      first.worstMinutes <= PaceSim::kWorstMinutesMax)
    return 0;
  std::cerr << "pace: station 2 must be built within " << PaceSim::kMedianMinutesMax << " minutes (median) and "
            << PaceSim::kWorstMinutesMax << " (worst) of every game\n";
  return 1;
}

// Prints every rule fault before giving up; the pace is played only on a board without faults.
int report(const MapGrid& grid) {
  const auto faults = BoardCheck::check(grid);
  for (const auto& f : faults)
    std::cerr << "board check: " << f << "\n";
  if (!faults.empty()) return 1;
  std::cout << "board check: passed\n";
  return pace(grid);
}

}  // namespace

// Exit code 2 means wrong usage or a file that cannot be read or written, 1 a layout or board that
// fails.
int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  std::string text;
  if (mode == "build" && (argc == 4 || argc == 5)) {
    if (!readFile(argv[2], text)) return std::cerr << "cannot read " << argv[2] << "\n", 2;
    BoardLayout layout;
    std::string error;
    MapGrid grid;
    // build runs only when parse succeeded, so error holds the reason of the step that stopped.
    if (!layout.parse(text, error) || !layout.build(grid, error)) return std::cerr << error << "\n", 1;
    std::ofstream out(argv[3], std::ios::binary);
    out << BoardLayout::write(grid);
    // One test covers both a failed open and an error while writing, because output to an unopened
    // stream also sets its fail state.
    if (!out) return std::cerr << "cannot write " << argv[3] << "\n", 2;
    if (argc == 5) savePreview(grid, argv[4]);
    // The table and picture are already written, so a board that fails the check can still be
    // looked at.
    return report(grid);
  }
  if (mode == "check" && argc == 3) {
    if (!readFile(argv[2], text)) return std::cerr << "cannot read " << argv[2] << "\n", 2;
    MapGrid grid;
    if (!loadTable(text, grid)) return 1;
    return report(grid);
  }
  std::cerr << "usage: mapgen build LAYOUT OUT [PREVIEW.png] | mapgen check TABLE\n";
  return 2;
}
