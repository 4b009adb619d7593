#include <algorithm>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/world/MasMark.h"
#include "board/world/Rail.h"
#include "board/world/Train1.h"
#include "data/Pro.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/render/ScreenLocator.h"
#include "support/SaveRows.h"

namespace {

constexpr float W = MapData::WORLD_BLOCK_WIDTH_HEIGHT;

glm::vec3 cellWorld(int32_t x, int32_t y) {
  return {W * static_cast<float>(x - Pro::MAP_X / 2), 0, W * static_cast<float>(Pro::MAP_Y / 2 - y)};
}

int plays(BoardFixture& b, const std::string& clip) {
  int n = 0;
  for (const auto& e : b.h.world().module<engine::AudioSystem>().recorder()->events())
    n += e.kind == engine::AudioEvent::Kind::Play && e.clip == clip;
  return n;
}

// A tap on a 3-D object where the main camera shows it: press, hold 0.1 s, release.
bool tapObject(BoardFixture& b, const engine::GameObject& object) {
  glm::vec2 p;
  if (!engine::ScreenLocator::locate(b.h.world(), object, p)) return false;
  b.down(1, p);
  b.frame(6);
  b.up(1, p);
  b.frame(1);
  return true;
}

int32_t pieceOf(int32_t x, int32_t y) {
  const MapData& c = Pro::Instance()->mapDatas[y][x];
  if (!c.placeX() || c.placeX()->empty()) return 0;
  return Pro::Instance()->mapDatas[(*c.placeY())[0]][(*c.placeX())[0]].railIndex();
}

// From the start square of a new game the four-step marks stand in the world while the throw
// waits for a pick; a tap on one starts the move, the rails of its route open and the front car
// rides there and pays the square's pickup; the save holds the new square, heading and rails.
TEST(Route, ThrowPickAndRide) {
  BoardFixture b;
  GameScene& s = *b.scene;
  StatusManager& st = *StatusManager::Instance();
  ASSERT_EQ(st.trainPlaceX, 7);
  ASSERT_EQ(st.trainPlaceY, 95);
  s.masCount = 4;
  s.setMasMarkPoint();
  ASSERT_FALSE(s.masMarks.empty());
  for (const auto& m : s.masMarks) {
    EXPECT_FALSE(m->gameObject().activeSelf()) << "made hidden";
    const glm::vec3 p = m->transform().localPosition();
    EXPECT_EQ(p, cellWorld(m->placeX, m->placeY) + glm::vec3(0, 2, 0));
  }
  s.diceEvent = 7;
  b.frame();
  MasMark& mark = *s.masMarks[0];
  EXPECT_TRUE(mark.gameObject().activeSelf());
  const int confirms = plays(b, "ボタン決定音_プニッ");
  ASSERT_TRUE(tapObject(b, mark.gameObject()));
  EXPECT_EQ(s.diceEvent, 8);
  EXPECT_EQ(s.moveMasMark.get(), &mark);
  b.frame(2);
  EXPECT_EQ(plays(b, "ボタン決定音_プニッ"), confirms + 1);

  // States 8 to 10: a second later the rails start opening and the saved square is the
  // destination; a second after that the car sets off; the move ends once both are done.
  const int32_t rootNo = mark.rootNo;
  EXPECT_TRUE(b.h.until([&] { return s.diceEvent == 9; }, 90));
  EXPECT_TRUE(s.railCoroutineRunning || st.railKaihouFlg[pieceOf(mark.placeX, mark.placeY)] == 1);
  EXPECT_EQ(st.trainPlaceX, mark.placeX);
  EXPECT_EQ(st.trainPlaceY, mark.placeY);
  EXPECT_EQ(st.trainHoukou, mark.houkou);
  EXPECT_FALSE(s.train1->moveFlg);
  EXPECT_TRUE(b.h.until([&] { return s.diceEvent == 10; }, 90));
  EXPECT_TRUE(s.train1->moveFlg);
  EXPECT_TRUE(b.h.until([&] { return s.diceEvent == 0; }, 60 * 30));
  EXPECT_FALSE(s.train1->moveFlg);
  EXPECT_FALSE(s.railCoroutineRunning);
  EXPECT_TRUE(s.cameraViewer->cameraControlFlg);
  b.frame(3);
  EXPECT_EQ(plays(b, "汽車_汽笛音2"), 1);
  EXPECT_EQ(plays(b, "汽車_出発進行"), 1);
  const glm::vec3 end = cellWorld(mark.placeX, mark.placeY);
  const glm::vec3 at = s.train1->transform().position();
  EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(end.x, end.z)), 0, 0.2f);
  EXPECT_EQ(s.masCount, 0);
  const MapData& square = Pro::Instance()->mapDatas[mark.placeY][mark.placeX];
  ASSERT_EQ(square.masType(), 3);
  ASSERT_GE(square.itemNo(), 51);
  ASSERT_LE(square.itemNo(), 54);
  ASSERT_EQ(s.masGetItemNos.size(), 1u);
  EXPECT_EQ(s.masGetItemNos[0], square.itemNo());
  EXPECT_TRUE(s.itemGetPopOpenFlg);
  for (std::size_t i = 0; i < s.railKaihouPlaceX[rootNo].size(); ++i)
    EXPECT_EQ(st.railKaihouFlg[pieceOf(s.railKaihouPlaceX[rootNo][i], s.railKaihouPlaceY[rootNo][i])], 1);

  st.dataSave();
  const auto rows = saveRows(b.h.dataDir());
  EXPECT_EQ(rows.at("trainPlaceX").first, std::to_string(mark.placeX));
  EXPECT_EQ(rows.at("trainPlaceY").first, std::to_string(mark.placeY));
  EXPECT_EQ(rows.at("trainHoukou").first, std::to_string(static_cast<int>(mark.houkou)));
  // The rail flags are saved as one comma-separated text.
  std::vector<int32_t> saved;
  std::stringstream text(rows.at("railKaihouFlg").first);
  for (std::string item; std::getline(text, item, ',');)
    saved.push_back(std::stoi(item));
  EXPECT_EQ(saved, st.railKaihouFlg);
}

