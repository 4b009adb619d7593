#include <filesystem>

#include <gtest/gtest.h>

#include "board/machines/MasMarkSearch.h"
#include "data/Pro.h"
#include "engine/assets/AssetManager.h"
#include "support/EndToEnd.h"
#include "support/RunBinary.h"
#include "support/SaveRows.h"

// A new game's first throw (always a 4, in the opening tutorial) from the start square: the map
// offers the squares, the player picks the first, the train rides there; the save holds the new square, its heading and
// every rail of the route opened.
TEST(RouteE2E, ThrowPickRideAndTheSave) {
  const std::string dir = makeTempDir();
  writeFile(dir + "/play.txt",
            // The opening's throw, pick and ride.
            std::string(e2e::kOpeningScript) +
            "screenshot " +
                dir + "/arrived.png\nquit\n");
  std::string out;
  const int code = runGame({"--headless", "--seed", "7", "--data-dir", dir + "/data", "--log",
                            dir + "/log.txt", "--script", dir + "/play.txt"},
                           &out);
  ASSERT_EQ(code, 0) << out << readFile(dir + "/log.txt");

  // Where the first mark of that throw lies, by the same search on the packaged board.
  engine::World world;
  world.module<engine::AssetManager>();
  Pro* pro = Pro::Instance();
  std::vector<std::vector<int32_t>> kx, ky, rx, ry;
  MasMarkSearch search(pro->mapDatas);
  const std::vector<int32_t> none(static_cast<std::size_t>(pro->railCount), 0);
  const auto marks = search.search({7, 95, TrainHoukou::Bottom}, 4, none, {kx, ky, rx, ry});
  ASSERT_FALSE(marks.empty());
  const MasMarkPlace& first = marks[0];
  ASSERT_FALSE(first.placeX == 7 && first.placeY == 95);

  const auto rows = saveRows(dir + "/data");
  ASSERT_FALSE(rows.empty()) << readFile(dir + "/log.txt");
  EXPECT_EQ(rows.at("trainPlaceX").first, std::to_string(first.placeX)) << readFile(dir + "/log.txt");
  EXPECT_EQ(rows.at("trainPlaceY").first, std::to_string(first.placeY));
  EXPECT_EQ(rows.at("trainHoukou").first, std::to_string(static_cast<int>(first.houkou)));
  const std::vector<int32_t> opened = e2e::numbers(rows.at("railKaihouFlg").first);
  for (std::size_t i = 0; i < kx[first.rootNo].size(); ++i) {
    const MapData& c = pro->mapDatas[ky[first.rootNo][i]][kx[first.rootNo][i]];
    ASSERT_TRUE(c.placeX());
    const int32_t piece = pro->mapDatas[(*c.placeY())[0]][(*c.placeX())[0]].railIndex();
    EXPECT_EQ(opened.at(static_cast<std::size_t>(piece)), 1) << "piece " << piece;
  }
  std::filesystem::remove_all(dir);
}
