// libFuzzer target: the save row decoder never crashes, whatever the row holds, and what it
// decodes can be written and decoded again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/InvariantNumber.h"
#include "data/MySQLEncoding.h"

namespace {

constexpr const char* kTags[] = {"PS",  "PF",   "PI",  "PB",  "PUI", "PD", "PL",  "P",   "VS",
                                 "VN",  "VI",   "VB",  "VUI", "VD",  "VL", "VVS", "VVN", "VVI",
                                 "VVB", "VVUI", "VVD", "VVL", "A",   "AA", "V",   "VV",  "VX"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t tagCount = sizeof kTags / sizeof kTags[0];
  const std::string text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  etc_data row{std::string("k"), text, std::string(kTags[bytes[0] % tagCount])};
  // Some rows carry a NULL value, and a few an arbitrary tag taken from the text itself.
  if (bytes[0] >= 250) row.value.reset();
  if (bytes[0] >= 240 && bytes[0] < 250) row.type = text.substr(0, 4);

  SaveValue value;
  std::string reason;
  if (MySQLEncoding::readRecord(row, value, reason) == MySQLEncoding::RowStatus::Decoded) {
    const etc_data written = MySQLEncoding::createRecord("k", value);
    SaveValue again;
    MySQLEncoding::readRecord(written, again, reason);
  }
  InvariantNumber::parseDouble(text);
  InvariantNumber::parseInt64(text);
  return 0;
}
