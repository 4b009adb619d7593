/*
 * Turns the text of an input script into a list of commands that a player can replay without
 * checking them again. load() reads the file and hands its text to parse(), which strips comments,
 * splits each line into words and lets parseLine() fill one ScriptCommand. The first refused line
 * ends the parse, so a caller gets a whole script or none. checkClock() is a separate pass over
 * the finished list, because it needs the start time of the clock.
 */
#include "engine/app/Script.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Time.h"

namespace engine {
namespace {

// The classic locale keeps "." as the decimal point whatever the user's locale. The eof test
// demands that the whole word was read, so "1.5x" is refused.
bool number(const std::string& s, double& out) {
  std::istringstream in(s);
  in.imbue(std::locale::classic());
  in >> out;
  return !in.fail() && in.eof() && std::isfinite(out);
}

// The longest wait or pinch: its frame count at 60 per second fits an int.
constexpr double kMaxSeconds = std::numeric_limits<int>::max() / 60.0 - 1;

// Goes through number(), so "3.0" and "1e3" count as whole numbers, while "2.5" and negatives are
// refused.
bool integer(const std::string& s, int& out) {
  double d = 0;
  if (!number(s, d) || d != std::floor(d) || d < 0 || d > 1e6) return false;
  out = static_cast<int>(d);
  return true;
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  std::string w;
  while (in >> w)
    out.push_back(w);
  return out;
}

// Parses one non-empty line; returns "" or the reason it is refused.
std::string parseLine(const std::vector<std::string>& w, ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  // The caller guarantees at least one word. On a refusal c may be half filled, and parse() then
  // drops it.
  const std::string& verb = w[0];
  // Counts arguments without the verb. It stands first in each condition so that the w[...] reads
  // after it stay in bounds.
  auto args = [&](std::size_t n) { return w.size() == n + 1; };
  auto num = [&](std::size_t at, float& out) {
    double d = 0;
    if (!number(w[at], d)) return false;
    out = static_cast<float>(d);
    return true;
  };
  if (verb == "wait") {
    if (!args(1) || !number(w[1], c.seconds) || c.seconds < 0) return "wait needs SECONDS >= 0";
    if (c.seconds > kMaxSeconds) return "wait: at most " + std::to_string(static_cast<int>(kMaxSeconds)) + " seconds";
    c.kind = K::Wait;
  } else if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
    double probe = 0;
    // A first argument that is not a number makes this a tap by name: "tap Door 2" means index 2
    // of Door, "tap 5 3" a point. "tap 5" fits neither form and is refused below.
    if (verb == "tap" && (w.size() == 2 || w.size() == 3) && !number(w[1], probe)) {
      c.kind = K::TapName;
      c.name = w[1];
      if (w.size() == 3 && !integer(w[2], c.index)) return "tap NAME [INDEX]: INDEX must be a whole number";
      return "";
    }
    if (!args(2) || !num(1, c.x) || !num(2, c.y)) return verb + " needs X Y";
    c.kind = verb == "tap" ? K::Tap : verb == "down" ? K::Down : verb == "move" ? K::Move : K::Up;
  } else if (verb == "pause" || verb == "resume" || verb == "quit") {
    if (!args(0)) return verb + " takes no arguments";
    c.kind = verb == "pause" ? K::Pause : verb == "resume" ? K::Resume : K::Quit;
  } else if (verb == "clock") {
    // The sign is mandatory, and the size test refuses a bare "+" or "-".
    if (!args(1) || w[1].size() < 2 || (w[1][0] != '+' && w[1][0] != '-') || !number(w[1], c.seconds))
      return "clock needs +SECONDS or -SECONDS";
    if (std::fabs(c.seconds) > WallClock::kMaxShiftSeconds) return "clock: the shift leaves the years 1 to 9999";
    c.kind = K::Clock;
  } else if (verb == "screenshot") {
    if (!args(1)) return "screenshot needs FILE.png";
    c.kind = K::Screenshot;
    c.name = w[1];
  } else if (verb == "wheel") {
    // The step count travels in the seconds field and may be negative or fractional.
    if (!args(1) || !number(w[1], c.seconds)) return "wheel needs STEPS";
    c.kind = K::Wheel;
  } else if (verb == "touch2") {
    if (!args(3) || (w[1] != "down" && w[1] != "move" && w[1] != "up") || !num(2, c.x) || !num(3, c.y))
      return "touch2 needs down|move|up X Y";
    c.kind = K::Touch2;
    c.name = w[1];
  } else if (verb == "pinch") {
    if (!args(5) || !num(1, c.x) || !num(2, c.y) || !num(3, c.from) || !num(4, c.to) ||
        !number(w[5], c.seconds) || c.seconds <= 0 || c.from < 0 || c.to < 0)
      return "pinch needs X Y FROM TO SECONDS";
    if (c.seconds > kMaxSeconds) return "pinch: at most " + std::to_string(static_cast<int>(kMaxSeconds)) + " seconds";
    c.kind = K::Pinch;
  } else if (verb == "video") {
    // ScriptPlayer::video() branches on these same words and treats one it does not name as a
    // failure, so a word added here needs a branch there.
    static const char* const kWords[] = {"available", "unavailable", "success", "stop", "fail", "loadfail"};
    if (!args(1) || std::find(std::begin(kWords), std::end(kWords), w[1]) == std::end(kWords))
      return "video needs available|unavailable|success|stop|fail|loadfail";
    c.kind = K::Video;
    c.name = w[1];
  } else {
    return "unknown command '" + verb + "'";
  }
  return "";
}

}  // namespace

std::optional<Script> Script::parse(const std::string& text, std::string& error) {
  Script script;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so reported numbers match a text editor.
    ++number;
    const std::size_t hash = line.find('#');
    if (hash != std::string::npos) line = line.substr(0, hash);
    const auto w = words(line);
    if (w.empty()) continue;
    ScriptCommand c;
    c.line = number;
    const std::string reason = parseLine(w, c);
    if (!reason.empty()) {
      error = "line " + std::to_string(number) + ": " + reason;
      return std::nullopt;
    }
    script.commands_.push_back(c);
  }
  return script;
}

std::optional<Script> Script::load(const std::string& path, std::string& error) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) {
    error = path + " is a directory";
    return std::nullopt;
  }
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  return parse(s.str(), error);
}

// Keeps a running total, since shifts that pass parseLine() one by one can still leave the range
// together. A script that strays outside and comes back is refused as well.
bool Script::checkClock(std::int64_t startTicks, std::string& error) const {
  double ticks = static_cast<double>(startTicks);
  for (const ScriptCommand& c : commands_) {
    if (c.kind != ScriptCommand::Kind::Clock) continue;
    ticks += c.seconds * WallClock::kTicksPerSecond;
    if (ticks < WallClock::kMinTicks || ticks > static_cast<double>(WallClock::kMaxTicks)) {
      error = "line " + std::to_string(c.line) + ": clock: the shift leaves the years 1 to 9999";
      return false;
    }
  }
  return true;
}

}  // namespace engine
