/*
 * Checks the popup that announces the next destination, first through its static rules and then on
 * a live board. destination() picks a door (201 upwards), a station number or 0 for nothing left,
 * and nokoriMasLabel() turns a distance into text. The board tests set station levels before the
 * scene is built, since the popup shows itself at the start, and then follow its pictures, its
 * animation and its closing frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../BoardFixture.h"
#include "board/progression/MokutekichiPop.h"
#include "data/MapData.h"
#include "data/Pro.h"
#include "data/StationData.h"
#include "data/StatusManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using SM = StatusManager;

// Station levels 1..20 (entry 0 unused): the first `reached` at `level`, the rest locked.
std::vector<int32_t> levels(int reached, int32_t level = 1) {
  // A level of -1 means locked, 0 means the condition is met but nothing is built, and 1 or more
  // means built. Both 0 and above count as reached.
  std::vector<int32_t> l(21, -1);
  for (int n = 1; n <= reached; ++n)
    l[static_cast<std::size_t>(n)] = level;
  return l;
}

// The cases pin down the order of the rules. All stations reached wins over everything and gives
// 0, even with a door pending (20 reached, door asks 5). Next comes the door, 201 plus the doors
// already freed, if enough stations are reached: one freed and 6 of 6 reached gives 202. Otherwise
// it is the lowest locked station, also when six doors are freed or the condition is -1.
TEST(MokutekichiPop, TheDestinationIsTheNextDoorOnceItsStationsStandElseTheLowestLockedStation) {
  std::vector<int32_t> gap = levels(5);
  gap[3] = -1;  // station 3 still locked behind built ones
  struct Case {
    const char* what;
    std::vector<int32_t> stationLevels;
    int32_t ojamaKaihouLevel, nextDoorCondition, expected;
  } cases[] = {
      {"two stations, the first door asks for 2", levels(2), 0, 2, 201},
      {"two stations, the first door asks for 3", levels(2), 0, 3, 3},
      {"conditions met count as reached", levels(2, 0), 0, 2, 201},
      {"more stations than the door asks", levels(4), 0, 2, 201},
      {"the second door after the first", levels(6), 1, 6, 202},
      {"the sixth door", levels(15), 5, 15, 206},
      {"all six doors freed", levels(16), 6, 3, 17},
      {"an unreadable condition", levels(2), 0, -1, 3},
      {"the lowest locked station, not the one after the last reached", gap, 0, 9, 3},
      {"every station reached", levels(20), 3, 5, 0},
      {"every station with its condition met", levels(20, 0), 6, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MokutekichiPop::destination(c.stationLevels, c.ojamaKaihouLevel, c.nextDoorCondition), c.expected);
  }
}

TEST(MokutekichiPop, SquaresLeftShowTheCountBelowOneHundredElseAQuestionMark) {
  for (auto [count, text] : {std::pair{0, "0"}, {1, "1"}, {99, "99"}, {100, "？"}, {250, "？"}})
    EXPECT_EQ(MokutekichiPop::nokoriMasLabel(count), text) << count;
}

// Signed z angle of a UI element, -180..180.
float zAngle(const engine::Image& image) {
  // Euler angles are read as 0 to 360, so a tilt of -4 arrives as 356 and has to be brought back
  // below zero.
  const float z = image.transform().localEulerAngles().z;
  return z > 180 ? z - 360 : z;
}

TEST(MokutekichiPop, ADoorShowsItsPictureAndSquaresAStationItsNumberAndNameAndTheSignboardSwingsTheShortWay) {
  BoardFixture b([](SM& st) {
    st.tutorialFlg = SM::TUTORIAL_END_ALL;
    for (std::size_t n = 1; n < st.stationLevels.size(); ++n)
      st.stationLevels[n] = n <= 3 ? 1 : -1;
  });
  MokutekichiPop& pop = *b.scene->mokutekichiPop;
  Pro& pro = *Pro::Instance();
  ASSERT_TRUE(pop.isShown());
  ASSERT_EQ(pop.mokutekichiStationNo, 201);
  EXPECT_EQ(pop.mokutekichiStationNameText->text(), "扉のマス");
  EXPECT_TRUE(pop.tobiraImage->gameObject().activeSelf());
  const MapData* door = pro.getOjamaMapData(201);
  ASSERT_TRUE(door && door->placeX() && door->placeY());
  const int32_t toDoor = pro.getMasCount(door->placeX()->front(), door->placeY()->front());
  EXPECT_EQ(pop.nokoriMasText->text(), MokutekichiPop::nokoriMasLabel(toDoor));

  // The opening, the bell, then the swing 5, -4, 3, -2, 1, 0: never the long way round.
  float highest = 0, lowest = 0;
  // Two seconds at 60 frames a second. The extremes are gathered on each frame because a turn the
  // long way round would pass through angles far outside 5 and -4 and still end at 0.
  for (int i = 0; i < 120; ++i) {
    b.frame();
    highest = std::max(highest, zAngle(*pop.kanbanImage));
    lowest = std::min(lowest, zAngle(*pop.kanbanImage));
    const float pulse = pop.penguinImage->transform().localScale().y;
    ASSERT_GE(pulse, 0.999f);
    ASSERT_LE(pulse, 1.051f);
  }
  EXPECT_NEAR(highest, 5, 0.3f);
  EXPECT_NEAR(lowest, -4, 0.3f);
  EXPECT_NEAR(zAngle(*pop.kanbanImage), 0, 0.01f);

  // Opened by hand for a station, although the board's own destination is the door, to cover the
  // other layout on the same popup.
  pop.open(4);
  b.frame();
  EXPECT_EQ(pop.mokutekichiStationNoText->text(), "4");
  EXPECT_EQ(pop.mokutekichiStationNameText->text(), pro.stationDatas[4]->name());
  EXPECT_FALSE(pop.tobiraImage->gameObject().activeSelf());
  const PlaceXY station = Pro::getStationPlaceXY(4);
  EXPECT_EQ(pop.nokoriMasText->text(), MokutekichiPop::nokoriMasLabel(pro.getMasCount(station.x, station.y)));
  // OK only sets its bit; the board closes the popup.
  pop.onButtonFlg = 1;
  b.frame();
  // One frame is enough for the press to be consumed and the buttons disabled, while the popup
  // itself may take longer to disappear; hence the bounded wait below.
  EXPECT_EQ(pop.onButtonFlg, 0);
  EXPECT_FALSE(pop.buttonEnable);
  ASSERT_TRUE(b.h.until([&] { return !pop.isShown(); }, 60));
}

TEST(MokutekichiPop, NoPopupWithoutTheOpeningTutorialOrWithEveryStationReached) {
  for (bool allReached : {false, true}) {
    SCOPED_TRACE(allReached);
    BoardFixture b([&](SM& st) {
      if (!allReached) return;
      st.tutorialFlg = SM::TUTORIAL_END_ALL;
      // Level 0 already counts as reached, so destination() has nothing left to name and the popup
      // stays away even with the tutorials over.
      for (std::size_t n = 1; n < st.stationLevels.size(); ++n)
        st.stationLevels[n] = 0;
    });
    EXPECT_FALSE(b.scene->mokutekichiPop->isShown());
  }
}

}  // namespace
