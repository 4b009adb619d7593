#pragma once

#include <string>
#include <vector>

/// Runs a program with arguments (no shell); returns its exit code (-1 when it cannot start,
/// 128 + the signal when one ended it) and, in output, what it printed on stdout and stderr.
int runProgram(const std::string& path, const std::vector<std::string>& args, std::string* output = nullptr);
/// Runs the game binary with arguments (no shell); returns its exit code and its output. The
/// outside hosts point at a closed loopback port unless the arguments set them.
int runGame(const std::vector<std::string>& args, std::string* output = nullptr);
/// Starts the game binary without waiting (offline as runGame), its stdout and stderr into a file;
/// returns its process id, or -1 when it cannot start.
int startGame(const std::vector<std::string>& args, const std::string& outputPath);
/// Waits for a started game to end; returns its exit code as runProgram does.
int waitForGame(int pid);
/// A fresh temporary directory (removed by the caller).
std::string makeTempDir();
/// Writes a text file.
void writeFile(const std::string& path, const std::string& text);
std::string readFile(const std::string& path);
