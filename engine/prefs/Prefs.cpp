/*
 * Keeps integer and string settings in memory, backed by a tab-separated text file. Access goes
 * through load, which reads the file on first use only; after that, lookups and changes touch just
 * values_. Changes reach the disk when save writes the whole map to a second file and renames it
 * over the old one.
 */
#include "engine/prefs/Prefs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {

// One entry a line: "i" or "s", a tab, the key, a tab, the value; \\, \t, \n and \r escaped.
std::string escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A lone backslash at the very end has nothing to escape and is kept as it is.
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    const char c = s[++i];
    // Taking two characters at a time keeps an escaped backslash followed by t apart from an
    // escaped tab. An unknown escape yields its second character.
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

}  // namespace

Prefs::Prefs(World& world) : world_(world) {}

std::string Prefs::path() const {
  return world_.module<Platform>().dataDir() + "/prefs.txt";
}

void Prefs::load() {
  // The flag is set before reading, so a missing file is not tried again, and a data directory
  // changed after the first access is not read.
  if (loaded_) return;
  loaded_ = true;
  std::ifstream in(path(), std::ios::binary);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    const std::size_t a = line.find('\t');
    // For "i", tab, "level", tab, "12", a is 1 and b is 7: the key is the 5 characters from 2 and
    // the value starts at 8.
    const std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos || (line.compare(0, a, "i") != 0 && line.compare(0, a, "s") != 0)) {
      Log::warning("prefs.txt line ", lineNo, " is malformed and skipped");
      continue;
    }
    Value v;
    v.isInt = line[0] == 'i';
    v.text = unescape(line.substr(b + 1));
    if (v.isInt) {
      // stoi throws on text without a leading number and on values outside int, such as
      // 3000000000; catching it here costs one line, not the rest of the file.
      try {
        v.number = std::stoi(v.text);
      } catch (...) {
        Log::warning("prefs.txt line ", lineNo, " holds no integer and is skipped");
        continue;
      }
    }
    // When a key occurs twice, the later line wins.
    values_[unescape(line.substr(a + 1, b - a - 1))] = v;
  }
}

bool Prefs::hasKey(const std::string& key) {
  load();
  return values_.count(key) > 0;
}

int Prefs::getInt(const std::string& key, int fallback) {
  load();
  auto it = values_.find(key);
  // The kind must match too: a key stored as the string "5" gives the fallback here.
  return it != values_.end() && it->second.isInt ? it->second.number : fallback;
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) {
  load();
  auto it = values_.find(key);
  return it != values_.end() && !it->second.isInt ? it->second.text : fallback;
}

void Prefs::setInt(const std::string& key, int value) {
  load();
  // The text is filled in as well because save writes that, not the number.
  values_[key] = Value{true, value, std::to_string(value)};
}

void Prefs::setString(const std::string& key, std::string value) {
  load();
  values_[key] = Value{false, 0, std::move(value)};
}

void Prefs::deleteKey(const std::string& key) {
  load();
  values_.erase(key);
}

bool Prefs::save() {
  // Without this, saving before any other access would replace the stored file with an empty map.
  load();
  Platform& platform = world_.module<Platform>();
  if (!platform.ensureDataDir()) {
    Log::error("the settings store cannot be written: no data directory ", platform.dataDir());
    return false;
  }
  const std::string target = path();
  // The old file stays whole until the rename, so a failed write leaves the previous settings in
  // place.
  const std::string temp = target + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    for (const auto& [key, v] : values_)
      out << (v.isInt ? "i\t" : "s\t") << escape(key) << '\t' << escape(v.text) << '\n';
    if (!out.good()) {
      Log::error("the settings store cannot be written: ", temp);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) Log::error("the settings store cannot be replaced: ", ec.message());
  return !ec;
}

}  // namespace engine
