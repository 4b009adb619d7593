#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Script.h"

using namespace engine;

TEST(Script, ParsesEveryCommandAndRefusesMalformedLinesByNumber) {
  std::string error;
  auto ok = Script::parse(
      "# comment\nwait 1.5\ntap 320 560\ntap diceButton 2\ndown 1 2\nmove 3 4\nup 5 6\npause\nclock +900\n"
      "resume\nscreenshot a.png\nwheel -2\ntouch2 down 10 10\npinch 320 560 100 300 0.5\nquit\n",
      error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->commands().size(), 14u);
  EXPECT_EQ(ok->commands()[2].kind, ScriptCommand::Kind::TapName);
  EXPECT_EQ(ok->commands()[2].index, 2);
  EXPECT_EQ(ok->commands()[7].seconds, 900);

  const char* bad[] = {"wait\n",    "tap 1 2\nwait x\n", "clock 900\n",
                       "fly 1 2\n", "pause now\n",       "tap a -1\n"};
  const char* lines[] = {"line 1", "line 2", "line 1", "line 1", "line 1", "line 1"};
  for (std::size_t i = 0; i < std::size(bad); ++i) {
    error.clear();
    EXPECT_FALSE(Script::parse(bad[i], error)) << bad[i];
    EXPECT_EQ(error.rfind(lines[i], 0), 0u) << error;
  }
}

TEST(Application, RefusesUnknownAndMalformedOptions) {
  std::string error;
  EXPECT_TRUE(Application::parseOptions({"--headless", "--frames", "10", "--screen", "1080x2340"}, error));
  for (auto args : std::vector<std::vector<std::string>>{
           {"--frames"}, {"--frames", "0"}, {"--screen", "10"}, {"--bogus"}, {"--set", "novalue"}}) {
    EXPECT_FALSE(Application::parseOptions(args, error)) << args[0];
  }
}
