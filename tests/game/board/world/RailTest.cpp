/*
 * Changes progress flags on the packaged board and checks that track, markers and gates follow.
 * Tests find a rail by the data of its square, write the opened, taken or obstacle value in
 * StatusManager, and call railUpdate to have the rail read them again. What is then compared is
 * which child objects are active. The last test uses the scene's own railUpdate, which works out a
 * percentage over all pieces.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/world/MasLock.h"
#include "board/world/Rail.h"
#include "board/world/UnlockMas.h"
#include "data/Pro.h"
#include "engine/physics/BoxCollider.h"

namespace {

// The map is indexed row first, so placeY comes before placeX.
const MapData& cellOf(const Rail& r) {
  return Pro::Instance()->mapDatas[r.placeY][r.placeX];
}

// The first rail of the packaged board whose square matches.
Rail* findRail(GameScene& s, const std::function<bool(const MapData&)>& match) {
  // Starts at slot 1 and skips empty slots before touching their square. Only squares of rail type
  // 1 qualify, and null comes back when none matches, so callers assert on the result.
  for (std::size_t k = 1; k < s.rails.size(); ++k)
    if (s.rails[k] && cellOf(*s.rails[k]).railType() == 1 && match(cellOf(*s.rails[k])))
      return s.rails[k].get();
  return nullptr;
}

// A missing object counts as off, the same as a hidden one.
bool on(const engine::Ref<engine::GameObject>& g) {
  return g && g->activeSelf();
}
template <class T>
bool onC(const engine::Ref<T>& c) {
  return c && c->gameObject().activeSelf();
}

// The flag list is indexed by the square's railIndex, not by the rail's position in the scene's
// list.
void setTaken(const Rail& r, bool taken) {
  StatusManager::Instance()->railItemGetFlg[static_cast<std::size_t>(cellOf(r).railIndex())] = taken ? 1 : 0;
}

}  // namespace

TEST(Rail, TheLookFollowsTheOpenedAndTakenFlagsSquareBySquare) {
  BoardFixture b;
  GameScene& s = *b.scene;
  StatusManager& st = *StatusManager::Instance();
  struct Case {
    const char* name;
    std::function<bool(const MapData&)> match;
    bool markerWhenTaken;  // the square's own marker (else the plain one) once taken
  } cases[] = {
      {"coin", [](const MapData& c) { return c.masType() == 3 && c.itemNo() == 51; }, true},
      {"treasure", [](const MapData& c) { return c.masType() == 3 && c.itemNo() > 100 && c.itemNo() <= 150; },
       false},
      {"animal", [](const MapData& c) { return c.masType() == 3 && c.itemNo() > 150 && c.itemNo() <= 200; },
       false},
      {"roulette", [](const MapData& c) { return c.masType() == 3 && c.itemNo() == 311; }, false},
      {"warp", [](const MapData& c) { return c.masType() == 3 && c.itemNo() >= 331 && c.itemNo() <= 338; },
       true},
      {"station", [](const MapData& c) { return c.masType() == 1; }, true},
  };
  // Each square is taken through both ends: closed and untaken, then opened and taken. Closed, it
  // shows unlocks[0] and its own marker unlock_mas2. Opened, rails[0] replaces unlocks[0], and
  // exactly one marker stays: a coin keeps unlock_mas2, a treasure changes to unlock_mas1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rail* r = findRail(s, c.match);
    ASSERT_NE(r, nullptr);
    const std::size_t index = static_cast<std::size_t>(cellOf(*r).railIndex());
    st.railKaihouFlg[index] = 0;
    setTaken(*r, false);
    r->railUpdate();
    EXPECT_FALSE(on(r->rails[0]));
    EXPECT_TRUE(on(r->unlocks[0]));
    EXPECT_TRUE(onC(r->unlock_mas2));
    EXPECT_FALSE(onC(r->unlock_mas1));
    st.railKaihouFlg[index] = 1;
    setTaken(*r, true);
    r->railUpdate();
    EXPECT_TRUE(on(r->rails[0]));
    EXPECT_FALSE(on(r->unlocks[0]));
    EXPECT_EQ(onC(r->unlock_mas2), c.markerWhenTaken);
    EXPECT_EQ(onC(r->unlock_mas1), !c.markerWhenTaken);
  }
  // A station keeps its marker but loses its star once reached.
  Rail* station = findRail(s, cases[5].match);
  // The loop's last row left this same station opened and taken, which is why the star is already
  // off here.
  EXPECT_FALSE(on(station->unlock_mas2->bigStar));
  setTaken(*station, false);
  station->railUpdate();
  EXPECT_TRUE(on(station->unlock_mas2->bigStar));
  // Plain track shows the plain-square marks.
  Rail* plain = findRail(s, [](const MapData& c) { return c.masType() == 0; });
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(onC(plain->unlock_mas1));
}

TEST(Rail, GatesFollowTheirFlagExceptDuringTheDoorPresentationAndTrackBehindThemHides) {
  BoardFixture b;
  GameScene& s = *b.scene;
  StatusManager& st = *StatusManager::Instance();
  Rail* gate = nullptr;
  // Pinned to one gate by column 81 and row 94, because the door and penguin offsets checked below
  // belong to a gate on the far side.
  for (std::size_t k = 1; k < s.rails.size() && !gate; ++k)
    if (cellOf(*s.rails[k]).masType() == 4 && s.rails[k]->placeX == 81 && s.rails[k]->placeY == 94)
      gate = s.rails[k].get();
  ASSERT_NE(gate, nullptr);
  auto* lock = dynamic_cast<MasLock*>(gate->unlock_mas2.get());
  ASSERT_NE(lock, nullptr);
  setTaken(*gate, false);
  gate->railUpdate();
  EXPECT_TRUE(on(lock->mas_lock));
  EXPECT_TRUE(on(lock->door));
  EXPECT_FALSE(on(lock->unlock_mas));
  EXPECT_FLOAT_EQ(lock->tobira->transform().localPosition().z, -4.12f) << "a far-side gate";
  EXPECT_FLOAT_EQ(lock->penguinR->transform().localPosition().z, -2.81f);
  // While the door opens, a refresh leaves the gate as the presentation set it.
  setTaken(*gate, true);
  // The flag already says taken, yet the door must stay: obeying the flag now would remove it in
  // the middle of its opening. Once the event is back at 0, the same flag takes effect.
  s.ojamaKaihouEvent = 2;
  gate->railUpdate();
  EXPECT_TRUE(on(lock->door));
  s.ojamaKaihouEvent = 0;
  gate->railUpdate();
  EXPECT_FALSE(on(lock->door));
  EXPECT_TRUE(on(lock->unlock_mas));

  // Track behind an obstacle not yet cleared is hidden with its marker.
  Rail* far = nullptr;
  // Hidden means strictly above the cleared level, so raising the level to exactly the rail's own
  // is enough to show it.
  for (std::size_t k = 1; k < s.rails.size() && !far; ++k)
    if (cellOf(*s.rails[k]).kaihouLevel() > st.ojamaKaihouLevel) far = s.rails[k].get();
  ASSERT_NE(far, nullptr);
  EXPECT_FALSE(far->gameObject().activeSelf());
  st.ojamaKaihouLevel = cellOf(*far).kaihouLevel();
  far->railUpdate();
  EXPECT_TRUE(far->gameObject().activeSelf());
}

TEST(Rail, TheOpenedRailGoalIsTheTruncatedPercentOfOpenedPieces) {
  BoardFixture b;
  StatusManager& st = *StatusManager::Instance();
  // Kept because the list is replaced twice below and has to be put back for whoever uses the
  // status next.
  const std::vector<int32_t> saved = st.railKaihouFlg;
  // Three of seven entries are non-zero, and 300 / 7 = 42.86 is cut to 42, not rounded to 43. The
  // 2 counts as one opened piece: a sum of the values would give 57.
  st.railKaihouFlg = {0, 1, 0, 1, 0, 2, 0};
  b.scene->railUpdate();
  EXPECT_EQ(st.mokuhyouTasseiJoukyous[9], 42);
  st.railKaihouFlg.clear();
  b.scene->railUpdate();
  EXPECT_EQ(st.mokuhyouTasseiJoukyous[9], 0) << "an empty list is no division by zero";
  st.railKaihouFlg = saved;
}
