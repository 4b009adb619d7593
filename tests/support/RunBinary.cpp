/*
 * Starts child processes without a shell, collects their output through a file and turns their end
 * into one number. runGame and startGame put the offline defaults before the caller's arguments;
 * runProgram adds nothing. A process from startGame must be passed to waitForGame to be reaped,
 * while runProgram does both steps itself.
 */
#include "support/RunBinary.h"

#include "support/BuildPaths.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

pid_t spawn(const std::string& path, const std::vector<std::string>& args, const std::string& outPath) {
  std::vector<std::string> all{path};
  all.insert(all.end(), args.begin(), args.end());
  // argv holds pointers into the strings of all, so all must stay unchanged until posix_spawn
  // returns.
  std::vector<char*> argv;
  for (auto& a : all)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the open of descriptor 1: stderr then shares that open file and its offset, and
  // neither stream overwrites the other.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  // Takes the path as it is, without a PATH search, and reports failure as a returned error
  // number.
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

}  // namespace

int runProgram(const std::string& path, const std::vector<std::string>& args, std::string* output) {
  const std::string dir = makeTempDir();
  const std::string outPath = dir + "/out.txt";
  const pid_t pid = spawn(path, args, outPath);
  const int code = pid > 0 ? waitForGame(pid) : -1;
  // Read only after the wait, when the child has ended, and before the directory is removed.
  if (output) *output = pid > 0 ? readFile(outPath) : "cannot start " + path;
  std::filesystem::remove_all(dir);
  return code;
}

namespace {

// Nothing leaves the machine: the outside hosts default to a closed loopback port, and the
// full-screen promotion leaves the title free; a later --set of the test's own wins.
std::vector<std::string> offline(const std::vector<std::string>& args) {
  std::vector<std::string> all{"--set", "domain=127.0.0.1:1", "--set", "attribution_domain=127.0.0.1:1",
                               "--set", "full_screen_promotion=off", "--set",
                               "video_key_url=https://127.0.0.1:1/api_v1/get_kestrim.php"};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

}  // namespace

int startGame(const std::vector<std::string>& args, const std::string& outputPath) {
  return spawn(build_paths::gameBinary(), offline(args), outputPath);
}

int waitForGame(int pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  // An exit with 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int runGame(const std::vector<std::string>& args, std::string* output) {
  return runProgram(build_paths::gameBinary(), offline(args), output);
}

std::string makeTempDir() {
  // mkdtemp writes the final name over the X's, so this must be a writable array and not a pointer
  // to a literal.
  char pattern[] = "/tmp/dorvalin-e2e-XXXXXX";
  return mkdtemp(pattern);
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
