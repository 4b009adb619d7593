#pragma once

/// The silenced log front end: every call writes nothing.
class Log {
 public:
  template <class... Args>
  static void Trace(const Args&...) {}
  template <class... Args>
  static void TraceKyousei(const Args&...) {}
  template <class... Args>
  static void TraceDebug(const Args&...) {}
};
