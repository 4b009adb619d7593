#pragma once

#include <cstdint>
#include <vector>

#include "board/world/Penguin.h"

/// The resident routine of the station penguins: one row per walking resident, selected by its
/// (`stationNo`, `stationRankNo`, `penguinNo`), says in which states it pauses and what ends a
/// pause, how it walks to its next point and what it does on arriving at each point of its walk
/// list. Townsfolk rows run Penguin::shiminPenguin. Random choices draw 1 to 10, one per decision.
class StationPenguinRoutine {
 public:
  using State = Penguin::State;

  /// What an arrival does.
  struct Outcome {
    enum class Kind : uint8_t {
      Nothing,  ///< the penguin stays in its walking state at the point
      Set,      ///< turns to `angle` when it has one (>= 0), then enters `a`
      Korobu,   ///< Korobu on a draw of 9 or 10 if it arrived running, else Idle
      Pick,     ///< `a` on a draw of 1 to 5, `b` on 6 to 10
    };
    Kind kind = Kind::Nothing;
    State a = State::Idle;
    State b = State::Idle;
    float angle = -1;
  };
  /// The outcome at one point index.
  struct At {
    int32_t index;
    Outcome outcome;
  };
  /// The walk state when leaving point `index` instead of the row's own.
  struct Leaving {
    int32_t index;
    State state;
  };
  struct Row {
    bool shimin = false;
    std::vector<State> rest;
    State restEnd = State::Idle;
    /// A draw of 1 to 5 walks in Aruku and 6 to 10 runs in Hashiru; otherwise `walk`.
    bool walkOrRun = false;
    State walk = State::Aruku;
    std::vector<Leaving> leaving;
    std::vector<At> at;
    /// Every index not in `at`.
    Outcome other;
    /// An arrival in Slider counts as arriving running.
    bool sliderRuns = false;
    /// Station 2's waiter: below rank 2 of its station, leaving a point other than 0 skips one.
    bool skipsBelowRank2 = false;

    /// The states the walk can set: the arrival test runs only in them.
    bool isWalkState(State s) const;
    bool isRestState(State s) const;
    /// The outcome at point `index`.
    const Outcome& outcomeAt(int32_t index) const;
    /// The walk lists the row expects: at least `minPoints`, at most `maxPoints` (0: no bound).
    int32_t minPoints() const;
    int32_t maxPoints() const;
  };

  /// The row of a resident, nullptr for a resident without one.
  static const Row* find(int32_t stationNo, int32_t rankNo, int32_t penguinNo);
  /// Every (station, rank, penguin) with a row, each with its row.
  struct Entry {
    int32_t stationNo, rankNo, penguinNo;
    const Row* row;
  };
  static const std::vector<Entry>& entries();

  /// The index a resident of `row` walks to when it leaves point `before` (before the wrap to 0),
  /// with station 2 at `station2Rank`.
  static int32_t nextPointIndex(const Row& row, int32_t before, int32_t station2Rank);
  /// One frame of the routine for a resident (nothing without a row).
  static void update(Penguin& penguin);
};
