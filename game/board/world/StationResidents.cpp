/*
 * Fixed tables say how many walk lists each rank of a station gets and which resident performs
 * which action. A station's creation looks up its row by number and sizes the walk lists from it,
 * and each later penguin update looks up the same row and calls the actions on the residents
 * present then. The rows are constant and shared, so nothing about a single station is kept here.
 */
#include "board/world/StationResidents.h"

#include "board/world/Penguin.h"

namespace {

using P = Penguin;

// The position in the array is the station number, so rows must stay in order; row 0 is the empty
// fallback. The first braces hold the list counts for ranks 1 to 5. In each activity the rank
// counts from 1 but the resident index from 0: in row 8, {3, 4, ...} means the fifth resident of
// rank 3.
const StationResidentTable kTables[21] = {
    {{0, 0, 0, 0, 0}, {}},
    {{2, 2, 2, 2, 2}, {}},
    {{3, 3, 2, 2, 2},
     {{1, 0, &P::chairDrink},
      {2, 0, &P::chairDrink},
      {2, 1, &P::chairDrink},
      {2, 2, &P::chairDrink},
      {3, 0, &P::chairDrink},
      {3, 1, &P::chairDrink},
      {4, 0, &P::chairDrink}}},
    {{2, 2, 2, 2, 2}, {{4, 0, &P::chairDrink}, {4, 1, &P::chairDrink}}},
    {{2, 2, 2, 2, 2}, {{3, 1, &P::sitKids}, {4, 0, &P::ewokaku}, {5, 0, &P::chairDrink}}},
    {{2, 2, 2, 2, 2}, {}},
    {{2, 2, 2, 2, 2}, {{2, 0, &P::miageteKansoku}, {5, 1, &P::miageteKansoku}}},
    {{2, 2, 2, 2, 2}, {}},
    {{2, 3, 5, 3, 5},
     {{1, 0, &P::piano},       {1, 1, &P::shikisya},      {2, 0, &P::violin1},  {2, 1, &P::piano},
      {2, 2, &P::violin2},     {3, 0, &P::cello1},        {3, 1, &P::cello2},   {3, 2, &P::chairSit},
      {3, 3, &P::chairSit},    {3, 4, &P::sitUtouto},     {4, 0, &P::cello1},   {4, 1, &P::violin1},
      {4, 2, &P::violin2},     {5, 0, &P::chairSit},      {5, 1, &P::chairSit}, {5, 2, &P::sitYokowomiru},
      {5, 3, &P::sitUtouto},   {5, 4, &P::sitKids}}},
    {{2, 3, 2, 2, 2}, {{4, 0, &P::sitUtouto}, {4, 1, &P::study}, {5, 1, &P::sitYokowomiru}}},
    {{2, 2, 3, 2, 2}, {{1, 0, &P::kidsJump}, {3, 0, &P::omochaKowasu}, {3, 1, &P::carBoon}}},
    {{2, 2, 2, 2, 2}, {{2, 1, &P::sitUtouto}, {4, 0, &P::sitUtouto}, {4, 1, &P::sitYokowomiru}}},
    {{3, 3, 3, 3, 3},
     {{2, 0, &P::acrobat},
      {2, 1, &P::kuchuBranco},
      {2, 2, &P::acrobat},
      {3, 1, &P::kidsJump},
      {4, 0, &P::acrobat},
      {4, 1, &P::acrobat},
      {5, 2, &P::kidsJump}}},
    {{2, 3, 3, 2, 4},
     {{2, 0, &P::chairDrink},
      {2, 1, &P::sitKids},
      {3, 1, &P::chairDrink},
      {4, 0, &P::chairDrink},
      {5, 2, &P::chairDrink},
      {5, 3, &P::chairDrink}}},
    {{2, 2, 2, 2, 2}, {{1, 1, &P::sitUtouto}, {3, 1, &P::chairSit}, {5, 1, &P::sitUtouto}}},
    {{3, 3, 2, 2, 2}, {}},
    {{3, 3, 3, 3, 2},
     {{1, 0, &P::chairSit},
      {1, 2, &P::sitKids},
      {2, 0, &P::poolsideNeru},
      {2, 1, &P::poolsideNeru},
      {2, 2, &P::chairDrink},
      {3, 0, &P::chairDrink},
      {3, 1, &P::chairSit},
      {4, 1, &P::chairSit},
      {5, 0, &P::chairSit}}},
    {{3, 3, 3, 5, 3},
     {{1, 1, &P::sitUtouto},
      {2, 0, &P::chairSit},
      {2, 1, &P::sitKids},
      {2, 2, &P::sitUtouto},
      {3, 2, &P::sitUtouto},
      {4, 1, &P::sitYokowomiru},
      {4, 2, &P::sitKids},
      {4, 3, &P::zoukinPitcher},
      {4, 4, &P::schoolHouki}}},
    {{2, 2, 2, 2, 2}, {{1, 1, &P::tontenKanten}, {3, 0, &P::nougyou}}},
    {{4, 3, 5, 4, 5},
     {{1, 2, &P::chairSit},
      {2, 1, &P::kidsJump},
      {2, 2, &P::chairSit},
      {3, 1, &P::biking},
      {3, 2, &P::biking},
      {3, 3, &P::biking},
      {4, 0, &P::slider},
      {4, 3, &P::kidsJump},
      {5, 1, &P::chairDrink},
      {5, 2, &P::chairDrink}}},
    {{3, 2, 4, 2, 4}, {{3, 1, &P::sitUtouto}, {3, 2, &P::sitYokowomiru}, {4, 1, &P::sitUtouto}}},
};

}  // namespace

const StationResidentTable& StationResidentTable::of(int32_t stationNo) {
  // Numbers outside 1 to 20 share row 0: 21 gives five counts of zero and no activities.
  return kTables[stationNo >= 1 && stationNo <= 20 ? stationNo : 0];
}

// Resizing also drops lists beyond the table's count. It has to come before the hand-over, which
// works on the lists as they then stand.
void StationResidentTable::walkListsSet(Station& station, const StationResidentTable& table) {
  for (std::size_t r = 0; r < 5; ++r)
    station.stationPenguinPoints[r].resize(static_cast<std::size_t>(table.walkLists[r]));
  station.stationPenguinPointsSet();
}

void StationResidentTable::activitiesSet(Station& station, const StationResidentTable& table) {
  for (const Activity& a : table.activities) {
    // Table ranks start at 1, hence the shift: rank 5 reads element 4.
    const auto& rank = station.stationPenguins[static_cast<std::size_t>(a.rank - 1)];
    const auto i = static_cast<std::size_t>(a.index);
    // A resident who is not there yet, by index or by an empty reference, is skipped, so the table
    // may name more residents than the station currently has.
    if (Penguin* p = i < rank.size() ? rank[i].get() : nullptr) (p->*a.action)();
  }
}
