/*
 * Reads a board cell from its comma-separated field, checking every part before the result is
 * written.
 */
#include "data/MapData.h"

#include "data/Pro.h"
#include "data/TableCheck.h"

MapData::MapData(std::string_view text) {
  MapData cell;
  // A null result means success. On a malformed field nothing is copied and this cell keeps its
  // empty defaults.
  if (!parse(text, cell)) *this = cell;
}

const char* MapData::parse(std::string_view text, MapData& out) {
  std::string_view parts[4];
  std::size_t count = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // Parts past the fourth are counted but not stored, so the count check below can refuse them
    // without overrunning the array.
    if (count < 4) parts[count] = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
    ++count;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Text without a comma, even "5" or an empty field, counts as one part and gives an empty cell.
  if (count < 2) {
    out = MapData();
    return nullptr;
  }
  if (count != 4) return "a cell has four comma-separated parts, or fewer than two";
  int32_t values[4];
  for (std::size_t i = 0; i < 4; ++i)
    if (!TableCheck::parseWholeNumber(parts[i], values[i])) return "a part of the cell is not a whole number";
  // Rail kinds 0 to 3, square kinds 0 to 9, an item record or none, at most six cleared obstacles.
  constexpr int32_t kHighest[4] = {3, 9, Pro::ITEM_DATA_LENGTH, 6};
  for (std::size_t i = 0; i < 4; ++i)
    if (values[i] < 0 || values[i] > kHighest[i]) return "a part of the cell is outside its range";
  // "1,3,12,0" gives a straight rail with an item square, item 12, showing from the start. Errors
  // return earlier and leave out unchanged.
  out = MapData(values[0], values[1], values[2], values[3]);
  return nullptr;
}
