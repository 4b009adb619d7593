#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class World;

/// Command-line options of the runner.
struct AppOptions {
  bool headless = false;
  int frames = -1;         ///< stop after this many frames (-1: no limit)
  std::string screenshot;  ///< PNG written at exit
  int screenWidth = 0;     ///< pixel size of the screen; 0: chosen from the desktop
  int screenHeight = 0;
  std::string dataDir;  ///< save database and settings; "" = the default
  std::string logFile;  ///< debug log; "" = off (on in debug builds, to stderr)
  std::string script;   ///< input script
  std::vector<std::pair<std::string, std::string>> settings;  ///< --set KEY=VALUE
  std::uint64_t seed = 0;                                     ///< 0: from the clock
  bool help = false;
};

/// What the game hands the runner.
struct AppConfig {
  std::string title;
  std::string firstScene;
  /// Runs before the first scene loads: registers scenes and templates, creates the start objects.
  std::function<void(World&)> boot;
  /// Whether the debug log is on without --log (debug builds).
  bool logByDefault = false;
};

/// The runner: parses options, opens the window (or an offscreen target), runs the frame loop,
/// replays an input script, writes screenshots, and turns window events into touches, pause and
/// quit notifications.
class Application {
 public:
  /// Parses argv; nullopt with error set when an option is malformed or unknown.
  static std::optional<AppOptions> parseOptions(const std::vector<std::string>& args, std::string& error);
  static std::string usage(const std::string& program);
  /// Runs the game; returns the process exit code (2 for bad options).
  static int run(int argc, char** argv, const AppConfig& config);
  /// Runs with parsed options.
  static int run(const AppOptions& options, const AppConfig& config);
};

}  // namespace engine
