#pragma once

#include <cstdint>

#include "app/Singleton.h"

/// The player's game state. This first cut carries only what the scene framework reads; the
/// currencies, timers, save and load join it with the player state.
class StatusManager : public Singleton<StatusManager> {
  ENGINE_COMPONENT(StatusManager)

 public:
  /// The train's heading on the board grid: towards row - 1, column + 1, row + 1, column - 1.
  enum class TrainHoukou : int32_t { None = 0, Top = 1, Right = 2, Bottom = 3, Left = 4 };

  static constexpr int32_t STATION_LV_MAX = 999;

  /// The train's grid cell (column, row) and heading.
  int32_t trainPlaceX = 0;
  int32_t trainPlaceY = 0;
  TrainHoukou trainHoukou = TrainHoukou::None;
  /// Level-up batch chosen in the station screens: 0, 1, 2 for 1, 5, 10 levels.
  int32_t stationLvupx10SelectFlg = 0;
  /// A scene exit asked for an interstitial on the next change.
  bool sceneChangeShowInterFlg = false;
  /// An interstitial request has been on record since the last one was shown.
  bool showInterOnceFlg = false;
  bool dataLoadCompleteFlg = false;

  /// Writes the state to the save store.
  void dataSave();

 protected:
  void onCreate() override { keepOnlyInstance(); }
};
