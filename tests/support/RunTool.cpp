/*
 * Joins the tools directory and the tool's relative path, then hands over to runProgram.
 */
#include "support/RunTool.h"

#include "support/BuildPaths.h"
#include "support/RunBinary.h"

int runTool(const std::string& tool, const std::vector<std::string>& args, std::string* output) {
  return runProgram(build_paths::toolsDir() + "/" + tool, args, output);
}
