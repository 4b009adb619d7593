#pragma once

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

/// Severity of a log entry.
enum class LogLevel { Info, Warning, Error };

/// The debug log: one UTF-8 entry a line. Off unless enabled; tests may capture entries in memory.
class Log {
 public:
  /// Turns output on or off (the game turns it on only in debug builds or with --log).
  static void setEnabled(bool on);
  static bool enabled();
  /// Writes entries to this file (appending); an empty path writes to stderr.
  static bool openFile(const std::string& path);
  static void closeFile();
  /// Keeps every entry in memory as well (for tests); cleared by clearCaptured.
  static void setCapture(bool on);
  static const std::vector<std::string>& captured();
  static void clearCaptured();
  /// True when an entry containing the text was captured.
  static bool capturedContains(const std::string& text);

  static void write(LogLevel level, const std::string& text);

  /// Text from outside (an HTTP answer, a page's address) made fit for one log entry: bytes
  /// below 0x20, 0x7f and backslashes escaped as \xNN, cut after max bytes with "...".
  static std::string outside(const std::string& text, std::size_t max = 160);

  /// Joins the arguments with operator<< and writes them as one entry.
  template <class... Args>
  static void info(const Args&... args) {
    if (!active()) return;
    write(LogLevel::Info, join(args...));
  }
  template <class... Args>
  static void warning(const Args&... args) {
    if (!active()) return;
    write(LogLevel::Warning, join(args...));
  }
  /// Errors are always written to stderr, and to the log when it is on.
  template <class... Args>
  static void error(const Args&... args) {
    write(LogLevel::Error, join(args...));
  }

  template <class... Args>
  static std::string join(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
  }

 private:
  static bool active();
};

}  // namespace engine
