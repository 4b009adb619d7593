/*
 * Shortens a money amount to an integer part, two decimals and a unit suffix.
 * convertMoneyStyleArray does the arithmetic; the joined string and the text-object writer both
 * build on its three parts, and the suffixes come from one shared table.
 */
#include "app/WritingStyle.h"

#include <cmath>

#include "app/InvariantNumber.h"
#include "engine/ui/Text.h"

namespace {

std::array<std::string, 52> makeSiArray() {
  std::array<std::string, 52> out;
  for (int i = 0; i < 26; ++i) {
    out[i] = std::string(1, static_cast<char>('A' + i));
    // Index 26 is "AA" and index 51 is "AZ".
    out[26 + i] = std::string("A") + static_cast<char>('A' + i);
  }
  return out;
}

}  // namespace

const std::array<std::string, 52> WritingStyle::siArray = makeSiArray();

std::array<std::string, 3> WritingStyle::convertMoneyStyleArray(double value, bool dot) {
  int num = 0;
  // Stopping at 51 keeps num a valid index into siArray. 1234567 takes two rounds, to 1.234567
  // with num 2, hence "C".
  while (value / 1000 >= 1 && num < 51) {
    value /= 1000;
    ++num;
  }
  // Cuts to hundredths: 1.234567 becomes 123.4567, then 123, then 1.23.
  const double v = std::floor(value * 100) / 100;
  std::string whole;
  std::string decimals;
  if (v > 999) {
    whole = "999";
    decimals = "99";
  } else {
    const std::string text = InvariantNumber::toText(v);
    const std::size_t point = text.find('.');
    whole = text.substr(0, point);
    // A text without a point gets "00"; a single decimal digit is padded on the right below, so
    // "5" becomes "50".
    decimals = point == std::string::npos ? zero2 : text.substr(point + 1);
    while (decimals.size() < 2)
      decimals += zero;
  }
  if (dot) whole += ".";
  return {whole, decimals, siArray[num]};
}

std::string WritingStyle::convertMoneyStyle(double value) {
  const std::array<std::string, 3> parts = convertMoneyStyleArray(value, true);
  return parts[0] + parts[1] + parts[2];
}

void WritingStyle::setMoneyTexts(double value, const engine::Ref<engine::Text>& whole,
                                 const engine::Ref<engine::Text>& decimals,
                                 const engine::Ref<engine::Text>& unit) {
  const std::array<std::string, 3> parts = convertMoneyStyleArray(value, true);
  // The order must match parts: whole, decimals, unit.
  const engine::Ref<engine::Text>* texts[] = {&whole, &decimals, &unit};
  for (std::size_t i = 0; i < 3; ++i)
    if (engine::Text* t = texts[i]->get()) t->setText(parts[i]);
}

std::string WritingStyle::getSI(std::int32_t num) {
  if (num < 0 || num >= static_cast<std::int32_t>(siArray.size())) return "";
  return siArray[num];
}
