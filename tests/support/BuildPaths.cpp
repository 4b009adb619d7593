/*
 * Turns three path macros set at compile time into strings, each built on first use and then
 * shared by reference.
 */
#include "support/BuildPaths.h"

namespace build_paths {

const std::string& sourceDir() {
  static const std::string dir = DORVALIN_SOURCE_DIR;
  return dir;
}

const std::string& gameBinary() {
  static const std::string path = DORVALIN_BINARY;
  return path;
}

const std::string& toolsDir() {
  static const std::string dir = DORVALIN_TOOLS_DIR;
  return dir;
}

}  // namespace build_paths
