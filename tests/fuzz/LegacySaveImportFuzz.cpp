// libFuzzer target: an old object file, whatever it holds, is read, converted and imported into a
// scratch store without a crash, within the reader's and the conversion's bounds, and the store's
// file stays sound (integrity check) with every row either written whole or not at all.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "data/LegacySaveConversion.h"
#include "data/MySQLEncoding.h"
#include "engine/amf/Amf3Reader.h"
#include "engine/db/Database.h"
#include "engine/db/Transaction.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// A small tree bound keeps each input quick; the bounds themselves are what is checked.
constexpr std::size_t kTreeBytes = std::size_t{4} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  engine::amf::Limits limits;
  limits.maxTreeBytes = kTreeBytes;
  const engine::amf::ReadResult read = engine::amf::read(std::span<const std::uint8_t>(bytes, size), limits);
  if (!read.ok()) {
    if (read.error.empty()) fail("a refusal without a reason");
    if (read.offset > size) fail("a refusal past the end of the input");
    return 0;
  }
  const LegacySaveConversion::Result converted = LegacySaveConversion::convertAmfObject(read.value);
  if (!converted.ok()) return 0;
  const LegacySaveConversion::Image image = LegacySaveConversion::toSaveImage(*converted.dictionary);

  std::unique_ptr<engine::Database> db = engine::Database::openInMemory();
  if (!db->execute("CREATE TABLE etc_data_game_dorvalin(key  TEXT NOT NULL, value  TEXT, type  TEXT, "
                   "PRIMARY KEY (key ASC))")
           .ok())
    fail("no scratch table");
  {
    engine::Transaction transaction(*db);
    for (const auto& [key, value] : image.values) {
      const etc_data row = MySQLEncoding::createRecord(key, value);
      const engine::DbValue args[] = {*row.key, row.value ? engine::DbValue(*row.value) : engine::DbValue(nullptr),
                                      row.type ? engine::DbValue(*row.type) : engine::DbValue(nullptr)};
      if (!db->execute("INSERT INTO etc_data_game_dorvalin (key,value,type) VALUES (?, ?, ?)", args).ok())
        fail("a converted key could not be inserted: " + key);
    }
    if (!transaction.commit().ok()) fail("the import did not commit");
  }
  if (!db->checkIntegrity(false).ok()) fail("the store fails its integrity check");
  auto rows = db->queryAs<etc_data>("SELECT * FROM etc_data_game_dorvalin", etc_data::columns);
  if (!rows.ok() || rows.value.size() != image.values.size()) fail("rows went missing");
  for (const etc_data& row : rows.value) {
    SaveValue value;
    std::string reason;
    MySQLEncoding::readRecord(row, value, reason);
  }
  return 0;
}
