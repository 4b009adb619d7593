#pragma once

#include <string>

#include "engine/core/World.h"

class MySQL;
class StatusManager;

/// A headless world on a given data directory for player-state tests: the runner's modules, the
/// game's content, a manual wall clock (9:00 on 26 December 2026 unless given) and the log
/// captured. The application object is made and its first frame run, so the save store is open;
/// boot() then makes the player state. Two harnesses made one after the other on the same
/// directory are two runs of the game.
class StateHarness {
 public:
  explicit StateHarness(const std::string& dataDir, long long clockTicks = 0);
  ~StateHarness();

  engine::World& world() { return world_; }
  /// The open save store.
  MySQL& store();
  /// Makes the player state and runs frames until it has loaded or created the game.
  StatusManager& boot();
  /// Runs frames of 1/60 s.
  void frames(int n);
  /// Moves the wall clock (time passing while the game is away).
  void shiftClock(double seconds);

 private:
  engine::World world_;
};
