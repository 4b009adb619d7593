#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/world/Station.h"

class Penguin;

/// What a station's own class gives its residents: the number of walk lists of each rank and the
/// fixed activities (rank, resident index from 0, the penguin action).
struct StationResidentTable {
  struct Activity {
    int32_t rank;
    int32_t index;
    void (Penguin::*action)();
  };
  std::array<int32_t, 5> walkLists;
  std::vector<Activity> activities;

  /// The table of station 1 to 20 (an empty one for other numbers).
  static const StationResidentTable& of(int32_t stationNo);
  /// Sizes each rank's walk lists to the table's count (the missing ones empty), then hands list p of
  /// rank r to resident p of rank r.
  static void walkListsSet(Station& station, const StationResidentTable& table);
  /// Calls every activity on its resident, whatever the station's level and rank.
  static void activitiesSet(Station& station, const StationResidentTable& table);
};

/// The behaviour every station class shares: its walk lists handed over at creation and its fixed
/// activities applied by stationPenguinUpdate.
template <int32_t N>
class StationResidents : public Station {
 public:
  void stationPenguinUpdate() override { StationResidentTable::activitiesSet(*this, StationResidentTable::of(N)); }

 protected:
  void onCreate() override {
    Station::onCreate();
    StationResidentTable::walkListsSet(*this, StationResidentTable::of(N));
  }
};

// Station 12, with its bicycle, has its own header.
class Station1 : public StationResidents<1> { ENGINE_COMPONENT(Station1) };
class Station2 : public StationResidents<2> { ENGINE_COMPONENT(Station2) };
class Station3 : public StationResidents<3> { ENGINE_COMPONENT(Station3) };
class Station4 : public StationResidents<4> { ENGINE_COMPONENT(Station4) };
class Station5 : public StationResidents<5> { ENGINE_COMPONENT(Station5) };
class Station6 : public StationResidents<6> { ENGINE_COMPONENT(Station6) };
class Station7 : public StationResidents<7> { ENGINE_COMPONENT(Station7) };
class Station8 : public StationResidents<8> { ENGINE_COMPONENT(Station8) };
class Station9 : public StationResidents<9> { ENGINE_COMPONENT(Station9) };
class Station10 : public StationResidents<10> { ENGINE_COMPONENT(Station10) };
class Station11 : public StationResidents<11> { ENGINE_COMPONENT(Station11) };
class Station13 : public StationResidents<13> { ENGINE_COMPONENT(Station13) };
class Station14 : public StationResidents<14> { ENGINE_COMPONENT(Station14) };
class Station15 : public StationResidents<15> { ENGINE_COMPONENT(Station15) };
class Station16 : public StationResidents<16> { ENGINE_COMPONENT(Station16) };
class Station17 : public StationResidents<17> { ENGINE_COMPONENT(Station17) };
class Station18 : public StationResidents<18> { ENGINE_COMPONENT(Station18) };
class Station19 : public StationResidents<19> { ENGINE_COMPONENT(Station19) };
class Station20 : public StationResidents<20> { ENGINE_COMPONENT(Station20) };
