/*
 * Splits marked-up text into lines of coloured runs in one pass, with a stack of colours whose top
 * applies to the characters being gathered.
 */
#include "engine/ui/Text.h"

namespace engine {

std::vector<std::vector<TextRun>> Text::parse(const std::string& text) {
  std::vector<std::vector<TextRun>> lines(1);
  std::vector<Color> colors{Color(1, 1, 1, 1)};
  std::string run;
  auto flush = [&] {
    if (!run.empty()) lines.back().push_back({run, colors.back()});
    run.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 8, "<color=#") == 0) {
      const std::size_t close = text.find('>', i);
      // A tag that is never closed by '>' stays in the text as ordinary characters.
      if (close != std::string::npos) {
        flush();
        // Offset 7 keeps the '#': "<color=#FF0000>" passes "#FF0000".
        colors.push_back(Color::fromHex(text.substr(i + 7, close - i - 7)));
        i = close + 1;
        continue;
      }
    }
    if (text.compare(i, 8, "</color>") == 0) {
      flush();
      // The base white is never popped, so a stray closing tag cannot empty the stack that flush
      // reads.
      if (colors.size() > 1) colors.pop_back();
      i += 8;
      continue;
    }
    if (text[i] == '\n') {
      flush();
      lines.emplace_back();
      ++i;
      continue;
    }
    if (text[i] != '\r') run += text[i];
    ++i;
  }
  flush();
  return lines;
}

}  // namespace engine
