#pragma once

#include <string>
#include <vector>

/// Runs the game binary with arguments (no shell); returns its exit code and its output.
int runGame(const std::vector<std::string>& args, std::string* output = nullptr);
/// A fresh temporary directory (removed by the caller).
std::string makeTempDir();
/// Writes a text file.
void writeFile(const std::string& path, const std::string& text);
std::string readFile(const std::string& path);
