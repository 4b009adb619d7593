#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

/// Debug-log front end: one line of the arguments' texts joined by " , "; a list shows as its
/// elements joined by " , " inside "{ " and " }"; booleans as True and False.
class LogWrapper {
 public:
  template <class... Args>
  static void Trace(const Args&... args) {
    engine::Log::info(line(args...));
  }
  template <class... Args>
  static void Log(const Args&... args) {
    engine::Log::info(line(args...));
  }

  /// The line Trace and Log write.
  template <class... Args>
  static std::string line(const Args&... args) {
    std::vector<std::string> parts{piece(args)...};
    return join(parts);
  }

 private:
  static std::string join(const std::vector<std::string>& parts);
  static std::string piece(bool b) { return b ? "True" : "False"; }
  static std::string piece(const char* s) { return s ? s : ""; }
  static std::string piece(const std::string& s) { return s; }
  template <class T>
  static std::string piece(const std::vector<T>& list) {
    std::vector<std::string> parts;
    for (const auto& e : list)
      parts.push_back(piece(e));
    return "{ " + join(parts) + " }";
  }
  template <class T>
  static std::string piece(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
  }
};
