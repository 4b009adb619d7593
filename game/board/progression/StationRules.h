#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Pro.h"
#include "data/StationData.h"
#include "data/StatusManager.h"

/// The display rules the station list row and the detail popup share: the level-up step, the
/// extension thresholds, the levels left, the experience bar and the press and hold timings.
struct StationRules {
  /// Station n's master row, or nullptr outside the table.
  static const StationData* data(int32_t n) {
    const Pro* pro = Pro::InstanceIfAny();
    if (!pro || n < 1 || static_cast<std::size_t>(n) >= pro->stationDatas.size()) return nullptr;
    return pro->stationDatas[static_cast<std::size_t>(n)].get();
  }
  /// Station n's level and rank in the player state (0 outside the lists).
  static int32_t level(int32_t n) { return entry(StatusManager::Instance()->stationLevels, n); }
  static int32_t rank(int32_t n) { return entry(StatusManager::Instance()->stationRanks, n); }
  static int32_t entry(const std::vector<int32_t>& list, int32_t n) {
    return n >= 0 && static_cast<std::size_t>(n) < list.size() ? list[static_cast<std::size_t>(n)] : 0;
  }

  /// Levels per level-up by the step selector: 0 → 1, 1 → 5, 2 → 10, anything else 0.
  static int32_t lvupStep(int32_t selectFlg) {
    switch (selectFlg) {
      case 0:
        return 1;
      case 1:
        return 5;
      case 2:
        return 10;
      default:
        return 0;
    }
  }
  /// The selector's next value: 0 → 1 → 2 → 0.
  static int32_t nextSelectFlg(int32_t selectFlg) { return selectFlg + 1 > 2 ? 0 : selectFlg + 1; }

  /// The level at which a station of rank r (1 to 4) needs the extension to rank r + 1; 0 for others.
  static int32_t threshold(int32_t rank) {
    switch (rank) {
      case 1:
        return StatusManager::STATION_RANK2_RANKUP_JOUKEN_LV;
      case 2:
        return StatusManager::STATION_RANK3_RANKUP_JOUKEN_LV;
      case 3:
        return StatusManager::STATION_RANK4_RANKUP_JOUKEN_LV;
      case 4:
        return StatusManager::STATION_RANK5_RANKUP_JOUKEN_LV;
      default:
        return 0;
    }
  }
  /// The next step from level L at rank R reaches the extension threshold (ranks 1 to 4 only).
  static bool reachesExtension(int32_t level, int32_t rank, int32_t step) {
    const int32_t t = threshold(rank);
    return t > 0 && std::min(level + step, StatusManager::STATION_LV_MAX) >= t;
  }

  /// The levels-left count and the words after it ("で増築" or "でMAX").
  struct LevelsLeft {
    int32_t count;
    std::string words;
  };
  static LevelsLeft levelsLeft(int32_t level, int32_t rank) {
    if (level >= StatusManager::STATION_LV_MAX) return {0, "でMAX"};
    const int32_t t = threshold(rank);
    if (t > 0) return {std::max(t - level, 0), "で増築"};
    return {std::max(StatusManager::STATION_LV_MAX - level, 0), "でMAX"};
  }

  /// The experience bar's fill towards the next extension, in single precision; none for ranks
  /// outside 1 to 5 (the bar is left as it is).
  static std::optional<float> expBarFill(int32_t level, int32_t rank) {
    const auto l = static_cast<float>(level);
    switch (rank) {
      case 1:
        return (l - 1.0f) / (201.0f - 2.0f);
      case 2:
        return (l - 201.0f) / (401.0f - 201.0f - 1.0f);
      case 3:
        return (l - 401.0f) / (601.0f - 401.0f - 1.0f);
      case 4:
        return (l - 601.0f) / (801.0f - 601.0f - 1.0f);
      case 5:
        return (l - 801.0f) / (999.0f - 801.0f);
      default:
        return std::nullopt;
    }
  }

  /// Analytics name of a station event: "StationNo0" + n below 10, else "StationNo" + n, then the
  /// suffix (": RANK1", ": MAX").
  static std::string analyticsName(int32_t stationNo, const std::string& suffix) {
    return (stationNo < 10 ? "StationNo0" : "StationNo") + std::to_string(stationNo) + suffix;
  }
};

/// Hold-to-repeat of a level-up button: once the press has lasted SCROLL_DOWN_KEIZOKU_MOKUHYOU_TIME1
/// it fires, then each SCROLL_DOWN_KEIZOKU_MOKUHYOU_TIME2 counted from the previous firing, at most
/// once a frame, while the press still counts.
struct StationLvupHold {
  int32_t& downFlg;
  int64_t& downKeizokuTime;
  int32_t& downKeizokuFlg;

  /// One frame; `stop` ends the hold (the extension confirmation is open or the button is hidden).
  /// True when the level-up bit is to be set.
  bool step(int64_t now, bool stop) const {
    if (downFlg <= 0) return false;
    if (stop) {
      downFlg = 0;
      return false;
    }
    const int64_t wait = downKeizokuFlg == 0 ? StatusManager::SCROLL_DOWN_KEIZOKU_MOKUHYOU_TIME1
                                             : StatusManager::SCROLL_DOWN_KEIZOKU_MOKUHYOU_TIME2;
    if (now - downKeizokuTime < wait) return false;
    downKeizokuTime = now;
    downKeizokuFlg = 1;
    return true;
  }
};
