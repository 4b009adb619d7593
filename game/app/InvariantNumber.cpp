/*
 * Converts numbers and booleans to text and back, independent of the locale. The toText overloads
 * for numbers end in generalText or integerText, which use std::to_chars. The parsers trim blanks,
 * take off a sign where one is allowed and must consume the whole remaining text; bad or
 * out-of-range input gives nullopt and does not throw.
 */
#include "app/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

// Lowers only the first argument, and only ASCII letters, so the second must already be lower
// case.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] >= 'A' && a[i] <= 'Z' ? a[i] - 'A' + 'a' : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

/// Formats with the fewest significant digits that read back as the same value, plain when
/// -5 < exponent < plainLimit.
template <class Float>
std::string generalText(Float value, int plainLimit) {
  // Tested before the sign is read, so a NaN never gets a minus.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // signbit also sees negative zero, which comes out as "-0"; a comparison with 0 would miss it.
  const std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0) return sign + "0";
  char buffer[64];
  // "d.ddddde+XX", the shortest that parses back to the same value.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific)
                       .ptr;
  const std::string_view text(buffer, end - buffer);
  const std::size_t e = text.find('e');
  std::string mantissa;
  for (char c : text.substr(0, e))
    if (c != '.') mantissa += c;
  while (mantissa.size() > 1 && mantissa.back() == '0')
    mantissa.pop_back();
  int exponent = 0;
  // std::from_chars rejects a leading plus, so it is skipped; a minus is left for it to read.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  if (exponent > -5 && exponent < plainLimit) {
    // 0.00012 has mantissa "12" and exponent -4, so three zeros follow the point.
    if (exponent < 0) return sign + "0." + std::string(-exponent - 1, '0') + mantissa;
    // The exponent gives the digits before the point. 1234.5 has exponent 3, so "12345" splits
    // after four digits; 1200 has mantissa "12" and is filled up with two zeros.
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (mantissa.size() <= whole) return sign + mantissa + std::string(whole - mantissa.size(), '0');
    return sign + mantissa.substr(0, whole) + "." + mantissa.substr(whole);
  }
  // Exponents have at least two digits: 1.5e-7 becomes "1.5E-07".
  std::string out = sign + mantissa.substr(0, 1);
  if (mantissa.size() > 1) out += "." + mantissa.substr(1);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  out += exponent < 0 ? "E-" : "E+";
  if (magnitude < 10) out += "0";
  return out + std::to_string(magnitude);
}

/// Digits [grouping only before the point] [. digits] [e sign digits], with at least one digit.
bool cleanDecimal(std::string_view text, std::string& out) {
  std::size_t i = 0;
  int digits = 0;
  // Commas are dropped wherever they follow a digit and group sizes are not checked, so "1,234"
  // gives 1234 and "12,3" gives 123. A comma before the first digit fails.
  for (; i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == ','); ++i)
    if (text[i] != ',') {
      out += text[i];
      ++digits;
    } else if (digits == 0) {
      return false;
    }
  // Digits on one side of the point are enough: ".5" and "5." both pass, "." alone does not.
  if (i < text.size() && text[i] == '.') {
    out += text[i++];
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
      out += text[i];
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    out += text[i++];
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
    const std::size_t start = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      out += text[i];
    // An exponent mark needs digits after it, so "1e" and "1e+" fail.
    if (i == start) return false;
  }
  // Leftover text fails the parse, which also rules out a comma after the point.
  return i == text.size();
}

template <class Float>
std::optional<Float> parseFloating(std::string_view text) {
  text = trimmed(text);
  bool negative = false;
  // The sign is taken off here because neither cleanDecimal nor std::from_chars accepts a leading
  // plus. A second sign then fails as a non-digit.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (equalsIgnoringCase(text, "infinity"))
    return negative ? -std::numeric_limits<Float>::infinity() : std::numeric_limits<Float>::infinity();
  if (equalsIgnoringCase(text, "nan")) return std::numeric_limits<Float>::quiet_NaN();
  std::string clean;
  if (!cleanDecimal(text, clean)) return std::nullopt;
  Float value = 0;
  const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  // A value beyond the type's range is refused, not turned into infinity: "1e999" gives nullopt
  // for a double.
  if (error != std::errc() || end != clean.data() + clean.size()) return std::nullopt;
  return negative ? -value : value;
}

/// A signed decimal integer within [minimum, maximum].
std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t minimum, std::uint64_t maximum) {
  text = trimmed(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Stops empty text, a lone sign and a second sign.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!negative) {
    if (magnitude > maximum) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
  }
  // "-0" is accepted even when the minimum is 0.
  if (magnitude == 0) return 0;
  // Compares one less than the magnitude, because the lowest 64-bit value cannot be negated. For a
  // minimum of -128 the bound is 127: -128 gives 127 and passes, -129 gives 128 and fails.
  if (minimum == 0 || magnitude - 1 > static_cast<std::uint64_t>(-(minimum + 1))) return std::nullopt;
  // Negates the reduced magnitude and then subtracts 1, which reaches the lowest 64-bit value
  // without overflow.
  return -static_cast<std::int64_t>(magnitude - 1) - 1;
}

template <class Integer>
std::string integerText(Integer value) {
  // The longest 64-bit value takes 20 characters with its sign, so the buffer cannot run out.
  char buffer[24];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace

std::string InvariantNumber::toText(double value) {
  // Plain form ends below 1e15, which itself becomes "1E+15".
  return generalText(value, 15);
}
std::string InvariantNumber::toText(float value) {
  // For float the switch comes at 1e7, written "1E+07".
  return generalText(value, 7);
}
std::string InvariantNumber::toText(std::int32_t value) {
  return integerText(value);
}
std::string InvariantNumber::toText(std::uint32_t value) {
  return integerText(value);
}
std::string InvariantNumber::toText(std::int64_t value) {
  return integerText(value);
}
std::string InvariantNumber::toText(bool value) {
  return value ? "True" : "False";
}

std::optional<double> InvariantNumber::parseDouble(std::string_view text) {
  return parseFloating<double>(text);
}
std::optional<float> InvariantNumber::parseFloat(std::string_view text) {
  return parseFloating<float>(text);
}

std::optional<std::int32_t> InvariantNumber::parseInt32(std::string_view text) {
  auto value =
      parseInteger(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

std::optional<std::uint32_t> InvariantNumber::parseUInt32(std::string_view text) {
  // The minimum of 0 refuses negative numbers, and the largest 32-bit unsigned value fits the
  // 64-bit result.
  auto value = parseInteger(text, 0, std::numeric_limits<std::uint32_t>::max());
  if (!value) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

std::optional<std::int64_t> InvariantNumber::parseInt64(std::string_view text) {
  return parseInteger(text, std::numeric_limits<std::int64_t>::min(),
                      std::numeric_limits<std::int64_t>::max());
}

std::optional<bool> InvariantNumber::parseBool(std::string_view text) {
  // Blanks around the word and its letter case do not matter, but digits such as "1" are not
  // booleans here.
  text = trimmed(text);
  if (equalsIgnoringCase(text, "true")) return true;
  if (equalsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}
