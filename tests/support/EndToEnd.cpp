/*
 * Plays scripts against the game binary and prepares or reads the save around such a run.
 * squareBefore finds a train position, saveTrainAt stores it through a StateHarness, and
 * rideOntoMark gives the script that runScript can then play. runScript keeps the save in the data
 * folder under its directory, so saveTrainAt and SaveFile must be given that inner folder to work
 * on the same game.
 */
#include "support/EndToEnd.h"

#include <set>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

#include "app/MyUtil.h"
#include "board/machines/MasMarkSearch.h"
#include "data/MySqlLiteManager.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/platform/Platform.h"
#include "support/RunBinary.h"
#include "support/StateHarness.h"

namespace e2e {

bool runScript(const std::string& dir, const std::string& script, const std::string& log,
               const std::vector<std::string>& args) {
  writeFile(dir + "/script.txt", script);
  std::vector<std::string> all = args;
  for (const std::string& a :
       {std::string("--headless"), std::string("--data-dir"), dir + "/data", std::string("--log"),
        dir + "/" + log, std::string("--script"), dir + "/script.txt"})
    all.push_back(a);
  std::string out;
  const int code = runGame(all, &out);
  const std::string text = readFile(dir + "/" + log);
  // Shows at most the last 3000 characters of the log: with 5000 characters the text starts at
  // 2000. EXPECT_EQ does not leave the function, so the caller still gets false.
  EXPECT_EQ(code, 0) << out << text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
  return code == 0;
}

SaveFile::SaveFile(const std::string& dataDir) {
  // The directory is set before the store is requested, so that the store is looked up under the
  // right one.
  world.module<engine::Platform>().setDataDir(dataDir);
  store = MySqlLiteManager::getLocal("SQLManager", "game_dorvalin", false);
}

std::vector<int32_t> SaveFile::list(const char* key) const {
  return MyUtil::StringToList(get<std::string>(key));
}

void SaveFile::setList(const char* key, const std::vector<int32_t>& v) {
  store->data.insert_or_assign(key, MyUtil::ListToString(v));
}

// "3,5,8" gives {3, 5, 8} and empty text gives an empty list. An empty cell between two commas
// makes std::stoi throw.
std::vector<int32_t> numbers(const std::string& csv) {
  std::vector<int32_t> out;
  std::stringstream in(csv);
  for (std::string cell; std::getline(in, cell, ',');)
    out.push_back(std::stoi(cell));
  return out;
}

// Both edges are included, so half = 2 averages 5 x 5 = 25 pixels; half must not be negative, or n
// stays 0.
engine::Color meanAt(const engine::Bitmap& b, int cx, int cy, int half) {
  float r = 0, g = 0, bl = 0;
  int n = 0;
  for (int y = cy - half; y <= cy + half; ++y)
    for (int x = cx - half; x <= cx + half; ++x, ++n) {
      const engine::Color c = b.at(x, y);
      r += c.r, g += c.g, bl += c.b;
    }
  return {r / static_cast<float>(n), g / static_cast<float>(n), bl / static_cast<float>(n), 1};
}

double newGameSpec() {
  engine::World world;
  world.module<engine::AssetManager>();
  return Pro::Instance()->stationDatas[1]->getSpec(1, 1);
}

// Searches breadth first from the start square. Each position is tested with the wanted throws
// before its own followers are queued, so positions fewer throws away are tested first.
SquareBefore squareBefore(int32_t itemNo, std::initializer_list<int32_t> throws) {
  engine::World world;
  world.module<engine::AssetManager>();
  Pro* pro = Pro::Instance();
  MasMarkSearch search(pro->mapDatas);
  const std::vector<int32_t> none(static_cast<std::size_t>(pro->railCount), 0);
  const auto ends = [&](RailPos from, int32_t n) {
    std::vector<std::vector<int32_t>> kx, ky, rx, ry;
    return search.search(from, n, none, {kx, ky, rx, ry});
  };
  std::vector<RailPos> frontier{{7, 95, TrainHoukou::Bottom}};
  // The heading is part of the key: the same cell entered in another direction is a separate
  // position.
  std::set<std::tuple<int32_t, int32_t, int>> seen;
  for (std::size_t i = 0; i < frontier.size() && i < 5000; ++i) {
    // A copy, because push_back below may move the vector's storage while p is still in use.
    const RailPos p = frontier[i];
    for (int32_t n : throws) {
      const auto marks = ends(p, n);
      for (std::size_t m = 0; m < marks.size(); ++m)
        if (pro->mapDatas[marks[m].placeY][marks[m].placeX].itemNo() == itemNo)
          return {p, static_cast<int32_t>(m), n, marks[m].placeX, marks[m].placeY};
    }
    // Exploring uses all throws from 1 to 6, whatever the caller asked for in throws.
    for (int32_t n = 1; n <= 6; ++n)
      for (const MasMarkPlace& e : ends(p, n))
        if (seen.insert({e.placeX, e.placeY, static_cast<int>(e.houkou)}).second)
          frontier.push_back({e.placeX, e.placeY, e.houkou});
  }
  return {};
}

long long saveClock() {
  return engine::WallClock::realLocalTicks();
}

void saveTrainAt(const std::string& dataDir, const RailPos& pos) {
  StateHarness state(dataDir, saveClock());
  // boot comes first, since loading fills the state that the next lines overwrite.
  StatusManager& st = state.boot();
  st.trainPlaceX = pos.x;
  st.trainPlaceY = pos.y;
  st.trainHoukou = pos.houkou;
  st.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
  st.dataSave();
  state.frames(2);
}

std::string rideOntoMark(int32_t mark) {
  // Starts at the title itself, so it replaces kIntoTheBoard and does not follow it.
  return "wait 3\ntap 320 560\nwait 5\n"
         "tap okButton\nwait 1\n"  // the next-destination popup
         "tap diceButton\nwait 1.5\ntap hasshaButton\nwait 8\n"
         "tap masMarkImagePrefab " +
         std::to_string(mark) + "\nwait 14\n";
}

}  // namespace e2e
