/*
 * Keeps the log's switches, output file and captured entries in one process-wide state built on
 * first use. Entries from the header's templates meet in write(), which under the mutex copies
 * them to memory, to the file, or both. File output needs both setEnabled(true) and a successful
 * openFile(); without them only errors still get out, on stderr.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  bool enabled = false;
  bool capture = false;
  FILE* file = nullptr;
  std::vector<std::string> captured;
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

void Log::setEnabled(bool on) {
  state().enabled = on;
}
bool Log::enabled() {
  return state().enabled;
}

bool Log::openFile(const std::string& path) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // stderr is only borrowed here, so it must not be closed along with a replaced log file.
  if (s.file && s.file != stderr) std::fclose(s.file);
  s.file = path.empty() ? stderr : std::fopen(path.c_str(), "a");
  return s.file != nullptr;
}

void Log::closeFile() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file && s.file != stderr) std::fclose(s.file);
  s.file = nullptr;
}

void Log::setCapture(bool on) {
  state().capture = on;
}

const std::vector<std::string>& Log::captured() {
  return state().captured;
}

void Log::clearCaptured() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.captured.clear();
}

bool Log::capturedContains(const std::string& text) {
  const auto& c = state().captured;
  return std::any_of(c.begin(), c.end(),
                     [&](const std::string& e) { return e.find(text) != std::string::npos; });
}

bool Log::active() {
  const auto& s = state();
  return s.enabled || s.capture;
}

void Log::write(LogLevel level, const std::string& text) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
  if (s.capture) s.captured.push_back(prefix + text);
  if (s.enabled && s.file) {
    std::fprintf(s.file, "%s%s\n", prefix, text.c_str());
    // Flushed per entry, so the last lines reach the file even when the process dies right after.
    std::fflush(s.file);
  } else if (level == LogLevel::Error) {
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
  }
}

}  // namespace engine

namespace engine {

// The limit counts input bytes before escaping, so the result can be longer than max. For "aé"
// (three bytes) and max 2, the cut would split the é, so n steps back to 1 and the result is
// "a...".
std::string Log::outside(const std::string& text, std::size_t max) {
  static const char* const kHex = "0123456789abcdef";
  std::string out;
  std::size_t n = std::min(text.size(), max);
  // Never cut inside a UTF-8 sequence.
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
    --n;
  out.reserve(n + 8);
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The backslash is escaped too, so a literal "\x0a" in the input can't pass for an escaped
    // newline.
    if (c < 0x20 || c == 0x7f || c == '\\') {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (n < text.size()) out += "...";
  return out;
}

}  // namespace engine
