#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

// Outside text made fit for one log entry: control bytes and backslashes escaped, cut after the
// limit (never inside a UTF-8 sequence) with "...".
TEST(LogOutside, EscapesAndCutsWithoutSplittingCharacters) {
  struct Case {
    std::string text;
    std::size_t max;
    std::string logged;
  };
  const Case cases[] = {
      {"plain text", 160, "plain text"},
      {"two\nlines\r\t", 160, "two\\x0alines\\x0d\\x09"},
      {"a\\b\x7f", 160, "a\\x5cb\\x7f"},
      {"abcdef", 3, "abc..."},
      {"ab\xe3\x81\x82z", 3, "ab..."},  // the cut falls inside "あ": it goes before it
      {"ab\xe3\x81\x82z", 5, "ab\xe3\x81\x82..."},
      {"", 160, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::Log::outside(c.text, c.max), c.logged) << c.text;
}

}  // namespace
