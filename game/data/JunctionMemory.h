#pragma once

#include <cstdint>
#include <vector>

#include "data/MapData.h"

/// The junction choices of one pass of walks, keyed by the junction cell a walk enters. A junction
/// met for the first time takes choice 0 and keeps it for the rest of the walk; after each walk
/// advance() moves on to the next combination like an odometer, the latest junction fastest.
class JunctionMemory {
 public:
  /// Forgets every junction (a new pass).
  void clear() { entries_.clear(); }
  /// The choice of the junction entered at this cell, remembered with 0 when it is new.
  int32_t choiceAt(PlaceXY entry);
  /// The next combination; false when every combination has been walked (the memory is empty).
  bool advance();

 private:
  struct Entry {
    PlaceXY cell;
    int32_t choice = 0;
  };
  std::vector<Entry> entries_;
};
