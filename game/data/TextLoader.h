#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetManager;
}

/// One table of text fields: rows of fields.
using TextRows = std::vector<std::vector<std::string>>;

/// Reads every text asset of the resource folders "TEXT" (fields split at TAB) and "CSV" (split at
/// ",") once, keyed by asset name.
class TextLoader {
 public:
  /// Names of the assets of each folder, in the order the asset manager gives them.
  std::vector<std::string> textSource;
  std::vector<std::string> csvSource;
  /// The rows of each asset, by asset name.
  std::map<std::string, TextRows> textDic;
  std::map<std::string, TextRows> csvDic;

  /// Loads both folders from the asset manager's content.
  explicit TextLoader(const engine::AssetManager& assets);

  /// The rows of the "CSV" asset fileName, each line split at every occurrence of delim.
  TextRows loadCSVData(const std::string& fileName, const std::string& delim) const;

  /// Splits a text into lines (LF, CR LF or CR; a final line break adds no empty line) and each
  /// line at every delim, keeping empty fields. A leading UTF-8 byte-order mark is skipped.
  static TextRows split(std::string_view text, std::string_view delim);

 private:
  const engine::AssetManager& assets_;
};