TEST(Route, PicksOutsideTheChoiceAndOnUnclearedObstacles) {
  BoardFixture b;
  GameScene& s = *b.scene;
  StatusManager& st = *StatusManager::Instance();
  // Obstacle 201 at (81, 94): find a throw from a square beside it whose marks include it.
  const PlaceXY gate = Pro::getOjamaPlaceXY(201);
  int32_t index = -1;
  for (int32_t count = 1; count <= 12 && index < 0; ++count) {
    st.trainPlaceX = gate.x - 6;
    st.trainPlaceY = gate.y;
    st.trainHoukou = StatusManager::TrainHoukou::Right;
    s.masCount = count;
    s.setMasMarkPoint();
    for (std::size_t i = 0; i < s.masMarks.size(); ++i)
      if (s.masMarks[i]->placeX == gate.x && s.masMarks[i]->placeY == gate.y) index = static_cast<int32_t>(i);
  }
  ASSERT_GE(index, 0) << "a route ends on the obstacle with its last step";
  s.diceEvent = 5;
  EXPECT_FALSE(s.moveMasMarkSet(index)) << "only while the throw waits for a pick";
  EXPECT_EQ(s.diceEvent, 5);
  s.diceEvent = 7;
  EXPECT_FALSE(s.moveMasMarkSet(index));
  EXPECT_EQ(s.diceEvent, 7) << "the obstacle keeps the choice open";
  EXPECT_EQ(s.moveMasMark.get(), s.masMarks[static_cast<std::size_t>(index)].get());
  EXPECT_FALSE(s.moveMasMarkSet(static_cast<int32_t>(s.masMarks.size())));
  s.diceEvent = 0;
}

