#pragma once

#include <string>

/// Static utilities of the game: launchers of outside pages.
class MyUtil {
 public:
  /// Opens the messaging app's friend page on the promotion host (MainEngine::domain).
  static bool lineFriend();
  /// Opens scheme://host + path in the browser, but only when the host is a plain host name or
  /// address with an optional port; anything else is logged and nothing opens.
  static bool openHostPage(const std::string& scheme, const std::string& host, const std::string& path);
  /// Letters, digits, dots and hyphens (not at either end), then optionally ":" and a port.
  static bool isCleanHost(const std::string& host);
};
