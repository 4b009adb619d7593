/*
 * Plays a new game's opening headless with a fixed seed, then reads the log to confirm that the
 * cannon fired and that the die was read afterwards.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "support/EndToEnd.h"
#include "support/RunBinary.h"

TEST(DiceE2E, ANewPlayerFiresTheFirstDieFromTheBoardAndItsFaceIsRead) {
  const std::string dir = makeTempDir();
  // The opening tutorial leads the first throw.
  writeFile(dir + "/play.txt", std::string(e2e::kOpeningScript) + "screenshot " + dir + "/rest.png\n");
  std::string out;
  const int code = runGame({"--headless", "--data-dir", dir + "/data", "--log", dir + "/log.txt", "--script",
                            dir + "/play.txt", "--seed", "7"},
                           &out);
  ASSERT_EQ(code, 0) << out;
  const std::string log = readFile(dir + "/log.txt");
  const auto at = [&](const char* s) { return log.find(s); };
  ASSERT_NE(at("GameScene._start()!!"), std::string::npos);
  ASSERT_NE(at("audio play ch"), std::string::npos);
  const auto fired = at("サイコロ発射音_ポンッ vol");
  // The line carries both the face and the throw's total, equal here because one die was fired.
  const auto read = at("サイコロの目：4 合計：4");
  // npos is the largest size_t, so without these two checks a missing read line would still pass
  // the order test below.
  ASSERT_NE(fired, std::string::npos) << "the cannon fired";
  ASSERT_NE(read, std::string::npos) << "a new game's first die shows 4";
  EXPECT_LT(fired, read);
  EXPECT_TRUE(std::filesystem::exists(dir + "/rest.png"));
  std::filesystem::remove_all(dir);
}
