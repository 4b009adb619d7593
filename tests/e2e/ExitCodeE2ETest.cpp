/*
 * Checks the exit codes of runs the game refuses. Bad options and scripts go through runGame, with
 * the message looked for in the output and the log; bad master data is tried by calling
 * Application::run in this process, with a boot callback that puts a temporary content folder
 * ahead of the packaged ones.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "app/Boot.h"
#include "data/Pro.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/World.h"
#include "support/RunBinary.h"
#include "support/TempContent.h"

// Each refused run: its exit code and what its output names.
TEST(ExitCodeE2E, RefusedRunsExitWithTheirCodes) {
  const std::string dir = makeTempDir();
  const struct {
    const char* script;  // nullptr: no script file
    std::vector<std::string> args;
    int code;
    const char* says;
  } cases[] = {
      {"wait 1\nclock +9e11\n", {}, 2, "line 2: clock"},
      {"clock +2e11\nclock +2e11\n", {}, 2, "line 2: clock"},
      {"clock -1e11\n", {}, 2, "line 1: clock"},
      {"wait 1e20\n", {}, 2, "line 1: wait"},
      {"wait 35791394.2\n", {}, 2, "line 1: wait"},
      {nullptr, {"--data-dir", ""}, 2, "--data-dir needs a directory"},
      {nullptr, {"--script", dir}, 2, "is a directory"},
      {"tap noSuchButton\n", {}, 3, "no active object 'noSuchButton'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    std::vector<std::string> args = {"--headless", "--screen", "180x315", "--data-dir", dir + "/data"};
    if (c.script) {
      writeFile(dir + "/script.txt", c.script);
      args.insert(args.end(), {"--script", dir + "/script.txt", "--log", dir + "/log.txt"});
    }
    // The case's own arguments come last, so the empty --data-dir follows the usable one given to
    // every run.
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string out;
    EXPECT_EQ(runGame(args, &out), c.code) << out;
    EXPECT_NE((out + readFile(dir + "/log.txt")).find(c.says), std::string::npos) << out;
    // Without this, a later case could match text left by an earlier one. Removing a file that
    // does not exist is no error, which covers the cases that write no log.
    std::filesystem::remove(dir + "/log.txt");
  }
  std::filesystem::remove_all(dir);
}

// Master data the game refuses: the run logs the fault and ends with its own code.
TEST(ExitCodeE2E, RefusedMasterDataEndsTheRunWithItsCode) {
  TempContent content;
  content.write("animalData", "");
  const std::string dir = makeTempDir();
  engine::AppOptions options;
  options.headless = true;
  options.screenWidth = 180;
  options.screenHeight = 315;
  options.frames = 120;
  options.dataDir = dir;
  engine::AppConfig config;
  config.firstScene = "PreTitleScene";
  config.boot = [&content](engine::World& world) {
    std::vector<std::string> roots = engine::AssetManager::packagedRoots();
    // The temporary root goes first so that its empty animalData comes before the packaged table,
    // and the roots are set before the game's own start-up runs.
    roots.insert(roots.begin(), content.root());
    world.module<engine::AssetManager>().setRoots(roots);
    RuntimeInitializeApplication(world);
  };
  EXPECT_EQ(engine::Application::run(options, config), Pro::kRefusedTablesExitCode);
  std::filesystem::remove_all(dir);
}
