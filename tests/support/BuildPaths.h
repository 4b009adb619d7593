#pragma once

#include <string>

/// Where this build's checkout and outputs are. Only BuildPaths.cpp is compiled with the paths, so
/// every other test compiles the same in any checkout.
namespace build_paths {

const std::string& sourceDir();
const std::string& gameBinary();
const std::string& toolsDir();

}  // namespace build_paths
