#pragma once

#include <filesystem>
#include <string>

#include "support/BuildPaths.h"
#include "support/RunBinary.h"

/// A temporary content root holding copies of the packaged text tables, which a test may edit;
/// removed on destruction.
class TempContent {
 public:
  TempContent() : root_(makeTempDir()) {
    std::filesystem::create_directories(root_ + "/TEXT");
    for (const auto& entry :
         std::filesystem::directory_iterator(build_paths::sourceDir() + "/content/TEXT"))
      std::filesystem::copy_file(entry.path(), root_ + "/TEXT/" + entry.path().filename().string());
  }
  ~TempContent() { std::filesystem::remove_all(root_); }
  TempContent(const TempContent&) = delete;

  const std::string& root() const { return root_; }
  std::string table(const std::string& name) const { return root_ + "/TEXT/" + name + ".txt"; }
  std::string read(const std::string& name) const { return readFile(table(name)); }
  void write(const std::string& name, const std::string& text) const { writeFile(table(name), text); }

 private:
  std::string root_;
};
