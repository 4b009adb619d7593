#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/MapData.h"
#include "data/RailWalk.h"

class StationData;

/// How fast a new player reaches the first stations on a board: seeded games of a player who,
/// after the opening's throw, always picks the reachable square nearest (by route steps) to the
/// next goal, builds each station on arrival (waiting for the money if short) and pays the door
/// before station 4 once it can. Throws use the board's own route search and step counts.
///
/// What the games assume beyond the board's rules:
/// - a throw, from the fire button to the next one (ride and pickup popup included), takes
///   kThrowSeconds; waits for gunpowder or money take exactly as long as the rules say;
/// - the opening ends after its first throw (4); time counts from there;
/// - no video is watched (no three-dice shot, no video rewards), event squares pay nothing, no
///   skill or animal is used;
/// - before each throw the player buys, one at a time, every level of a built station that pays
///   for itself within ten minutes of income, but never while a goal's price is waiting;
/// - coin squares pay income x a uniform whole number of seconds in their range, gunpowder squares
///   1, both on every landing; a chest pays its ticket on the first landing, drawn as the board
///   draws it;
/// - a dice ticket is fired when its number reaches the goal, or when the gunpowder is out (the
///   gunpowder ticket first); a ticket shot spends no gunpowder and leaves the recovery clock alone.
class PaceSim {
 public:
  static constexpr double kThrowSeconds = 25;

  /// One game's arrival at a goal station.
  struct Arrival {
    bool reached = false;
    int32_t throws = 0;      ///< throws since the opening's, until the arrival
    double minutes = 0;      ///< play time since the opening, until the station is built
    double moneyOnArrival = 0;
  };
  /// A goal's figures over all games.
  struct Figures {
    int32_t station = 0;
    int32_t games = 0;
    int32_t reached = 0;
    double medianThrows = 0, worstThrows = 0;
    double medianMinutes = 0, worstMinutes = 0;
  };

  /// `grid` as loaded from the board table (numbered here); `stations` indexed by station number
  /// (entry 0 unused); `doorStations` the built stations the first door asks for.
  PaceSim(const MapGrid& grid, const std::vector<const StationData*>& stations, int32_t doorStations);

  /// Plays one seeded game to stations 2, 3 and 4 in turn; arrivals in that order.
  std::vector<Arrival> play(uint32_t seed) const;
  /// Plays games seeded 1 to `games` and sums them up per goal station (2, 3, 4).
  std::vector<Figures> run(int32_t games) const;
  /// The figures as a printed table.
  static std::string table(const std::vector<Figures>& figures);

  /// The limits the board must keep for station 2, in minutes.
  static constexpr double kMedianMinutesMax = 10;
  static constexpr double kWorstMinutesMax = 20;

 private:
  struct Game;
  /// The fewest steps from a train place to a cell, either way round, as the board counts them.
  static int32_t stepsTo(Game& g, const RailPos& from, PlaceXY target);
  /// One throw of n: the train moves to the end nearest the target and takes what lies there;
  /// true when it stops on the target.
  bool throwDice(Game& g, int32_t n, PlaceXY target) const;

  MapGrid grid_;
  std::vector<const StationData*> stations_;
  int32_t doorStations_ = 0;
  int32_t railCount_ = 0;
};
