#include "PaceSim.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "board/machines/MasMarkSearch.h"
#include "data/MasCountSearch.h"
#include "data/Pro.h"
#include "data/RailNumbering.h"
#include "data/StationData.h"
#include "data/StatusManager.h"

namespace {

using SM = StatusManager;

constexpr int32_t kFirstThrows[] = {4, 2, 3, 6, 1};
constexpr int32_t kDoor = 201;
// Route steps searched for the nearest end: far beyond the board's 100, so that a goal further
// away still gives the player a direction.
constexpr int32_t kStepLimit = 2000;
// A level is bought when it pays for itself within this many seconds of income.
constexpr double kPaybackSeconds = 600;
// A game that has not arrived after this long is counted as never arriving.
constexpr double kGiveUpSeconds = 48 * 3600.0;

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

struct PaceSim::Game {
  explicit Game(const MapGrid& grid, uint32_t seed) : marks(grid), counts(grid), rng(seed) {}
  MasMarkSearch marks;
  MasCountSearch counts;
  std::mt19937 rng;
  RailPos train{7, 95, TrainHoukou::Bottom};
  std::vector<int32_t> railItemGetFlg;
  std::vector<int32_t> levels;
  int32_t throwsDone = 0;  // the opening's included
  int32_t tickets[8] = {};  // dice tickets 1 to 6 and the gunpowder ticket (7)
  int32_t kayaku = 5;
  double money = 0;
  double spec = 0;
  double clock = 0;  // seconds since the opening ended
  double lastShot = 0;

