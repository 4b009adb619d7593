#pragma once

#include <string>
#include <vector>

namespace engine {

/// Notes every sprite name the code asks an atlas for, and lists those that no vector source
/// provides (absent, or a bitmap made by code). Process-wide; the tests run the screens and read it.
class SpriteCheck {
 public:
  static void noteRequest(const std::string& atlas, const std::string& sprite, bool hasSource);
  /// "atlas/sprite" of every request no source answered, sorted, each once.
  static std::vector<std::string> withoutSource();
  /// Every "atlas/sprite" asked for so far, sorted, each once.
  static std::vector<std::string> requested();
  static void reset();
};

}  // namespace engine
