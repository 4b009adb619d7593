/*
 * Keeps the junctions in the order they were met, so that advance() can count up from the back.
 */
#include "data/JunctionMemory.h"

int32_t JunctionMemory::choiceAt(PlaceXY entry) {
  for (const Entry& e : entries_)
    if (e.cell == entry) return e.choice;
  entries_.push_back({entry, 0});
  return 0;
}

bool JunctionMemory::advance() {
  while (!entries_.empty()) {
    // Choices 0, 1 become just 1: the last entry runs out and is dropped, then the one before it
    // moves on.
    if (++entries_.back().choice < 2) return true;
    entries_.pop_back();
  }
  return false;
}
