#pragma once

#include <map>
#include <string>

#include "engine/core/World.h"

namespace engine {

/// The small settings store apart from the save database: integers and strings by key, read from
/// "prefs.txt" in the platform's data directory on first use and written back only by save().
class Prefs : public WorldModule {
 public:
  explicit Prefs(World& world);

  bool hasKey(const std::string& key);
  int getInt(const std::string& key, int fallback = 0);
  std::string getString(const std::string& key, const std::string& fallback = "");
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, std::string value);
  void deleteKey(const std::string& key);
  /// Writes the store (to a new file moved over the old one); false when it cannot be written.
  bool save();

 private:
  struct Value {
    bool isInt = false;
    int number = 0;
    std::string text;
  };
  void load();
  std::string path() const;

  World& world_;
  bool loaded_ = false;
  std::map<std::string, Value> values_;
};

}  // namespace engine
