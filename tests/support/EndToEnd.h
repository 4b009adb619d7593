#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "data/MySQL.h"
#include "data/RailWalk.h"
#include "engine/core/World.h"
#include "engine/render/Bitmap.h"

/// What the end-to-end tests share: the scripted way into the board, runs of the game binary on a
/// test directory, and reading or editing the save it leaves.
namespace e2e {

/// From the title into the board. A first run chooses a graphics quality: OK sits at (320, 805);
/// a returning player goes straight to the board, where that tap does nothing.
inline constexpr const char* kIntoTheBoard = "wait 3\ntap 320 560\nwait 1\ntap 320 805\nwait 3\n";

/// A script from an empty data directory through the title, the quality choice and the whole
/// opening tutorial (its texts tapped on, the first throw, the map pick, the pickup), ending on the
/// reloaded board with the opening's end saved. Taps on the tutorial land on its full-screen catcher.
inline constexpr const char* kOpeningScript =
    "wait 3\ntap 320 560\nwait 1\ntap normalButton\nwait 0.5\ntap okButton\nwait 7\n"
    // texts 1 to 6, then text 7 points at the dice button
    "tap 320 200\nwait 1.6\ntap 320 200\nwait 1.6\ntap 320 200\nwait 1.6\n"
    "tap 320 200\nwait 1.6\ntap 320 200\nwait 1.6\ntap 320 200\nwait 1.6\n"
    "tap diceButton\nwait 3\n"
    // texts 10 to 12, then text 13 points at the launch button
    "tap 320 200\nwait 1.6\ntap 320 200\nwait 1.6\ntap 320 200\nwait 1.6\n"
    "tap hasshaButton\nwait 8\n"
    // text 14 over the map: the pick, the ride and the pickup popup
    "tap masMarkImagePrefab 0\nwait 12\ntap closeButton\nwait 1.5\n"
    // texts 15 to 18, station 2's square, texts 19 and 20, the reload
    "tap 320 200\nwait 1.6\ntap 320 200\nwait 1.6\ntap 320 200\nwait 1.6\ntap 320 200\nwait 3\n"
    "tap 320 200\nwait 1.6\ntap 320 200\nwait 6\n";

/// Writes `script` into `dir` and runs the game headless on `dir`/data with the script, its log in
/// `dir`/`log`; `args` come first. Expects a clean exit (showing the output and the log's end)
/// and says whether it was one.
bool runScript(const std::string& dir, const std::string& script, const std::string& log = "log.txt",
               const std::vector<std::string>& args = {});

/// The save store of a data directory, opened in a world of its own.
struct SaveFile {
  explicit SaveFile(const std::string& dataDir);
  template <class T>
  T get(const char* key) const {
    return std::get<T>(store->data.at(key));
  }
  int32_t i(const char* key) const { return get<int32_t>(key); }
  double d(const char* key) const { return get<double>(key); }
  /// A list key, read and written as the game does.
  std::vector<int32_t> list(const char* key) const;
  void setList(const char* key, const std::vector<int32_t>& v);

  engine::World world;
  MySQL* store = nullptr;
};

/// The whole numbers of a comma-separated save text.
std::vector<int32_t> numbers(const std::string& csv);

/// Mean colour of the square of half-width `half` about (cx, cy) in a screenshot.
engine::Color meanAt(const engine::Bitmap& b, int cx, int cy, int half);

/// Income per second of a new game: station 1 at level 1, rank 1.
double newGameSpec();

/// A square the train can reach from the start of a new game from which one of `throws` (tried in
/// turn) offers a square holding `itemNo`: the throw, that square's index among the offered marks
/// (-1: none found) and its cell.
struct SquareBefore {
  RailPos pos;
  int32_t mark = -1;
  int32_t throwN = 0;
  int32_t x = 0, y = 0;
};
SquareBefore squareBefore(int32_t itemNo, std::initializer_list<int32_t> throws = {4});

/// The clock a harness saves a new game at: the machine's local time now, which a headless run of
/// the game also starts from, so the run that follows finds the game left moments ago (no idle
/// income, timers as saved).
long long saveClock();

/// A saved game in `dataDir` (saved at `saveClock`) with the train at `pos` and every tutorial
/// done.
void saveTrainAt(const std::string& dataDir, const RailPos& pos);

/// From the title of such a game through its next-destination notice, the shot (a game's next
/// throw is 4) and the ride onto offered mark `mark`.
std::string rideOntoMark(int32_t mark);

}  // namespace e2e
