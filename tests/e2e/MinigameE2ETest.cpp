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

// A square the train can reach from the start of a new game from which a throw of 4 offers a
// minigame square, and that square's index among the marks.
Start beforeAMinigameSquare() {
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
      if (pro->mapDatas[marks[m].placeY][marks[m].placeX].itemNo() == 318) return {p, static_cast<int32_t>(m)};
    for (int32_t n = 1; n <= 6; ++n)
      for (const MasMarkPlace& e : ends(p, n))
        if (seen.insert({e.placeX, e.placeY, static_cast<int>(e.houkou)}).second)
          frontier.push_back({e.placeX, e.placeY, e.houkou});
  }
  return {};
}

}  // namespace

// From the board onto a minigame square, into the minigame; five lures dragged from the footer
// onto the crowd; the result; its OK back to the board; the best score in the save.
TEST(MinigameE2E, FromTheBoardThroughAGameOfFiveLuresBackToTheBoardWithTheBestScoreSaved) {
  const Start start = beforeAMinigameSquare();
  ASSERT_GE(start.mark, 0) << "a minigame square lies four squares past a reachable one";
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
  std::ostringstream lures;
  for (int x : {260, 300, 340, 380, 320})
    lures << "down 320 1055\nwait 0.1\nmove " << x << " 800\nwait 0.1\nmove " << x << " 640\nwait 0.1\nup " << x
          << " 640\nwait 0.3\n";
  writeFile(dir + "/play.txt",
            "wait 3\ntap 320 560\nwait 5\n"
            "tap okButton\nwait 1\n"  // the next-destination popup
            "tap OK\nwait 1\n"  // the idle income
            "tap diceButton\nwait 1.5\ntap hasshaButton\nwait 8\n"
            "tap masMarkImagePrefab " + std::to_string(start.mark) + "\nwait 14\n"
            "tap yesButton\nwait 4\n"
            "screenshot " + dir + "/field.png\n" + lures.str() +
            "wait 45\nscreenshot " + dir + "/result.png\n"
            "tap okButton\nwait 4\nscreenshot " + dir + "/board.png\nquit\n");
  std::string out;
  const int code = runGame({"--headless", "--seed", "7", "--data-dir", dir + "/data", "--log", dir + "/log.txt",
                            "--script", dir + "/play.txt"},
                           &out);
  const std::string log = readFile(dir + "/log.txt");
  ASSERT_EQ(code, 0) << dir << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
  EXPECT_GT(readFile(dir + "/result.png").size(), 1000u);
  EXPECT_NE(log.find("PenguinGetScene._remove()"), std::string::npos) << "the minigame was entered and left";
  EXPECT_NE(log.find("ミニゲーム_笛の音"), std::string::npos) << "the game ended";
  const auto rows = saveRows(dir + "/data");
  ASSERT_TRUE(rows.count("penguinGetBestScore"));
  EXPECT_GT(std::stoi(rows.at("penguinGetBestScore").first), 0) << dir;
  if (!std::getenv("KEEP_E2E")) std::filesystem::remove_all(dir);
  else std::printf("%s\n", dir.c_str());
}
