#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One command of an input script. Positions are stage units, origin top left, y down.
struct ScriptCommand {
  enum class Kind {
    Wait,
    Tap,
    TapName,
    Down,
    Move,
    Up,
    Pause,
    Resume,
    Clock,
    Screenshot,
    Quit,
    Wheel,
    Touch2,
    Pinch,
    Video
  };
  Kind kind = Kind::Wait;
  int line = 0;
  double seconds = 0;  ///< Wait, Clock, Pinch duration; Wheel steps
  float x = 0, y = 0;
  float from = 0, to = 0;  ///< Pinch finger distances
  std::string name;        ///< TapName object name, Screenshot path, Touch2 phase, Video word
  int index = 0;           ///< TapName index
};

/// A replayable input script: one command a line, "#" starts a comment. parse() refuses a
/// malformed script before anything runs, naming the line.
class Script {
 public:
  /// Parses the text; on failure returns nullopt and sets error to "line N: reason".
  static std::optional<Script> parse(const std::string& text, std::string& error);
  /// Reads and parses a file (a directory is refused).
  static std::optional<Script> load(const std::string& path, std::string& error);
  /// Whether the wall clock, starting at these ticks, stays within its range through the clock
  /// commands; else error names the line. (Frames advance it too; the clock stops at its ends.)
  bool checkClock(std::int64_t startTicks, std::string& error) const;

  const std::vector<ScriptCommand>& commands() const { return commands_; }

 private:
  std::vector<ScriptCommand> commands_;
};

}  // namespace engine
