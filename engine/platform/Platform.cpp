/*
 * Tells the game about its host and hands links and shares to the desktop. Settings live in memory
 * and steer other calls, such as the language choice and the advertising identifier. Link and
 * share requests are recorded, then xdg-open is started unless headless; its process id joins
 * openers_, which endFrame polls so that finished children do not stay zombies. Advertising
 * requests queue up until frameStart answers them.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"
#include "engine/net/Net.h"

extern char** environ;

namespace engine {

Platform::Platform(World&) : dataDir_(defaultDataDir()) {}

std::string Platform::defaultDataDir() {
  // A variable that is set but empty counts as unset and falls through to the next choice.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/dorvalin";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/dorvalin";
  return "./dorvalin-data";
}

bool Platform::ensureDataDir() const {
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  // create_directories also returns false when the directory already exists, so the answer comes
  // from testing the path itself.
  return std::filesystem::is_directory(dataDir_, ec);
}

std::string Platform::setting(const std::string& key, const std::string& fallback) const {
  // Entries are appended, never replaced, so searching from the back makes the latest one win:
  // "lang" set to "en" and then "ja" gives "ja".
  for (auto it = settings_.rbegin(); it != settings_.rend(); ++it)
    if (it->first == key) return it->second;
  return fallback;
}

void Platform::setSetting(const std::string& key, std::string value) {
  settings_.emplace_back(key, std::move(value));
}

bool Platform::openUrl(const std::string& url) {
  const char* refusal = nullptr;
  if (url.size() > kMaxUrlBytes)
    refusal = "longer than the limit";
  else if (!HttpAddress::parse(url).ok)
    refusal = "not an http(s) address with a plain host";
  else if (std::any_of(url.begin(), url.end(), [](char c) {
             // Without the cast, a byte such as 0xC3 would be negative where char is signed and
             // would count as below 0x20.
             const auto u = static_cast<unsigned char>(c);
             return u <= 0x20 || u == 0x7f || c == '"' || c == '\\';
           }))
    refusal = "a blank, quote, backslash or control character";
  if (refusal) {
    Log::warning("refused to open address (", refusal, ", ", url.size(), " bytes): ", Log::outside(url, 120));
    return false;
  }
  // Recorded before the launch, so an accepted address is listed even when xdg-open cannot start.
  opened_.push_back(url);
  if (headless_) return true;
  // No shell: the address is one argument of xdg-open.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns an error number, not -1, so anything but zero means no child to track.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    Log::warning("xdg-open is not available for ", url);
    return false;
  }
  openers_.push_back(pid);
  return true;
}

namespace {

// Writes bytes to a temporary file beside path and moves it over path.
bool writeReplacing(const std::filesystem::path& path, const std::string& bytes) {
  // The suffix is appended to the whole name ("a.png" becomes "a.png.part"), which keeps both
  // files in one folder and lets the rename replace the target in one step.
  std::filesystem::path temp = path;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

}  // namespace

bool Platform::share(const std::string& text, const std::string& url, const std::string& imagePath) {
  namespace fs = std::filesystem;
  std::ifstream in(imagePath, std::ios::binary);
  const std::string picture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Stream buffer iterators leave the stream's flags alone, so this catches a file that failed to
  // open; an empty one reaches the next check.
  if (!in.good() && !in.eof()) {
    Log::warning("share: the picture could not be read");
    return false;
  }
  if (picture.empty()) {
    Log::warning("share: no picture at ", imagePath);
    return false;
  }
  const fs::path dir = shareDir();
  std::error_code ec;
  fs::create_directories(dir, ec);
  const std::string body = url.empty() ? text + "\n" : text + "\n" + url + "\n";
  if (!writeReplacing(dir / "share.txt", body) ||
      !writeReplacing(dir / fs::path(imagePath).filename(), picture)) {
    Log::warning("share: the share folder could not be written: ", dir.string());
    return false;
  }
  shares_.push_back({text, url, imagePath});
  if (headless_) return true;
  // No shell: the folder is the one argument of xdg-open.
  const std::string folder = dir.string();
  const char* argv[] = {"xdg-open", folder.c_str(), nullptr};
  pid_t pid = 0;
  // Unlike in openUrl, a failed launch still returns true, because only showing the folder was
  // missed.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    Log::info("share: the files are in ", folder);
    return true;
  }
  openers_.push_back(pid);
  return true;
}

std::string Platform::language() const {
  std::string locale = setting("lang");
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first non-empty value wins: with no "lang" setting, an empty LC_ALL, no LC_MESSAGES and
    // LANG=ja_JP.UTF-8, the result is Japanese.
    if (!locale.empty()) break;
    if (const char* v = std::getenv(name)) locale = v;
  }
  return locale.rfind("ja", 0) == 0 ? "Japanese" : "English";
}

void Platform::requestAdvertisingId(AdvertisingIdHandler handler) {
  adIdWaiting_.push_back(std::move(handler));
}

void Platform::frameStart(World&) {
  if (adIdWaiting_.empty()) return;
  const std::string id = setting("ad_id", "00000000-0000-0000-0000-000000000000");
  // The requests stay queued, so a non-empty "ad_id" set later still answers them.
  if (id.empty()) return;
  // The queue is emptied before any handler runs: one that asks again appends to adIdWaiting_ for
  // a later frame and does not disturb this loop.
  auto waiting = std::move(adIdWaiting_);
  adIdWaiting_.clear();
  for (auto& handler : waiting)
    handler(id, false, "");
}

void Platform::endFrame(World&) {
  // With WNOHANG, waitpid gives 0 while the child runs; its id (finished) or -1 (nothing to wait
  // for) drops the entry.
  std::erase_if(openers_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
