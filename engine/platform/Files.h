#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// File system look-ups of the platform layer, none of which throws.
class Files {
 public:
  /// The names (not paths) of the regular files directly in a folder, sorted; links, folders and
  /// other kinds are left out. Empty when the folder does not exist or cannot be read.
  static std::vector<std::string> regularFiles(const std::string& folder);
  /// True when the path names a regular file (a link is not followed).
  static bool isRegularFile(const std::string& path);

  /// The bytes of a whole file, or the reason it was not read.
  struct ReadResult {
    std::vector<std::uint8_t> bytes;
    std::string error;  ///< "" when read
    bool ok() const { return error.empty(); }
  };
  /// Reads a regular file (a link is not followed) of at most maxBytes; a larger one, or one that
  /// grows past the bound while being read, is refused without reading it whole.
  static ReadResult readBounded(const std::string& path, std::size_t maxBytes);
};

}  // namespace engine
