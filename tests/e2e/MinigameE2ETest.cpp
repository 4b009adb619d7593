/*
 * Plays one minigame through the real game with a scripted finger and judges it from what the run
 * leaves: pictures, log lines and save rows. The save is prepared first with the train in reach of
 * the square, then a single script rides there, plays and returns, so each wait must outlast the
 * scene before it.
 */
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "support/EndToEnd.h"
#include "support/RunBinary.h"
#include "support/SaveRows.h"

// From the board onto a minigame square, into the minigame; five lures dragged from the footer
// onto the crowd; the result; its OK back to the board; the best score in the save.
TEST(MinigameE2E, FromTheBoardThroughAGameOfFiveLuresBackToTheBoardWithTheBestScoreSaved) {
  const e2e::SquareBefore start = e2e::squareBefore(318);
  // A negative mark means no such square was found, and the ride below would have nothing to pick.
  ASSERT_GE(start.mark, 0) << "a minigame square lies four squares past a reachable one";
  const std::string dir = makeTempDir();
  e2e::saveTrainAt(dir + "/data", start.pos);
  std::ostringstream lures;
  // Each drag starts at the same footer point and goes up in two moves, to y 800 and then 640,
  // with waits so that the game sees the steps in separate frames. For 260 it slants left; the
  // last, 320, goes straight up.
  for (int x : {260, 300, 340, 380, 320})
    lures << "down 320 1055\nwait 0.1\nmove " << x << " 800\nwait 0.1\nmove " << x << " 640\nwait 0.1\nup " << x
          << " 640\nwait 0.3\n";
  ASSERT_TRUE(e2e::runScript(dir,
                             e2e::rideOntoMark(start.mark) +
                                 "tap yesButton\nwait 4\n"
                                 "screenshot " +
                                 dir + "/field.png\n" + lures.str() + "wait 45\nscreenshot " + dir +
                                 "/result.png\n"
                                 "tap okButton\nwait 4\nscreenshot " +
                                 dir + "/board.png\nquit\n",
                             "log.txt", {"--seed", "7"}))
      << dir;
  const std::string log = readFile(dir + "/log.txt");
  EXPECT_GT(readFile(dir + "/result.png").size(), 1000u);
  EXPECT_NE(log.find("PenguinGetScene._remove()"), std::string::npos) << "the minigame was entered and left";
  EXPECT_NE(log.find("ミニゲーム_笛の音"), std::string::npos) << "the game ended";
  const auto rows = saveRows(dir + "/data");
  ASSERT_TRUE(rows.count("penguinGetBestScore"));
  EXPECT_GT(std::stoi(rows.at("penguinGetBestScore").first), 0) << dir;
  // With KEEP_E2E set the folder stays and its path is printed, so the pictures can be looked at.
  if (!std::getenv("KEEP_E2E")) std::filesystem::remove_all(dir);
  else std::printf("%s\n", dir.c_str());
}
