/*
 * Walks the loaded text tables and reports the first unusable cell as a message; an empty string
 * means success at every level. check() tests the map, then describes seven record tables by row
 * count, last column and a kind per cell, and passes each layout to checkRecords, which passes
 * each cell to checkField. The strict parsers at the end decide what counts as a number, and the
 * "Or0" readers share them, so a cell that passed here later reads as the same value.
 */
#include "data/TableCheck.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

#include "data/MapData.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "data/Tables.h"

namespace {

/// Number: any finite number; Amount: a price or an income, 0 to the money cap.
enum class Kind { Text, Whole, Number, Amount };

/// The layout of one record table: its rows 1..rows, columns 0..lastColumn and their kinds.
struct RecordTable {
  const char* asset;
  int32_t rows;
  int32_t lastColumn;
  // Takes the row as well as the column because in itemData the kind of column 2 depends on the
  // record.
  std::function<Kind(int32_t row, int32_t column)> kind;
};

// Row and column are the zero-based indices into the loaded rows, so the number in a message can
// be used directly as an index.
std::string where(const std::string& asset, std::size_t row, std::size_t column) {
  std::ostringstream out;
  out << "master data \"" << asset << "\" row " << row << " column " << column << ": ";
  return out.str();
}

std::string checkField(const RecordTable& t, std::size_t row, std::size_t column, const std::string& text) {
  int32_t whole = 0;
  double number = 0;
  switch (t.kind(static_cast<int32_t>(row), static_cast<int32_t>(column))) {
    case Kind::Text:
      return "";
    case Kind::Whole:
      if (!TableCheck::parseWholeNumber(text, whole))
        return where(t.asset, row, column) + "not a whole number: \"" + text + "\"";
      // Column 0 has to repeat the row's own index, so that record n is found at row n. The text
      // "6" in row 5 parses, but is still a fault.
      if (column == 0 && whole != static_cast<int32_t>(row))
        return where(t.asset, row, column) + "record number " + text + " in the row of record " +
               std::to_string(row);
      return "";
    case Kind::Number:
    case Kind::Amount:
      if (!TableCheck::parseNumber(text, number))
        return where(t.asset, row, column) + "not a number: \"" + text + "\"";
      // Amount differs from Number only by this range, and both of its ends are allowed.
      if (t.kind(static_cast<int32_t>(row), static_cast<int32_t>(column)) == Kind::Amount &&
          (number < 0 || number > StatusManager::MONEY_MAX))
        return where(t.asset, row, column) + "an amount outside 0 to the money cap: \"" + text + "\"";
      return "";
  }
  // Each enumerator returns inside the switch; this line only covers a value outside the enum.
  return "";
}

std::string checkRecords(const Tables& tables, const RecordTable& t) {
  const TextRows* rows = tables.rowsOf(t.asset);
  if (!rows) return std::string("master data \"") + t.asset + "\" is missing";
  // Row 0 is never examined, but it still takes up an index: a table of 3 records needs at least 4
  // rows.
  for (std::size_t r = 1; r <= static_cast<std::size_t>(t.rows); ++r) {
    // Tested before the row is indexed. Rows beyond the expected count are ignored.
    if (r >= rows->size())
      return where(t.asset, r, 0) + "the row is missing (" + std::to_string(t.rows) + " rows expected)";
    const auto& row = (*rows)[r];
    // lastColumn is an index, not a count: with 2, a row needs at least 3 fields. Further fields
    // are accepted unread.
    if (row.size() <= static_cast<std::size_t>(t.lastColumn))
      return where(t.asset, r, row.size()) + "the row ends after " + std::to_string(row.size()) +
             " fields (" + std::to_string(t.lastColumn + 1) + " expected)";
    for (std::size_t c = 0; c <= static_cast<std::size_t>(t.lastColumn); ++c) {
      std::string fault = checkField(t, r, c, row[c]);
      if (!fault.empty()) return fault;
    }
  }
  return "";
}

std::string checkMap(const Tables& tables) {
  const TextRows* rows = tables.rowsOf("mapData");
  if (!rows) return "master data \"mapData\" is missing";
  // Unlike the record tables, the map is checked from row 0 and column 0, with both limits
  // included. The counts in the two messages are written out by hand, so they must change together
  // with Pro::MAP_Y and Pro::MAP_X.
  for (std::size_t y = 0; y <= Pro::MAP_Y; ++y) {
    if (y >= rows->size()) return where("mapData", y, 0) + "the row is missing (201 rows expected)";
    const auto& row = (*rows)[y];
    if (row.size() <= Pro::MAP_X)
      return where("mapData", y, row.size()) + "the row ends after " + std::to_string(row.size()) +
             " fields (301 expected)";
    for (std::size_t x = 0; x <= Pro::MAP_X; ++x) {
      MapData cell;
      // A null result means that the cell parsed; otherwise the pointer is the text of the fault.
      if (const char* fault = MapData::parse(row[x], cell))
        return where("mapData", y, x) + fault + ": \"" + row[x] + "\"";
    }
  }
  return "";
}

Kind idThenText(int32_t, int32_t c) {
  return c == 0 ? Kind::Whole : Kind::Text;
}

}  // namespace

std::string TableCheck::check(const Tables& tables) {
  const std::vector<RecordTable> records = {
      // The descriptions of the obstacle items 201 to 206 hold a station count.
      {"itemData", Pro::ITEM_DATA_LENGTH, 2,
       [](int32_t r, int32_t c) {
         return c == 0 || (c == 2 && r >= 201 && r <= 206) ? Kind::Whole : Kind::Text;
       }},
      {"stationData", Pro::STATION_DATA_LENGTH, 200,
       [](int32_t, int32_t c) { return c == 0   ? Kind::Whole
                                       : c <= 2 ? Kind::Text
                                                : Kind::Amount; }},
      {"animalData", Pro::ANIMAL_DATA_LENGTH, 2,
       [](int32_t, int32_t c) { return c == 1 ? Kind::Text : Kind::Whole; }},
      {"trainPartsData", Pro::TRAIN_PARTS_DATA_LENGTH, 3, idThenText},
      {"mokuhyouData", Pro::MOKUHYOU_DATA_LENGTH, 11,
       [](int32_t, int32_t c) { return c == 1 ? Kind::Text : Kind::Whole; }},
      {"tsuuchiData", Pro::TSUUCHI_DATA_LENGTH, 1, idThenText},
      {"tutorialData", Pro::TUTORIAL_DATA_LENGTH, 1, idThenText},
  };
  std::string fault = checkMap(tables);
  for (const RecordTable& t : records) {
    // Stops at the first fault, since the next table's result would overwrite it.
    if (!fault.empty()) break;
    fault = checkRecords(tables, t);
  }
  return fault;
}

// Accepts a leading minus, but no plus sign or blanks, and a value beyond 32 bits fails. For "12a"
// the result is false although out already holds 12, so a caller must test the result before using
// out.
bool TableCheck::parseWholeNumber(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool TableCheck::parseNumber(std::string_view text, double& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars also accepts "inf" and "nan", which the last test rejects.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

int32_t TableCheck::wholeNumberOr0(std::string_view text) {
  int32_t v = 0;
  // Tests the result rather than returning v directly: "12a" would leave 12 in v, but has to give
  // 0.
  return parseWholeNumber(text, v) ? v : 0;
}

double TableCheck::numberOr0(std::string_view text) {
  double v = 0;
  return parseNumber(text, v) ? v : 0;
}
