#include <cmath>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "support/EndToEnd.h"
#include "support/RunBinary.h"
#include "support/SaveRows.h"

namespace {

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
  const e2e::SquareBefore start = e2e::squareBefore(311);
  ASSERT_GE(start.mark, 0) << "a roulette square lies four squares past a reachable one";
  const std::string dir = makeTempDir();
  e2e::saveTrainAt(dir + "/data", start.pos);
  const auto before = saveRows(dir + "/data");
  ASSERT_TRUE(e2e::runScript(dir,
                             e2e::rideOntoMark(start.mark) + "screenshot " + dir + "/wheel.png\n" +
                                 flickScript(20, 6) + "wait 4\nscreenshot " + dir + "/prize.png\nwait 8\n" +
                                 "screenshot " + dir + "/kanryou.png\ntap okButton\nwait 2\nscreenshot " +
                                 dir + "/board.png\nquit\n",
                             "log.txt", {"--seed", "11"}))
      << dir;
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
