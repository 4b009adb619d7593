/*
 * Runs the mapgen tool and judges it by its exit code and by phrases in its output. The board is
 * tab-separated text with one row per line; tests take the packaged board, alter single cells with
 * setCell and pass the result to check, which goes through a temporary file. Other tests build
 * from layout files, good and faulty, or read the pace figures that the tool prints. The expected
 * coordinates belong to the packaged board, so a change to its layout can call for new ones here.
 */
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "support/BuildPaths.h"
#include "support/RunBinary.h"
#include "support/RunTool.h"

namespace {

const std::string kSource = build_paths::sourceDir();

std::string packagedMap() {
  return readFile(kSource + "/content/TEXT/mapData.txt");
}

// Replaces the cell (x, y) of a board table's text.
std::string setCell(const std::string& table, int x, int y, const std::string& cell) {
  // Row y begins after y newlines and column x after x further tabs, both counted from zero, so
  // (7, 99) skips 99 newlines and then 7 tabs. The cell must exist in the table.
  std::size_t pos = 0;
  for (int r = 0; r < y; ++r)
    pos = table.find('\n', pos) + 1;
  for (int c = 0; c < x; ++c)
    pos = table.find('\t', pos) + 1;
  // The last cell of a row ends at a newline instead of a tab. The separator itself stays in the
  // text, as the tail kept below starts with it.
  const std::size_t end = table.find_first_of("\t\n", pos);
  return table.substr(0, pos) + cell + table.substr(end);
}

std::string cellOf(const std::string& table, int x, int y) {
  std::size_t pos = 0;
  for (int r = 0; r < y; ++r)
    pos = table.find('\n', pos) + 1;
  for (int c = 0; c < x; ++c)
    pos = table.find('\t', pos) + 1;
  // The length is the distance from the cell's start to its separator, which is left out.
  return table.substr(pos, table.find_first_of("\t\n", pos) - pos);
}

// Returns the tool's exit code: the tests expect 0 for an accepted board and 1 for a refused one.
// The table gets a temporary directory of its own, removed before returning.
int check(const std::string& table, std::string* output) {
  const std::string dir = makeTempDir();
  writeFile(dir + "/mapData.txt", table);
  const int rc = runTool("mapgen/mapgen", {"check", dir + "/mapData.txt"}, output);
  std::filesystem::remove_all(dir);
  return rc;
}

// The packaged board is what the tool builds from the layout, and it passes every check.
TEST(Mapgen, PackagedBoardIsBuiltFromTheLayoutAndPasses) {
  const std::string dir = makeTempDir();
  std::string output;
  EXPECT_EQ(runTool("mapgen/mapgen", {"build", kSource + "/tools/mapgen/board.layout", dir + "/mapData.txt"},
                    &output),
            0)
      << output;
  // The comparison is exact, so an edit to board.layout that changes the board must come with a
  // rebuilt mapData.txt.
  EXPECT_EQ(readFile(dir + "/mapData.txt"), packagedMap());
  EXPECT_EQ(check(packagedMap(), &output), 0) << output;
  EXPECT_NE(output.find("passed"), std::string::npos);
  std::filesystem::remove_all(dir);
}

// Each broken board is refused with the fault named.
TEST(Mapgen, CheckFindsBrokenBoards) {
  // edit turns the packaged text into the broken one; fault is a phrase that the tool's output
  // must contain.
  struct Case {
    const char* what;
    std::function<std::string(const std::string&)> edit;
    const char* fault;
  };
  // Going by the labels, "1,0,0,0" is a plain rail square, "1,0,0,1" a hidden one and "0" a gap.
  // Moving a station takes two edits: its old cell becomes plain rail and the neighbouring cell
  // receives the station's text.
  const Case cases[] = {
      {"the first throw ends on a plain square",
       [](const std::string& t) { return setCell(t, 7, 99, "1,0,0,0"); },
       "the first throw (4) from station 1 can end on (7, 99)"},
      {"a first throw of 1 ends on a plain square",
       [](const std::string& t) { return setCell(t, 7, 96, "1,0,0,0"); },
       "the first throw (1) from station 1 can end on (7, 96)"},
      {"a station moved off its cell",
       [](const std::string& t) { return setCell(setCell(t, 46, 106, "1,0,0,0"), 45, 106, "1,1,2,0"); },
       "station square 2 at (45, 106) is not at its station's cell"},
      {"rail by the edge",
       [](const std::string& t) { return setCell(setCell(t, 2, 2, "1,0,0,0"), 3, 2, "1,0,0,0"); },
       "rail within 3 cells of the edge at (2, 2)"},
      {"a gap cuts a station off", [](const std::string& t) { return setCell(t, 50, 135, "0"); },
       "station 3 cannot be reached with 0 obstacles cleared"},
      {"an obstacle removed", [](const std::string& t) { return setCell(t, 81, 94, "1,0,0,0"); },
       "obstacle 201 has 0 squares"},
      {"a rail shown before its door opens",
       [](const std::string& t) { return setCell(t, 90, 94, "1,0,0,0"); },
       "rail at (90, 94) cannot be reached with 0 obstacles cleared"},
      {"a rail hidden though it can be reached",
       [](const std::string& t) { return setCell(t, 30, 76, "1,0,0,1"); },
       "hidden rail at (30, 76) can be reached with 0 obstacles cleared"},
      {"a broken curve", [](const std::string& t) { return setCell(t, 64, 76, "1,0,0,0"); }, "(64, 76)"},
      {"a sea animal twice", [](const std::string& t) { return setCell(t, 7, 91, "1,3,151,0"); },
       "sea animal 151 has 2 squares"},
      {"a malformed cell", [](const std::string& t) { return setCell(t, 10, 10, "1,2"); },
       "row 10 column 10"},
  };
  for (const Case& c : cases) {
    std::string output;
    // The edit starts from a fresh packaged board, so faults do not add up from one case to the
    // next.
    EXPECT_EQ(check(c.edit(packagedMap()), &output), 1) << c.what;
    EXPECT_NE(output.find(c.fault), std::string::npos) << c.what << ":\n" << output;
  }
  // Pins the square that the first two cases count from: from (7, 95) a throw of 1 ends on (7, 96)
  // and a throw of 4 on (7, 99).
  EXPECT_EQ(cellOf(packagedMap(), 7, 95), "1,1,1,0");
}

// The gunpowder pickups on the way from station 1 to station 2 turned into hearts.
std::string withoutPowderToStationTwo(std::string table) {
  // Changes a cell only on an exact match, so the ranges below may run over stations and other
  // squares without harm.
  const auto swap = [&](int x, int y) {
    if (cellOf(table, x, y) == "1,3,54,0") table = setCell(table, x, y, "1,3,52,0");
  };
  // The way is scanned in two legs: down column 7 from row 88 to 104, then along row 106 from
  // column 9 to 62.
  for (int y = 88; y <= 104; ++y)
    swap(7, y);
  for (int x = 9; x <= 62; ++x)
    swap(x, 106);
  return table;
}

// Stays all zero when the tool printed no line for the station, which then fails the tests' checks
// on reached.
struct Pace {
  int reached = 0, games = 0;
  double medianThrows = 0, worstThrows = 0, medianMinutes = 0, worstMinutes = 0;
};

// The pace line of a station in the tool's output.
Pace paceOf(const std::string& output, int station) {
  Pace p;
  // The station number is right-aligned in seven characters, so station 2 is looked up as "pace:
  // ", six spaces and "2".
  const std::string key = "pace: " + std::string(7 - std::to_string(station).size(), ' ') + std::to_string(station);
  const std::size_t at = output.find(key);
  if (at == std::string::npos) return p;
  // Reads "reached/games", then the median and worst throws and the median and worst minutes. A
  // value that cannot be read keeps its zero.
  std::sscanf(output.c_str() + at + key.size(), " %d/%d %lf %lf %lf %lf", &p.reached, &p.games, &p.medianThrows,
              &p.worstThrows, &p.medianMinutes, &p.worstMinutes);
  return p;
}

// Seeded games of a new player who always heads for the next station: the packaged board has the
// first station built within ten minutes (median) and twenty (worst) of play after the opening,
// and prints the pace of the two after it; a board without its gunpowder squares is refused.
TEST(Mapgen, NewPlayerBuildsStationTwoInTheFirstSitting) {
  std::string output;
  EXPECT_EQ(check(packagedMap(), &output), 0) << output;
  const Pace two = paceOf(output, 2);
  EXPECT_EQ(two.games, 200) << output;
  EXPECT_EQ(two.reached, 200) << output;
  // A median of zero would also meet the upper limits below, so it is ruled out first.
  EXPECT_GT(two.medianMinutes, 0) << output;
  EXPECT_LE(two.medianMinutes, 10) << output;
  EXPECT_LE(two.worstMinutes, 20) << output;
  // Stations 3 and 4 have no time limit here; they must be reached in 200 games and take longer
  // than station 2 by the median.
  for (int station : {3, 4}) {
    const Pace later = paceOf(output, station);
    EXPECT_EQ(later.reached, 200) << station << "\n" << output;
    EXPECT_GT(later.medianMinutes, two.medianMinutes) << station << "\n" << output;
  }

  const std::string noPowder = withoutPowderToStationTwo(packagedMap());
  // Stops the test if no pickup was replaced, since the checks below would then run on the
  // unchanged board.
  ASSERT_NE(noPowder, packagedMap());
  // The exit code is 1 although the board check itself passes, which shows that the refusal comes
  // from the pace.
  EXPECT_EQ(check(noPowder, &output), 1) << output;
  EXPECT_NE(output.find("board check: passed"), std::string::npos) << output;
  EXPECT_NE(output.find("pace: station 2 must be built within"), std::string::npos) << output;
}

TEST(Mapgen, LayoutFaultsNameTheirLine) {
  const std::string dir = makeTempDir();
  struct Case {
    const char* layout;
    const char* fault;
  };
  const Case cases[] = {
      {"line a 10,10 20,20\n", "layout line 1: segment (10, 10) to (20, 20) is not straight"},
      {"line a 10,10 30,10\nline b 20,5 20,15\n", "cross at (20, 10)"},
      {"\nline a 10,10 30,10\nstation 1 40,10\n", "layout line 3: (40, 10) is not a straight square"},
      {"line a 10,10 30,10 30,12 40,12\n", "two pieces overlap at (30, 11)"},
      {"frobnicate 3\n", "layout line 1: cannot read"},
      {"line a 10,10 30,10\nrun 54 12,10 14,12\n", "layout line 2: a run must be straight"},
      {"line a 10,10 30,10\nrun 54 free 20,10 34,10\n", "layout line 2: (31, 10) is not on the track"},
  };
  for (const Case& c : cases) {
    writeFile(dir + "/bad.layout", c.layout);
    std::string output;
    // Any non-zero exit code will do here, whereas the board checks above demand exactly 1.
    EXPECT_NE(runTool("mapgen/mapgen", {"build", dir + "/bad.layout", dir + "/out.txt"}, &output), 0)
        << c.layout;
    EXPECT_NE(output.find(c.fault), std::string::npos) << c.layout << "\n" << output;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
