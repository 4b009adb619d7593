#include "support/RunTool.h"

#include "support/RunBinary.h"

int runTool(const std::string& tool, const std::vector<std::string>& args, std::string* output) {
  return runProgram(std::string(DORVALIN_TOOLS_DIR) + "/" + tool, args, output);
}
