#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

/// What the game asks of the machine: where its files live, outside links, settings given on the
/// command line, and whether it runs headless.
class Platform : public WorldModule {
 public:
  explicit Platform(World& world);

  /// The directory for the save database and the settings store (created on demand).
  const std::string& dataDir() const { return dataDir_; }
  void setDataDir(std::string dir) { dataDir_ = std::move(dir); }
  /// Creates the data directory if needed; false when it cannot be made.
  bool ensureDataDir() const;

  bool headless() const { return headless_; }
  void setHeadless(bool on) { headless_ = on; }

  /// A setting given with --set KEY=VALUE (or the default).
  std::string setting(const std::string& key, const std::string& fallback = "") const;
  void setSetting(const std::string& key, std::string value);

  /// Longest address openUrl hands on, in bytes.
  static constexpr std::size_t kMaxUrlBytes = 2048;
  /// Opens an http(s) address with the desktop's URL opener, as its one argument and without a
  /// shell; any other scheme, a malformed host, an address over kMaxUrlBytes or a blank, quote,
  /// backslash or control character is refused and logged (cut short and escaped), and nothing
  /// opens. Headless runs only record the address. Returns whether it was handed to the opener.
  bool openUrl(const std::string& url);
  /// Addresses given to openUrl (for tests).
  const std::vector<std::string>& openedUrls() const { return opened_; }

  /// Stand-in of the share sheet: the text (and the address, when not empty) is written to
  /// "share.txt" and a copy of the picture under its file name in shareDir(), each through a
  /// temporary file moved into place; then the folder opens in the desktop's file manager (never
  /// headless). False, with a log line, when the picture cannot be read or a file written.
  bool share(const std::string& text, const std::string& url, const std::string& imagePath);
  /// The folder that shares go to: "share" in the data directory.
  std::string shareDir() const { return dataDir_ + "/share"; }
  struct ShareRecord {
    std::string text, url, imagePath;
  };
  /// Shares handed over so far (for tests).
  const std::vector<ShareRecord>& shares() const { return shares_; }

  /// The system language as the platform names it: "Japanese" when the locale (setting "lang", else
  /// LC_ALL, LC_MESSAGES, LANG) starts with "ja", else "English".
  std::string language() const;

  /// Asks for the advertising identifier; the answer (id, tracking enabled, error) comes from a
  /// later frame's start, never inside the call. The id is the setting "ad_id" (default
  /// "00000000-0000-0000-0000-000000000000"); the setting "ad_id=" (empty) never answers.
  using AdvertisingIdHandler = std::function<void(const std::string&, bool, const std::string&)>;
  void requestAdvertisingId(AdvertisingIdHandler handler);

  /// The default data directory: $XDG_DATA_HOME/dorvalin, else ~/.local/share/dorvalin.
  static std::string defaultDataDir();

  /// Answers advertising-identifier requests made in earlier frames.
  void frameStart(World& world) override;
  /// Reaps URL openers that have finished.
  void endFrame(World& world) override;

 private:
  std::string dataDir_;
  bool headless_ = false;
  std::vector<std::pair<std::string, std::string>> settings_;
  std::vector<std::string> opened_;
  std::vector<ShareRecord> shares_;
  std::vector<int> openers_;  // process ids of running URL openers
  std::vector<AdvertisingIdHandler> adIdWaiting_;
};

}  // namespace engine
