#pragma once

#include <string>
#include <vector>

/// Runs one of the content tools built under build/tools ("mapgen/mapgen"...) with arguments (no
/// shell); returns its exit code and, in output, what it printed on stdout and stderr.
int runTool(const std::string& tool, const std::vector<std::string>& args, std::string* output = nullptr);
