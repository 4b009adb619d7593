#include <filesystem>

#include <gtest/gtest.h>

#include "support/RunBinary.h"

TEST(DiceE2E, ANewPlayerFiresTheFirstDieFromTheBoardAndItsFaceIsRead) {
  const std::string dir = makeTempDir();
  writeFile(dir + "/play.txt",
            "wait 3\n"
            "tap 320 560\n"
            "wait 1\n"
            "tap normalButton\n"
            "wait 0.5\n"
            "tap okButton\n"
            "wait 4\n"
            "tap diceButton\n"
            "wait 1.5\n"
            "tap hasshaButton\n"
            "wait 4.5\n"
            "screenshot " +
                dir +
                "/rest.png\n"
                "wait 3\n");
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
  const auto read = at("サイコロの目：4 合計：4");
  ASSERT_NE(fired, std::string::npos) << "the cannon fired";
  ASSERT_NE(read, std::string::npos) << "a new game's first die shows 4";
  EXPECT_LT(fired, read);
  EXPECT_TRUE(std::filesystem::exists(dir + "/rest.png"));
  std::filesystem::remove_all(dir);
}