  int32_t nextDice() {
    if (throwsDone < static_cast<int32_t>(std::size(kFirstThrows))) return kFirstThrows[throwsDone];
    return 1 + static_cast<int32_t>(rng() % 6);
  }
  // Buys every station level that pays for itself soon, cheapest first.
  void levelUp(const std::vector<const StationData*>& stations) {
    for (bool bought = true; bought;) {
      bought = false;
      for (std::size_t n = 1; n < levels.size(); ++n) {
        const int32_t lv = levels[n];
        if (lv <= 0 || lv >= SM::STATION_LV_MAX) continue;
        const double price = stations[n]->getLvupPrice(lv, 0);
        const double gain = stations[n]->getSpec(lv + 1, 1) - stations[n]->getSpec(lv, 1);
        if (price > money || gain <= 0 || price > gain * kPaybackSeconds) continue;
        money -= price;
        spec += gain;
        ++levels[n];
        bought = true;
      }
    }
  }
  // Time passes: income is paid by the second as it goes.
  void wait(double seconds) {
    clock += seconds;
    money += spec * seconds;
  }
};

PaceSim::PaceSim(const MapGrid& grid, const std::vector<const StationData*>& stations, int32_t doorStations)
    : grid_(grid), stations_(stations), doorStations_(doorStations) {
  railCount_ = RailNumbering::number(grid_);
}

int32_t PaceSim::stepsTo(Game& g, const RailPos& from, PlaceXY target) {
  if (from.x == target.x && from.y == target.y) return 0;
  bool ambiguous = false;
  const int32_t forward = g.counts.search(from, target, kStepLimit, ambiguous);
  const int32_t reverse = g.counts.search({from.x, from.y, RailWalk::reversed(from.houkou)}, target, kStepLimit,
                                          ambiguous);
  return std::min(forward, reverse);
}

bool PaceSim::throwDice(Game& g, int32_t n, PlaceXY target) const {
  std::vector<std::vector<int32_t>> kx, ky, rx, ry;
  const auto ends = g.marks.search(g.train, n, g.railItemGetFlg, {kx, ky, rx, ry});
  const MasMarkPlace* best = nullptr;
  int32_t bestSteps = 0;
  bool bestIsDoor = false;
  for (const MasMarkPlace& e : ends) {
    const MapData& c = grid_[e.placeY][e.placeX];
    // A closed door is offered, but picking it only asks for its price.
    const bool door = c.masType() == 4 && g.railItemGetFlg[c.railIndex()] < 1;
    const bool payable =
        door && c.itemNo() == kDoor &&
        std::count_if(g.levels.begin(), g.levels.end(), [](int32_t l) { return l > 0; }) >= doorStations_ &&
        g.money >= 4 * stations_[4]->getLvupPrice(0, 0);
    if (door && !payable) continue;
    const int32_t steps = stepsTo(g, {e.placeX, e.placeY, e.houkou}, target);
    if (!best || steps < bestSteps) best = &e, bestSteps = steps, bestIsDoor = door;
  }
  if (!best) return false;
  g.train = {best->placeX, best->placeY, best->houkou};
  const MapData& c = grid_[best->placeY][best->placeX];
  if (bestIsDoor) {
    g.money -= 4 * stations_[4]->getLvupPrice(0, 0);
    g.railItemGetFlg[c.railIndex()] = 1;
  } else if (c.masType() == 3 && c.itemNo() == 51) {
    g.money += g.spec * (SM::TSUUKA_COIN_MONEY_SECOND_MIN +
                         g.rng() % (SM::TSUUKA_COIN_MONEY_SECOND_MAX - SM::TSUUKA_COIN_MONEY_SECOND_MIN + 1));
  } else if (c.masType() == 3 && c.itemNo() == 54) {
    g.kayaku = std::min(g.kayaku + 1, SM::KAYAKU_MAX);
  } else if (c.masType() == 3 && c.itemNo() >= SM::TAKARA_ITEM_INDEX_ADD && c.itemNo() <= SM::ANIMAL_ITEM_INDEX_ADD &&
             g.railItemGetFlg[c.railIndex()] < 1) {
    // A chest holds a dice ticket 1 to 6 (14 % each) or the gunpowder ticket (16 %).
    const int32_t r = 1 + static_cast<int32_t>(g.rng() % 100);
    ++g.tickets[std::min(7, (r + 13) / 14)];
  }
  if (c.masType() == 3) g.railItemGetFlg[c.railIndex()] = 1;
  return best->placeX == target.x && best->placeY == target.y;
}

std::vector<PaceSim::Arrival> PaceSim::play(uint32_t seed) const {
  Game g(grid_, seed);
  g.railItemGetFlg.assign(static_cast<std::size_t>(railCount_) + 1, 0);
  g.levels.assign(stations_.size(), 0);
  g.levels[1] = 1;
  g.spec = stations_[1]->getSpec(1, 1);
  // The stations' ranks stay 1, so income adds up from rank-1 figures.
  std::vector<Arrival> arrivals;
  for (int32_t station : {2, 3, 4}) {
    Arrival a;
    const PlaceXY home = Pro::getStationPlaceXY(station);
    const bool behindDoor = station == 4;
    while (g.clock < kGiveUpSeconds) {
      const MapData& door = grid_[Pro::getOjamaPlaceXY(kDoor).y][Pro::getOjamaPlaceXY(kDoor).x];
      const bool doorOpen = g.railItemGetFlg[door.railIndex()] >= 1;
      const PlaceXY target = behindDoor && !doorOpen ? Pro::getOjamaPlaceXY(kDoor) : home;
      // A dice ticket that lands on the goal is used first; out of gunpowder, the gunpowder ticket,
      // then any dice ticket, before waiting for the recovery.
      g.levelUp(stations_);
      const int32_t away = stepsTo(g, g.train, target);
      int32_t ticket = away >= 1 && away <= 6 && g.tickets[away] > 0 ? away : 0;
      if (!ticket && g.kayaku <= 0 && g.tickets[7] > 0) {
        --g.tickets[7];
        g.kayaku = SM::KAYAKU_KAIFUKU_NUM;
      }
      for (int32_t k = 6; !ticket && g.kayaku <= 0 && k >= 1; --k)
        if (g.tickets[k] > 0) ticket = k;
      if (!ticket && g.kayaku <= 0) {
        // Three come back once the recovery clock, restarted at every shot, has run out.
        g.wait(std::max(0.0, g.lastShot + SM::KAYAKU_INTERVAL_MAX - g.clock));
        g.kayaku = SM::KAYAKU_KAIFUKU_NUM;
      }
      int32_t n = ticket;
      if (ticket) {
        --g.tickets[ticket];
      } else {
        n = g.nextDice();
        --g.kayaku;
        g.lastShot = g.clock;
      }
      ++g.throwsDone;
      const bool opening = g.throwsDone == 1;
      const bool there = throwDice(g, n, target);
      if (!opening) g.wait(kThrowSeconds);
      if (there && target == home) {
        a.reached = true;
        break;
      }
    }
    if (!a.reached) {
      arrivals.push_back(a);
      break;
    }
    a.throws = g.throwsDone - 1;
    a.moneyOnArrival = g.money;
    const double price = stations_[station]->getLvupPrice(0, 0);
    if (g.money < price) g.wait((price - g.money) / g.spec);  // levels wait: the goal comes first
    g.money -= price;
    g.levels[station] = 1;
    g.spec += stations_[station]->getSpec(1, 1);
    a.minutes = g.clock / 60;
    arrivals.push_back(a);
  }
  return arrivals;
}

std::vector<PaceSim::Figures> PaceSim::run(int32_t games) const {
  std::vector<Figures> out;
  std::vector<std::vector<double>> throws(3), minutes(3);
  std::vector<int32_t> reached(3, 0);
  for (int32_t s = 1; s <= games; ++s) {
    const auto arrivals = play(static_cast<uint32_t>(s));
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
      if (!arrivals[i].reached) continue;
      ++reached[i];
      throws[i].push_back(arrivals[i].throws);
      minutes[i].push_back(arrivals[i].minutes);
    }
  }
  for (int32_t i = 0; i < 3; ++i) {
    Figures f;
    f.station = i + 2;
    f.games = games;
    f.reached = reached[i];
    f.medianThrows = median(throws[i]);
    f.medianMinutes = median(minutes[i]);
    f.worstThrows = throws[i].empty() ? 0 : *std::max_element(throws[i].begin(), throws[i].end());
    f.worstMinutes = minutes[i].empty() ? 0 : *std::max_element(minutes[i].begin(), minutes[i].end());
    out.push_back(f);
  }
  return out;
}

std::string PaceSim::table(const std::vector<Figures>& figures) {
  std::string out = "pace: station  reached  throws (median, worst)  minutes (median, worst)\n";
  char line[160];
  for (const Figures& f : figures) {
    std::snprintf(line, sizeof line, "pace: %7d  %3d/%-3d  %8.0f %8.0f  %14.1f %8.1f\n", f.station, f.reached,
                  f.games, f.medianThrows, f.worstThrows, f.medianMinutes, f.worstMinutes);
    out += line;
  }
  return out;
}
