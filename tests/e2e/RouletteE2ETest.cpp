#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

#include "board/machines/MasMarkSearch.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/World.h"
#include "support/RunBinary.h"
#include "support/SaveRows.h"
#include "support/StateHarness.h"

namespace {

struct Start {
  RailPos pos;
  int32_t mark = -1;
};

// A square the train can reach from the start of a new game from which a throw of 4 offers the
// roulette square, and that square's index among the marks.
Start beforeARouletteSquare() {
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
  std::set<std::tuple<int32_t, int32_t, int>> seen;
  for (std::size_t i = 0; i < frontier.size() && i < 5000; ++i) {
    const RailPos p = frontier[i];
    const auto marks = ends(p, 4);
    for (std::size_t m = 0; m < marks.size(); ++m)
      if (pro->mapDatas[marks[m].placeY][marks[m].placeX].itemNo() == 311) return {p, static_cast<int32_t>(m)};
    for (int32_t n = 1; n <= 6; ++n)
      for (const MasMarkPlace& e : ends(p, n))
        if (seen.insert({e.placeX, e.placeY, static_cast<int>(e.houkou)}).second)
          frontier.push_back({e.placeX, e.placeY, e.houkou});
  }
  return {};
}

// A flick of `degrees` counter-clockwise about the wheel's centre (the stage centre), one move a
// frame, released the frame after.
std::string flickScript(float degrees, int steps) {
  std::ostringstream s;
  const auto at = [](float d) {
    const float a = d * 3.14159265f / 180;
    return std::to_string(320 + 200 * std::cos(a)) + " " + std::to_string(560 - 200 * std::sin(a));
  };
  s << "down " << at(0) << "\nwait 0.016\n";
  for (int i = 1; i <= steps; ++i) s << "move " << at(degrees * i / steps) << "\nwait 0.016\n";
  s << "up " << at(degrees) << "\n";
  return s.str();
}

}  // namespace

// A save with no shot fired yet (the next shows 4) and the train four squares before an untaken
// roulette square: fire, pick it, the iris, a flick of the wheel, the prize scene, the prize saved.
TEST(RouletteE2E, FireRideFlickAndThePrizeInTheSave) {
  const Start start = beforeARouletteSquare();
  ASSERT_GE(start.mark, 0) << "a roulette square lies four squares past a reachable one";
  const std::string dir = makeTempDir();
  {
    StateHarness state(dir + "/data", engine::WallClock::ticksOf(2020, 1, 1, 9));
    StatusManager& st = state.boot();
    st.trainPlaceX = start.pos.x;
    st.trainPlaceY = start.pos.y;
    st.trainHoukou = start.pos.houkou;
    st.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
    st.dataSave();
    state.frames(2);
  }
  const auto before = saveRows(dir + "/data");
  writeFile(dir + "/play.txt",
            "wait 3\ntap 320 560\nwait 5\n"
            "tap okButton\nwait 1\n"  // the next-destination popup
            "tap OK\nwait 1\n"  // the idle income
            "tap diceButton\nwait 1.5\ntap hasshaButton\nwait 8\n"
            "tap masMarkImagePrefab " + std::to_string(start.mark) + "\nwait 14\n"
            "screenshot " + dir + "/wheel.png\n" +
            flickScript(20, 6) + "wait 4\nscreenshot " + dir + "/prize.png\nwait 8\n"
            "screenshot " + dir + "/kanryou.png\ntap okButton\nwait 2\nscreenshot " + dir + "/board.png\nquit\n");
  std::string out;
  const int code = runGame({"--headless", "--seed", "11", "--data-dir", dir + "/data", "--log", dir + "/log.txt",
                            "--script", dir + "/play.txt"},
                           &out);
  const std::string log = readFile(dir + "/log.txt");
  ASSERT_EQ(code, 0) << dir << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
  EXPECT_TRUE(std::filesystem::exists(dir + "/prize.png"));
  const auto rows = saveRows(dir + "/data");
  ASSERT_FALSE(rows.empty());
  // Whatever the wheel gave, one currency or one ticket count went up in the save.
  const auto item = [](const auto& r, int32_t no) {
    std::stringstream s(r.at("items").first);
    std::string v;
    for (int32_t i = 0; i <= no && std::getline(s, v, ',');) ++i;
    return std::stoll(v);
  };
  bool paid = std::stod(rows.at("money").first) > std::stod(before.at("money").first) ||
              std::stoi(rows.at("heart").first) > std::stoi(before.at("heart").first) ||
              std::stoi(rows.at("neji").first) > std::stoi(before.at("neji").first);
  for (int32_t no = 261; no <= 267; ++no) paid = paid || item(rows, no) == item(before, no) + 1;
  EXPECT_TRUE(paid || std::stoi(rows.at("kayaku").first) != std::stoi(before.at("kayaku").first)) << dir;
  if (!std::getenv("KEEP_E2E")) std::filesystem::remove_all(dir);
  else std::printf("%s\n", dir.c_str());
}
