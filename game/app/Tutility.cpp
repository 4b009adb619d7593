/*
 * Formats second counts as clock text and turns line-break markers into line feeds, keeping no
 * state between calls.
 */
#include "app/Tutility.h"

#include <string_view>

namespace {

std::string twoDigits(std::int32_t value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

void replaceAll(std::string& text, std::string_view marker, std::string_view replacement) {
  // The search resumes behind the inserted text, so a replacement is never scanned again.
  for (std::size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + replacement.size()))
    text.replace(at, marker.size(), replacement);
}

}  // namespace

std::string Tutility::secHenkan(std::int32_t targetSec) {
  if (targetSec <= 0) return "00:00";
  // Removing whole hours first keeps the minutes at 59 or below: 3725 leaves 125, which gives
  // "02:05".
  const std::int32_t t = targetSec % 3600;
  return twoDigits(t / 60) + ":" + twoDigits(t % 60);
}

std::string Tutility::secHenkanHour(std::int32_t targetSec) {
  if (targetSec <= 0) return "0:00:00";
  const std::int32_t rest = targetSec % 3600;
  return std::to_string(targetSec / 3600) + ":" + twoDigits(rest / 60) + ":" + twoDigits(rest % 60);
}

std::string Tutility::kaigyoHenkan(const std::string& targetString) {
  std::string text = targetString;
  replaceAll(text, kaigyoString1, "\n");
  replaceAll(text, kaigyoString2, "\n");
  return text;
}
