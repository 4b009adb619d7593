/*
 * Fills keys into a UI text by plain substring search, starting each time from the remembered base
 * text, so a second replace does not build on the first one's result.
 */
#include "app/TextReplace.h"

#include "engine/ui/Text.h"

namespace {

// Characters, not bytes: the texts are UTF-8.
std::size_t characterCount(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

TextReplace::TextReplace(engine::Text* textfield, std::string base)
    : field(textfield), baseText(std::move(base)) {
  if (characterCount(baseText) <= 1 && textfield) baseText = textfield->text();
}

std::string TextReplace::replaced(std::string text, const Pairs& arr) {
  for (const auto& [key, value] : arr) {
    if (key.empty()) continue;
    // The search resumes behind the inserted value, so a value that contains its own key is not
    // expanded again.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
      text.replace(at, key.size(), value);
  }
  return text;
}

void TextReplace::replace(const Pairs& arr) {
  if (engine::Text* t = field.get()) t->setText(replaced(baseText, arr));
}