// A search that leaves no usable square ends the throw instead of waiting for a pick: the board
// is free again, the camera is the player's, and the gunpowder stays spent.
TEST(Route, AThrowWithNoReachableSquareEndsAtOnce) {
  BoardFixture b;
  GameScene& s = *b.scene;
  StatusManager& st = *StatusManager::Instance();
  const int32_t kayaku = st.kayaku;
  s.masCount = 0;
  s.setMasMarkPoint();
  ASSERT_TRUE(s.masMarks.empty());
  s.cameraViewer->cameraControlFlg = false;
  s.diceEvent = 7;
  b.frame();
  EXPECT_EQ(s.diceEvent, 0);
  EXPECT_TRUE(s.cameraViewer->cameraControlFlg);
  b.frame();
  EXPECT_FALSE(s.ensyutsuFlg) << "the board is not busy any more";
  EXPECT_EQ(st.kayaku, kayaku);
  EXPECT_GE(GameHarness::logIndex("行けるマスがありません"), 0);
}

TEST(Route, RailsOpenSquareBySquareWithAPauseForEachNewSquare) {
  BoardFixture b;
  GameScene& s = *b.scene;
  StatusManager& st = *StatusManager::Instance();
  s.masCount = 6;
  s.setMasMarkPoint();
  ASSERT_FALSE(s.masMarks.empty());
  MasMark& mark = *s.masMarks[0];
  // Close every piece of the route but the first (the train's own), so each must open.
  std::vector<int32_t> pieces;
  int paused = 0;
  for (std::size_t i = 0; i < s.railKaihouPlaceX[mark.rootNo].size(); ++i) {
    const int32_t x = s.railKaihouPlaceX[mark.rootNo][i], y = s.railKaihouPlaceY[mark.rootNo][i];
    const int32_t p = pieceOf(x, y);
    if (i == 0 || std::find(pieces.begin(), pieces.end(), p) != pieces.end()) continue;
    pieces.push_back(p);
    st.railKaihouFlg[p] = 0;
    paused += Pro::Instance()->mapDatas[y][x].masType() < 9;
  }
  ASSERT_GT(paused, 2);
  const int effects = plays(b, "レールがでるとき_もきゅ");
  s.startRoutine(s.railCoroutine(s.moveMasMark = s.masMarks[0]));
  s.startRoutine(s.railCoroutine(s.masMarks[0]));  // a second start while it runs ends at once
  int frames = 0;
  while (s.railCoroutineRunning && frames < 600)
    b.frame(), ++frames;
  EXPECT_NEAR(frames / 60.0, 0.2 * paused, 2 / 60.0);
  for (int32_t p : pieces)
    EXPECT_EQ(st.railKaihouFlg[p], 1);
  b.frame(2 * static_cast<int>(pieces.size()));
  EXPECT_GE(plays(b, "レールがでるとき_もきゅ"), effects + 1);
  // Already open, the same route costs no time.
  s.startRoutine(s.railCoroutine(s.masMarks[0]));
  b.frame();
  EXPECT_FALSE(s.railCoroutineRunning);
}

// Two effects on one piece within 2 s: each is removed 2 s after it started.
TEST(Route, ASecondEffectOnARailDoesNotKeepTheFirstForEver) {
  BoardFixture b;
  GameScene& s = *b.scene;
  Rail& rail = *s.rails[1];
  const auto effects = [&] {
    int n = 0;
    for (const auto& c : rail.gameObject().children())
      n += c->name().find("Particle") != std::string::npos;
    return n;
  };
  const int before = effects();
  rail.railKaihouParticlePlay();
  b.seconds(1);
  rail.itemGetParticlePlay();
  b.frame();
  EXPECT_EQ(effects(), before + 2);
  b.seconds(1.1);
  EXPECT_EQ(effects(), before + 1);
  b.seconds(1);
  EXPECT_EQ(effects(), before);
}

}  // namespace
