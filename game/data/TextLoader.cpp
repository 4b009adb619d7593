/*
 * Loads text assets and cuts them into rows of fields. The constructor fills both dictionaries
 * through split(), which finds the lines and leaves the fields to splitLine; loadCSVData reads one
 * asset again with a delimiter of the caller's choice and leaves csvDic untouched.
 */
#include "data/TextLoader.h"

#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"

namespace {

void splitLine(std::string_view line, std::string_view delim, std::vector<std::string>& fields) {
  // An empty delimiter would be found at start each time without moving on, so the line is kept as
  // one field instead of looping forever.
  if (delim.empty()) {
    fields.emplace_back(line);
    return;
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = line.find(delim, start);
    if (at == std::string_view::npos) {
      fields.emplace_back(line.substr(start));
      return;
    }
    // Neighbouring delimiters give an empty field: "a,,b" becomes "a", "" and "b", which keeps the
    // column numbers in step.
    fields.emplace_back(line.substr(start, at - start));
    start = at + delim.size();
  }
}

}  // namespace

TextLoader::TextLoader(const engine::AssetManager& assets) : assets_(assets) {
  csvSource = assets.textAssetNames("CSV");
  textSource = assets.textAssetNames("TEXT");
  for (const std::string& name : csvSource) {
    // An asset without text counts as "", which gives a table with no rows.
    csvDic[name] = split(assets.textAsset("CSV", name).value_or(""), ",");
    engine::Log::info("/CVS/", name, "をロード");
  }
  for (const std::string& name : textSource) {
    textDic[name] = split(assets.textAsset("TEXT", name).value_or(""), "\t");
    engine::Log::info("/TEXT/", name, "をロード");
  }
}

TextRows TextLoader::loadCSVData(const std::string& fileName, const std::string& delim) const {
  return split(assets_.textAsset("CSV", fileName).value_or(""), delim);
}

TextRows TextLoader::split(std::string_view text, std::string_view delim) {
  // Left in place, the mark would become part of the first field, and a number there would not
  // parse.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  TextRows rows;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    // A blank line between others still gives a row, holding one empty field, so later row numbers
    // don't shift.
    rows.emplace_back();
    splitLine(text.substr(start, end - start), delim, rows.back());
    if (end == text.size()) break;
    // CR LF is stepped over as one break; taking it as two would add a blank row after each line.
    start = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? end + 2 : end + 1;
  }
  return rows;
}
