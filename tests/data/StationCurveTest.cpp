#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data/Pro.h"
#include "engine/assets/AssetManager.h"
#include "support/BuildPaths.h"
#include "support/RunBinary.h"
#include "support/RunTool.h"

namespace {

// The packaged table is what the station tool writes from its names and curve.
TEST(StationCurve, TableIsTheToolsOutput) {
  const std::string dir = makeTempDir();
  std::string output;
  ASSERT_EQ(
      runTool("stationgen/stationgen",
              {build_paths::sourceDir() + "/tools/stationgen/stations.tsv", dir + "/stationData.txt"},
              &output),
      0)
      << output;
  EXPECT_EQ(readFile(dir + "/stationData.txt"),
            readFile(build_paths::sourceDir() + "/content/TEXT/stationData.txt"));
  std::filesystem::remove_all(dir);
}

// Every level-up of every station pays for itself from that station's own income within a day
// (and is never a trivial few seconds), from level 1 to 998; each station earns and costs more
// than the one before; incomes stay far below the money limit even with every multiplier.
TEST(StationCurve, LevelUpsStayWorthBuying) {
  engine::World world;
  world.module<engine::AssetManager>();
  Pro* pro = Pro::Instance();
  double shortest = 1e300, longest = 0;
  for (int n = 1; n <= Pro::STATION_DATA_LENGTH; ++n) {
    const StationData& st = *pro->stationDatas[n];
    for (int level = 1; level <= 998; ++level) {
      const double gain = st.getSpec(level + 1, 1) - st.getSpec(level, 1);
      ASSERT_GT(gain, 0) << "station " << n << " level " << level;
      const double payback = st.getLvupPrice(level, 0) / gain;
      shortest = std::min(shortest, payback);
      longest = std::max(longest, payback);
      ASSERT_GE(payback, 10) << "station " << n << " level " << level;
      ASSERT_LE(payback, 24 * 3600) << "station " << n << " level " << level;
    }
    EXPECT_GT(st.getLvupPrice(0, 0), 0);
    if (n > 1) {
      const StationData& before = *pro->stationDatas[n - 1];
      EXPECT_GT(st.getLvupPrice(0, 0), before.getLvupPrice(0, 0)) << n;
      EXPECT_GT(st.getSpec(1, 1), before.getSpec(1, 1)) << n;
    }
  }
  // Early levels take seconds, the last ones hours: a steady climb for weeks.
  EXPECT_LT(shortest, 60);
  EXPECT_GT(longest, 3 * 3600);
  // Top station, top level, rank 5, every animal and train part at their best.
  const double multiplier = std::pow(1.6, 20) * std::pow(1.5, 60);
  EXPECT_LT(pro->stationDatas[20]->getSpec(999, 5) * multiplier * 20, 9.99999e155 / 1e30);
}

}  // namespace
