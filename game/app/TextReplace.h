#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Text;
}

/// Fills placeholders of a UI text: remembers a base text and shows it with keys replaced.
class TextReplace {
 public:
  /// Replacements, applied in this order.
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  /// A base text of at most one character stands for the field's current text.
  TextReplace(engine::Text* textfield, std::string baseText);

  /// The text shown into, and the text with the placeholders.
  engine::Ref<engine::Text> field;
  std::string baseText;

  /// Shows the base text with every occurrence of each key replaced by its value.
  void replace(const Pairs& arr);
  /// The base text with the replacements (what replace shows).
  static std::string replaced(std::string text, const Pairs& arr);
};
