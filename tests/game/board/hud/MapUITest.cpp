/*
 * Tests the board's full map: its drawing in batches, the icons and bubbles of squares, the train
 * marker, the destination panel, and picking a mark during a dice throw. The Map helper holds a
 * fixture with short names for the scene, the map and the player's status; tests set the status
 * first and then open the map, because icons are chosen while it is drawn. Input comes either as
 * bits in onButtonFlg or as real finger taps through HudTaps. Cells are looked up in the grid by
 * what they hold, and icons by the cell they were drawn for. Several tests close and reopen the
 * map to show that nothing is left over from the opening before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HudTaps.h"
#include "app/WritingStyle.h"
#include "board/hud/Header.h"
#include "board/hud/MapStation.h"
#include "board/hud/MapUI.h"
#include "board/hud/MasCountFukidashi.h"
#include "board/hud/MultiDraggable.h"
#include "board/world/MasMark.h"
#include "board/world/Rail.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using SM = StatusManager;

/// The first grid cell that holds a condition; (-1, -1) when none does.
PlaceXY findCell(const std::function<bool(const MapData&)>& wanted) {
  // Searches row by row from y = 0, so the result is the same on each run. The callers check x for
  // -1 before using the cell as an index.
  const MapGrid& grid = Pro::Instance()->mapDatas;
  for (std::size_t y = 0; y < grid.size(); ++y)
    for (std::size_t x = 0; x < grid[y].size(); ++x)
      if (wanted(grid[y][x])) return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
  return {-1, -1};
}

// Looks at straight rail (type 1) with a square on it only, because curves get no icon on the map.
PlaceXY itemCell(int32_t itemNo) {
  return findCell(
      [itemNo](const MapData& d) { return d.railType() == 1 && d.itemNo() == itemNo && d.masType() >= 3; });
}

const engine::Sprite* atlasSprite(const std::string& name) {
  // Sprites are compared by pointer, so the expected one has to come from the same atlas the map
  // uses.
  return Pro::spriteAtlasResources_high()->find(name);
}

struct Map {
  // The fixture must stay the first member: the references below point into its scene and are set
  // up in the order of declaration.
  BoardFixture b;
  GameScene& s = *b.scene;
  MapUI& m = *s.mapUI;
  MasCountFukidashi& bubble = *m.masCountFukidashi;
  SM& st = *StatusManager::Instance();

  /// Opens the map and waits until every cell is drawn.
  void openAll() {
    m.open();
    // The map removes cells from addList as it draws them, so an empty list means all are drawn.
    // The 200 limits the wait.
    b.h.until([&] { return m.addList.empty(); }, 200);
    // One more frame for what the map starts only after the last batch, such as the pulsing of the
    // station icons.
    b.frame();
  }
  // Returns an index into mapMasItemImages, or -1 when the cell has no icon. The index holds for
  // the current opening only, since the order of drawing depends on where the camera is.
  int iconAt(PlaceXY c) const {
    for (std::size_t i = 0; i < m.mapMasItemImagesX.size(); ++i)
      if (m.mapMasItemImagesX[i] == c.x && m.mapMasItemImagesY[i] == c.y) return static_cast<int>(i);
    return -1;
  }
  bool tappable(int icon) const {
    // An icon that can be tapped carries its touch area as a child, and the others have no child.
    // The index must not be -1.
    return m.mapMasItemImages[static_cast<std::size_t>(icon)]->gameObject().childCount() > 0;
  }
  // Joins the three parts that make up the number, to compare with the single string from
  // convertMoneyStyle. The fourth text is a separate label and stays out.
  std::string amount() const {
    return bubble.kensetsuPriceText1->text() + bubble.kensetsuPriceText2->text() +
           bubble.kensetsuPriceText3->text();
  }
  // Looks at the object's own switch, not at its parents', so the result does not depend on
  // whether the bubble or the map is open.
  bool on(const engine::Ref<engine::Image>& i) const { return i->gameObject().activeSelf(); }
  bool on(const engine::Ref<engine::Text>& t) const { return t->gameObject().activeSelf(); }
};

}  // namespace

TEST(MapUI, DrawsTheNearestCellsFirstThenSixtyAFrame) {
  Map t;
  // The number of icons expected when all is drawn; one entry of rails has no icon.
  const std::size_t pieces = t.s.rails.size() - 1;
  // The first 120 and the next 60 must leave cells over, or the counts below would not show the
  // batches.
  ASSERT_GT(pieces, 300u);
  t.m.open();
  EXPECT_EQ(t.m.mapMasImages.size(), 120u);
  EXPECT_EQ(t.m.addList.size(), pieces - 120);
  // The camera's marker is the point from which the distances are measured.
  const glm::vec2 marker(t.m.cameraImage->transform().localPosition());
  float last = 0;
  for (const auto& icon : t.m.mapMasImages) {
    const glm::vec2 p(icon->transform().localPosition());
    // Curves and crossings sit off their first cell's centre by up to one and a half cells.
    EXPECT_GE(glm::distance(p, marker), last - 40);
    // Keeps the greatest distance so far, so each icon is compared with the farthest one before it
    // and small steps back cannot add up.
    last = std::max(last, glm::distance(p, marker));
  }
  t.b.frame();
  EXPECT_EQ(t.m.mapMasImages.size(), 180u);
  t.b.h.until([&] { return t.m.addList.empty(); }, 200);
  EXPECT_EQ(t.m.mapMasImages.size(), pieces);
  t.b.frame();
  EXPECT_FALSE(t.m.mapMasItemImageSequences.empty()) << "the station icons pulse once all is drawn";

  // Closing tears everything down; the next open builds it again.
  t.m.close();
  // The icons are removed at the end of the fade, so the checks have to wait for it.
  t.b.seconds(0.6);
  EXPECT_FALSE(t.m.gameObject().activeSelf());
  EXPECT_TRUE(t.m.mapMasImages.empty());
  EXPECT_TRUE(t.m.mapMasItemImages.empty());
  EXPECT_TRUE(t.m.mapMasItemImageSequences.empty());
}

TEST(MapUI, SquareIconsFollowTheSquareAndWhatWasTaken) {
  Map t;
  const auto railIndex = [](PlaceXY c) { return Pro::Instance()->mapDatas[c.y][c.x].railIndex(); };
  const PlaceXY coin = itemCell(51), warp = itemCell(331), chest = itemCell(101), gate = itemCell(201);
  // A square with an item above 300 that needs a gate level above 0; with the level set to 0
  // below, it is still closed off.
  const PlaceXY behind = findCell([](const MapData& d) {
    return d.railType() == 1 && d.masType() == 3 && d.itemNo() > 300 && d.kaihouLevel() > 0;
  });
  // A missing cell would give -1 as an index into the grid, so this has to come before railIndex
  // is used.
  for (PlaceXY c : {coin, warp, chest, gate, behind})
    ASSERT_GE(c.x, 0);
  // Marked as taken before the map opens, because each icon's sprite and touch area are settled
  // when it is drawn.
  for (PlaceXY c : {coin, warp, chest})
    t.st.railItemGetFlg[static_cast<std::size_t>(railIndex(c))] = 1;
  // With no gate opened, all six plates are shown and the squares behind them cannot be tapped.
  t.st.ojamaKaihouLevel = 0;
  t.openAll();
  struct Case {
    const char* name;
    PlaceXY cell;
    const char* sprite;
    bool tappable;
  } cases[] = {
      {"a taken coin keeps its small icon, never tappable", coin, "アイコン_小アイテム_コイン", false},
      {"a taken warp keeps its icon, no longer tappable", warp, "地図アイコン_ワープ1", false},
      {"a taken chest is plain rail", chest, "アイコン_線路", false},
      {"a gate not yet open", gate, "地図アイコン_お邪魔", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int icon = t.iconAt(c.cell);
    // Stops before the index is used, since -1 would turn into a huge number in the cast.
    ASSERT_GE(icon, 0);
    EXPECT_EQ(t.m.mapMasItemImages[static_cast<std::size_t>(icon)]->sprite(), atlasSprite(c.sprite));
    EXPECT_EQ(t.tappable(icon), c.tappable);
  }
  EXPECT_FALSE(t.tappable(t.iconAt(behind))) << "behind an unopened gate: shown but not tappable";
  EXPECT_EQ(t.m.lockMasGates.size(), 6u) << "one plate per gate not yet open";
  EXPECT_EQ(t.iconAt(findCell([](const MapData& d) { return d.railType() == 2; })), -1)
      << "curves get no icon";
}

TEST(MapUI, TheBubbleTellsWhatASquareIs) {
  Map t;
  t.openAll();
  const Pro& pro = *Pro::Instance();
  // The cases below count on a fixture in which station 1 is built and station 2 is not.
  const PlaceXY built = Pro::getStationPlaceXY(1), unbuilt = Pro::getStationPlaceXY(2);
  const PlaceXY gate = itemCell(201), animal = itemCell(152), event = itemCell(311);
  const double gatePrice = pro.getOjamaKaihouPrice(201);
  // How many stations the first gate asks for, read from the item data so that the test follows
  // the game's numbers.
  const int32_t needed = pro.itemDatas[201]->setsumeiNumber();
  struct Case {
    const char* name;
    PlaceXY cell;
    std::function<void()> set;
    std::function<void()> check;
  } cases[] = {
      {"a built station: its income and the warp button", built, [] {},
       [&] {
         EXPECT_EQ(t.bubble.stationNameText->text(), pro.stationDatas[1]->name());
         EXPECT_EQ(t.bubble.kensetsuPriceWakuText->text(), "駅の収益");
         EXPECT_TRUE(t.on(t.bubble.warpButton));
         EXPECT_TRUE(t.on(t.bubble.kensetsuPriceText4));
         // The income is the station's value at its present level and rank, times the general
         // multiplier.
         const double income =
             pro.stationDatas[1]->getSpec(t.st.stationLevels[1], t.st.stationRanks[1]) * t.st.specBairitsu;
         EXPECT_EQ(t.amount(), WritingStyle::convertMoneyStyle(income));
       }},
      {"an unbuilt station: its building price, no warp", unbuilt, [] {},
       [&] {
         EXPECT_EQ(t.bubble.stationNoText->text(), "2");
         EXPECT_EQ(t.bubble.kensetsuPriceWakuText->text(), "建設金額");
         EXPECT_FALSE(t.on(t.bubble.warpButton));
         EXPECT_FALSE(t.on(t.bubble.kensetsuPriceText4));
         // The price for going up from level 0 is what building the station costs.
         EXPECT_EQ(t.amount(), WritingStyle::convertMoneyStyle(pro.stationDatas[2]->getLvupPrice(0)));
       }},
      {"a gate: enough stations but too little money ticks only the first condition", gate,
       [&] {
         // Stations 1 to needed count as built, which meets the first condition, while half the
         // price fails the second.
         for (int32_t s = 1; s <= needed; ++s)
           t.st.stationLevels[static_cast<std::size_t>(s)] = 1;
         t.st.money = gatePrice / 2;
       },
       [&] {
         EXPECT_EQ(t.bubble.stationNameText->text(), "扉のマス");
         EXPECT_TRUE(t.on(t.bubble.check1));
         EXPECT_FALSE(t.on(t.bubble.check2));
         EXPECT_EQ(t.bubble.kensetsuPriceWakuText->text(),
                   "□ 駅を" + pro.itemDatas[201]->setsumei() + "つ建設する\n□ 必要金額");
         EXPECT_EQ(t.amount(), WritingStyle::convertMoneyStyle(gatePrice));
       }},
      {"a gate: money but too few stations ticks only the second", gate,
       [&] {
         // Undoes the stations built by the case before, as all cases share one status. It starts
         // at 2, so station 1 stays built.
         for (std::size_t s = 2; s < t.st.stationLevels.size(); ++s)
           t.st.stationLevels[s] = -1;
         t.st.money = gatePrice;
       },
       [&] {
         EXPECT_FALSE(t.on(t.bubble.check1));
         EXPECT_TRUE(t.on(t.bubble.check2));
       }},
      {"a sea-animal square", animal, [] {},
       [&] {
         EXPECT_EQ(t.bubble.stationNameText->text(), "海の友だち");
         EXPECT_EQ(t.bubble.kensetsuPriceWakuText->text(), "海の生き物が\n友だちになってくれるよ！");
         EXPECT_FALSE(t.on(t.bubble.kensetsuPriceWaku));
       }},
      {"an event square: the item's name and description", event, [] {},
       [&] {
         EXPECT_EQ(t.bubble.stationNameText->text(), pro.itemDatas[311]->name());
         EXPECT_FALSE(t.on(t.bubble.stationNoImage));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GE(c.cell.x, 0);
    // The status must be ready before the bubble opens, because the texts and ticks are worked out
    // at that moment.
    c.set();
    t.m.masCountFukidashiOpen(c.cell);
    EXPECT_TRUE(t.bubble.gameObject().activeSelf());
    EXPECT_EQ(t.bubble.currentMapMasItemImageXY, c.cell);
    c.check();
    const int32_t count = Pro::Instance()->getMasCount(c.cell.x, c.cell.y);
    // The distance is written out up to 99; from 100 on the bubble shows the question mark.
    EXPECT_EQ(t.bubble.masCountFukidashiText->text(), count < 100 ? std::to_string(count) : "？");
  }
  // An item past the train parts shows the distance only.
  const PlaceXY c = event;
  // Changes the cell in the grid shared through Pro, so this comes after the table, whose last
  // case still needs the old item.
  Pro::Instance()->mapDatas[c.y][c.x] = MapData(1, 3, 360, 0);
  t.m.masCountFukidashiOpen(c);
  EXPECT_FALSE(t.on(t.bubble.stationNameText));
  EXPECT_FALSE(t.on(t.bubble.kensetsuPriceWakuText));
  EXPECT_FALSE(t.on(t.bubble.kensetsuPriceWaku));
  // Far squares read "？".
  t.m.masCountFukidashiOpen(Pro::getStationPlaceXY(20));
  EXPECT_EQ(t.bubble.masCountFukidashiText->text(), "？");
}

TEST(MapUI, TheTrainMarkerTurnsAndBobsByHeading) {
  Map t;
  using H = SM::TrainHoukou;
  struct Case {
    H houkou;
    // Going left is a mirrored picture (scale -1) and not a turn by 180 degrees, which would put
    // the train on its roof.
    float angle, scaleX;
    // A train drawn upright, for top and bottom, bobs along x; a level one bobs along y. So it
    // always sways across its heading.
    bool xBob;
    // The signed distance from rest that the bob has reached after 0.2 seconds.
    float by;
  } cases[] = {{H::Top, 90, 1, true, -5},
               {H::Right, 0, 1, false, 5},
               {H::Bottom, 270, 1, true, 5},
               {H::Left, 0, -1, false, 5}};
  engine::GameObject& picture = t.m.trainImage->gameObject();
  // Read before the first opening, while no bob has moved the picture.
  const glm::vec2 rest = picture.rectTransform()->anchoredPosition();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.houkou));
    t.st.trainHoukou = c.houkou;
    t.m.open();
    EXPECT_NEAR(picture.transform().localEulerAngles().z, c.angle, 1e-3);
    EXPECT_FLOAT_EQ(picture.transform().localScale().x, c.scaleX);
    t.b.seconds(0.2);
    const glm::vec2 at = picture.rectTransform()->anchoredPosition();
    // The bob runs about the layout's rest on its own axis (a stopped bob leaves the other axis).
    EXPECT_NEAR(c.xBob ? at.x : at.y, (c.xBob ? rest.x : rest.y) + c.by, 0.3f);
    t.m.close();
    t.b.seconds(0.6);
  }
  // With no heading the marker keeps the angle it had, here the 0 left by the last case, and gets
  // no bob.
  t.st.trainHoukou = H::None;
  const float angle = picture.transform().localEulerAngles().z;
  t.m.open();
  EXPECT_FALSE(t.m.trainImageSequence) << "an unknown heading: still";
  EXPECT_NEAR(picture.transform().localEulerAngles().z, angle, 1e-3);
}

TEST(MapUI, AQuickTapOnASquareOpensItsBubbleAHeldOrMovedOneNothing) {
  Map t;
  t.openAll();
  t.b.frame(40);  // faded in
  // Item 152 lies in the sea-animal range, and its square has not been taken, so it can be tapped.
  const PlaceXY chest = itemCell(152);
  const int icon = t.iconAt(chest);
  ASSERT_GE(icon, 0);
  ASSERT_TRUE(t.tappable(icon));
  // The touch area is the icon's child, so its parent is the icon, whose local position is the
  // square's place on the map.
  engine::GameObject& area = *t.m.mapMasItemImages[static_cast<std::size_t>(icon)]->gameObject().child(0);
  // Bring the square to the middle of the view.
  t.m.multiDraggable->setPosition(area.transform().parent()->localPosition());
  // Lets the new position reach the transforms before stageOf reads the area's place.
  t.b.frame(2);
  // 12 frames at 60 a second make 0.2 seconds, too long for a tap although the finger did not
  // move.
  HudTaps::tap(t.b, area, 12);
  EXPECT_FALSE(t.bubble.gameObject().activeSelf()) << "held 0.2 s: no tap";
  const glm::vec2 p = HudTaps::stageOf(area);
  // Spelled out by hand, since HudTaps::tap presses and releases at the same point and this finger
  // has to move in between.
  t.b.down(0, HudTaps::pixel(t.b, p));
  t.b.frame(1);
  t.b.move(0, HudTaps::pixel(t.b, p + glm::vec2{16, 0}));
  t.b.frame(1);
  t.b.up(0, HudTaps::pixel(t.b, p + glm::vec2{16, 0}));
  t.b.frame(2);
  EXPECT_FALSE(t.bubble.gameObject().activeSelf()) << "moved 16 units: a drag, not a tap";
  t.b.frame(30);
  // The area's position is read again, because the drag may have shifted the map under it.
  HudTaps::tap(t.b, HudTaps::stageOf(area), 2);
  EXPECT_TRUE(t.bubble.gameObject().activeSelf());
  EXPECT_EQ(t.bubble.currentMapMasItemImageXY, chest);
  EXPECT_EQ(t.m.onButtonFlg, 0) << "the board read and cleared the bit";
}

TEST(MapUI, DuringAThrowItOffersTheMarksAndThePickStartsTheRun) {
  Map t;
  // The number of steps thrown; setMasMarkPoint works out from it the squares where the train may
  // stop.
  t.s.masCount = 4;
  t.s.setMasMarkPoint();
  // The pick below takes the mark with index 1, so there must be at least two.
  ASSERT_GE(t.s.masMarks.size(), 2u);
  // The state in which a throw waits for a square to be chosen. Set before the opening, which then
  // hides the return button and shows the marks and the count.
  t.s.diceEvent = 7;
  t.m.open();
  ASSERT_EQ(t.m.masMarkImages.size(), t.s.masMarks.size());
  EXPECT_FALSE(t.on(t.m.returnButton));
  EXPECT_FALSE(t.on(t.m.cameraImage));
  EXPECT_TRUE(t.on(t.m.masCount));
  EXPECT_EQ(t.m.masCountText->text(), "4");
  for (std::size_t i = 0; i < t.s.masMarks.size(); ++i) {
    const MasMark& mark = *t.s.masMarks[i];
    const glm::vec2 at = t.m.masMarkImages[i]->gameObject().rectTransform()->anchoredPosition();
    const glm::vec2 centre = MapUI::cellCenter(mark.placeX, mark.placeY);
    // A mark may lie up to 58 units from the centre of its square, as it is drawn next to it and
    // not on it.
    EXPECT_LT(glm::distance(at, centre), 18 + 40) << "beside its square";
  }
  // Square icons are not read while the throw waits; the pick starts the run and closes the map.
  t.m.onButtonFlg = 4;
  t.m.onButtonNo = 0;
  t.b.frame();
  EXPECT_FALSE(t.bubble.gameObject().activeSelf());
  // Bit 2 reports a picked mark, with its index in onButtonNo: 1 stands for masMarks[1].
  t.m.onButtonFlg = 2;
  t.m.onButtonNo = 1;
  t.b.frame();
  // From 7 (choosing) to 8 (the run has started), which happens in the frame that reads the pick.
  EXPECT_EQ(t.s.diceEvent, 8);
  EXPECT_EQ(t.s.moveMasMark.get(), t.s.masMarks[1].get());
  EXPECT_TRUE(t.s.header->gameObject().activeSelf());
  // The header is back but takes no presses, because the train is about to run.
  EXPECT_FALSE(t.s.header->buttonEnable);
  t.b.seconds(0.6);
  EXPECT_FALSE(t.m.gameObject().activeSelf());
}

TEST(MapUI, BrowsingBitsAreReadOnlyWhenTheyMayAct) {
  Map t;
  // Closed by hand, as the test opens the map directly and not with the header's button. The
  // return button can then be seen to bring it back.
  t.s.header->close();
  t.m.open();
  t.b.frame(40);
  // A badge of a station not yet built opens nothing; a built one its bubble.
  t.m.mapStations[2]->onButtonFlg = 1;
  t.b.frame();
  EXPECT_FALSE(t.bubble.gameObject().activeSelf());
  // The bit is cleared even when nothing opens, so it cannot act later, for instance after the
  // station is built.
  EXPECT_EQ(t.m.mapStations[2]->onButtonFlg, 0);
  t.m.mapStations[1]->onButtonFlg = 1;
  t.b.frame();
  EXPECT_TRUE(t.bubble.gameObject().activeSelf());
  EXPECT_EQ(t.bubble.currentMapMasItemImageXY, Pro::getStationPlaceXY(1));
  // A pick outside the choice is dropped; the return button closes the map and brings the header.
  t.m.onButtonFlg = 2;
  t.b.frame();
  // No throw is waiting, so the pick must neither start a run nor close the map.
  EXPECT_EQ(t.s.diceEvent, 0);
  EXPECT_TRUE(t.m.gameObject().activeSelf());
  t.m.onButtonFlg = 1;
  t.b.frame();
  EXPECT_TRUE(t.s.header->gameObject().activeSelf());
  t.b.seconds(0.6);
  EXPECT_FALSE(t.m.gameObject().activeSelf());
}

TEST(MapUI, TheDestinationPanelNamesTheNextStationOrTheFirstGate) {
  Map t;
  const Pro& pro = *Pro::Instance();
  const int32_t needed = pro.itemDatas[201]->setsumeiNumber();
  struct Case {
    const char* name;
    // A station level of -1 means not reached. With 1 here, station 1 is reached and the panel
    // names station 2.
    int32_t reached;  // stations 1..reached have level 0 or more
    bool shown, gate;
  } cases[] = {
      {"a new game: station 2 next", 1, true, false},
      {"enough stations for the first gate", needed, true, true},
      {"every station reached: no panel", 20, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Raises the levels of reached stations to at least 0 and keeps higher ones; the rest become
    // -1. Entry 0 is left alone, as stations count from 1.
    for (std::size_t s = 1; s < t.st.stationLevels.size(); ++s)
      t.st.stationLevels[s] = static_cast<int32_t>(s) <= c.reached ? std::max(t.st.stationLevels[s], 0) : -1;
    t.m.open();
    // The panel moves into place after the opening, so its position is checked only once it has
    // come to rest.
    t.b.seconds(1);
    EXPECT_EQ(t.on(t.m.mokutekichiImage), c.shown);
    if (c.shown) {
      // The number is that of the next station even when the panel names the gate in front of it.
      EXPECT_EQ(t.m.mokutekichiStationNoText->text(), std::to_string(c.reached + 1));
      EXPECT_EQ(t.m.mokutekichiStationNameText->text(),
                c.gate ? std::string("扉のマス")
                       : pro.stationDatas[static_cast<std::size_t>(c.reached + 1)]->name());
      EXPECT_EQ(t.on(t.m.tobiraImage), c.gate);
      EXPECT_NEAR(t.m.mokutekichiImage->gameObject().rectTransform()->anchoredPosition().y, 564, 1e-3);
    }
    t.m.close();
    t.b.seconds(0.6);
  }
}

namespace {

// An object's rectangle in stage units (origin at the screen's centre, y up).
engine::Rect stageRectOf(const engine::GameObject& g) {
  // Carries two opposite corners into stage units and sorts them, so a mirrored object still gets
  // a positive size. Two corners are enough as long as the object is not rotated.
  const engine::RectTransform* r = g.rectTransform();
  const engine::Rect l = r->rect();
  const glm::vec3 a = r->transformPoint({l.x, l.y, 0});
  const glm::vec3 b = r->transformPoint({l.x + l.width, l.y + l.height, 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

TEST(MapUI, ABubbleNearAnEdgeStaysOnTheScreenAndClearOfTheDestinationPanel) {
  Map t;
  t.openAll();
  // The panel has to be at rest before it is measured, because the limit for the bubbles is taken
  // from it.
  t.b.seconds(1);
  ASSERT_TRUE(t.on(t.m.mokutekichiImage));
  const engine::Rect panel = stageRectOf(t.m.mokutekichiImage->gameObject());
  const PlaceXY cell = Pro::getStationPlaceXY(1);
  struct Case {
    const char* name;
    glm::vec2 screenAt;  // where the square is put on the screen (stage units from the centre)
  } cases[] = {
      {"at the left edge", {-310, 0}},
      {"at the right edge", {310, 0}},
      {"just under the destination panel", {0, panel.y - 20}},
      {"in the top left corner under the panel", {-315, panel.y - 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // At scale 1 a map unit is a stage unit, which the sum on the next line relies on.
    t.m.multiDraggable->setScale(1);
    // The screen's middle is set to the square's centre minus the wanted place. For (-310, 0) the
    // view looks 310 units to the right of the square, which so appears 310 to the left.
    t.m.multiDraggable->setPosition(glm::vec3(MapUI::cellCenter(cell.x, cell.y) - c.screenAt, 0));
    // Opened only after the map has been moved, since the bubble is placed according to where the
    // square lies on the screen.
    t.m.masCountFukidashiOpen(cell);
    // Measured at its rest size, before the map's springs could move it.
    t.bubble.transform().setLocalScale(glm::vec3(1, 1, 1));
    const engine::Rect r = stageRectOf(t.bubble.gameObject());
    // The stage is 640 units wide with x = 0 in the middle, so its edges are at -320 and 320.
    EXPECT_GE(r.x, -320);
    EXPECT_LE(r.x + r.width, 320);
    // y points up, so the bubble's top is y + height and the panel's lower edge is panel.y.
    EXPECT_LE(r.y + r.height, panel.y) << "not under the destination panel";
  }
}

TEST(MapUI, NoStationBadgeCoversTheRail) {
  Map t;
  const MapGrid& grid = Pro::Instance()->mapDatas;
  // Side length of a grid cell in map units.
  const float w = MapData::MAP_BLOCK_WIDTH_HEIGHT;
  for (int32_t i = 1; i <= Pro::STATION_DATA_LENGTH; ++i) {
    SCOPED_TRACE("station " + std::to_string(i));
    const engine::Rect badge = stageRectOf(t.m.mapStations[static_cast<std::size_t>(i)]->gameObject());
    // Cell centres are given in the space of the badges' parent, so going through it puts cells
    // and badges into the same stage units.
    const engine::GameObject& content = *t.m.mapStations[static_cast<std::size_t>(i)]->gameObject().parent();
    int covered = 0;
    for (std::size_t y = 0; y < grid.size(); ++y)
      for (std::size_t x = 0; x < grid[y].size(); ++x) {
        // Type 0 is a cell without rail, which a badge may cover.
        if (grid[y][x].railType() == 0) continue;
        const glm::vec2 c = MapUI::cellCenter(static_cast<int32_t>(x), static_cast<int32_t>(y));
        // Each cell is made one unit smaller on all sides, so a badge that just touches a rail
        // cell does not count as covering it.
        const glm::vec3 lo = content.transform().transformPoint({c.x - w / 2 + 1, c.y - w / 2 + 1, 0});
        const glm::vec3 hi = content.transform().transformPoint({c.x + w / 2 - 1, c.y + w / 2 - 1, 0});
        // Two rectangles overlap only if they do so along both x and y.
        if (hi.x > badge.x && lo.x < badge.x + badge.width && hi.y > badge.y && lo.y < badge.y + badge.height)
          ++covered;
      }
    EXPECT_EQ(covered, 0);
  }
}

TEST(MapUI, AReopenedMapShowsWhatChangedOnTheBoardAndDrawsEachCellOnce) {
  Map t;
  // References into the status, so the changes made further down are what the next opening reads.
  std::vector<int32_t>& opened = t.st.railKaihouFlg;
  std::vector<int32_t>& taken = t.st.railItemGetFlg;
  const auto railIndex = [](PlaceXY c) {
    return static_cast<std::size_t>(Pro::Instance()->mapDatas[c.y][c.x].railIndex());
  };
  // A straight piece without a square whose flag says it is not opened yet; the map draws it with
  // a sprite of its own.
  const PlaceXY closed = findCell([&](const MapData& d) {
    return d.railType() == 1 && d.masType() == 0 && d.railIndex() > 0 &&
           opened[static_cast<std::size_t>(d.railIndex())] == 0;
  });
  // A chest that needs no gate level, so that being taken is the one thing that changes it.
  const PlaceXY chest = findCell([](const MapData& d) {
    return d.railType() == 1 && d.masType() == 3 && d.itemNo() > 100 && d.itemNo() <= 150 &&
           d.kaihouLevel() == 0;
  });
  const PlaceXY gate = itemCell(201);
  const PlaceXY behind = findCell([](const MapData& d) {
    return d.railType() == 1 && d.masType() == 3 && d.itemNo() > 300 && d.kaihouLevel() > 0;
  });
  for (PlaceXY c : {closed, chest, gate, behind})
    ASSERT_GE(c.x, 0);
  // Finds a rail icon by its place, which must be the cell's centre. This works for straight
  // pieces; curves and crossings may sit off their first cell's centre.
  const auto railIcon = [&](PlaceXY c) -> const engine::Image* {
    for (const auto& icon : t.m.mapMasImages)
      if (glm::distance(icon->gameObject().rectTransform()->anchoredPosition(), MapUI::cellCenter(c.x, c.y)) <
          1e-3f)
        return icon.get();
    return nullptr;
  };
  // Counts the children that are switched on, so hidden ones kept under the parent do no harm, but
  // a visible one from an earlier opening makes the count too high.
  const auto shownChildren = [](const engine::GameObject& parent) {
    std::size_t n = 0;
    for (const auto& child : parent.children())
      if (child->activeSelf()) ++n;
    return n;
  };
  const std::size_t pieces = t.s.rails.size() - 1;
  // Holds only once addList is empty. The visible objects under each parent must match the map's
  // own list, so neither a double nor a stray one goes unnoticed.
  const auto eachCellOnce = [&] {
    EXPECT_EQ(t.m.mapMasImages.size(), pieces);
    EXPECT_EQ(shownChildren(*t.m.mapMasParent), pieces) << "no rail icon left over from an earlier opening";
    EXPECT_EQ(shownChildren(*t.m.mapMasItemImageParent), t.m.mapMasItemImages.size());
    EXPECT_EQ(shownChildren(*t.m.lockMasGateParent), t.m.lockMasGates.size());
  };
  t.st.ojamaKaihouLevel = 0;
  t.openAll();
  ASSERT_NE(railIcon(closed), nullptr);
  EXPECT_EQ(railIcon(closed)->sprite(), atlasSprite("アイコン_線路9_b"));
  ASSERT_TRUE(t.tappable(t.iconAt(chest)));
  ASSERT_FALSE(t.tappable(t.iconAt(behind)));
  const std::size_t plates = t.m.lockMasGates.size();
  const PlaceXY animal = itemCell(152);
  // Kept to show later that the same square has another index after the reopening.
  const int animalBefore = t.iconAt(animal);
  ASSERT_TRUE(t.tappable(animalBefore));
  eachCellOnce();
  t.m.close();
  t.b.seconds(0.6);
  ASSERT_FALSE(t.m.gameObject().activeSelf());

  // The board moves on while the map is closed; the camera, and so the order of drawing, moves too.
  opened[railIndex(closed)] = 1;
  taken[railIndex(chest)] = 1;
  taken[railIndex(gate)] = 1;
  // The level is raised along with the gate's own flag, because the square behind it was closed
  // off at level 0.
  t.st.ojamaKaihouLevel = 6;
  // Moves the camera to the last rail. Cells are drawn nearest first, so this gives the second
  // opening another order.
  t.s.cameraViewer->cameraViewChild->transform().setPosition(t.s.rails.back()->transform().position());
  t.m.open();
  EXPECT_EQ(shownChildren(*t.m.mapMasParent), t.m.mapMasImages.size())
      << "only the first cells of this opening";
  // Checked before any frame has run, when only the first batch may be on the map.
  EXPECT_EQ(t.m.mapMasImages.size(), static_cast<std::size_t>(GameScene::ADD_RAIL_NUM_INIT));
  t.b.h.until([&] { return t.m.addList.empty(); }, 200);
  t.b.frame();
  t.b.frame(40);  // faded in
  EXPECT_EQ(railIcon(closed)->sprite(), atlasSprite("アイコン_線路9")) << "a rail opened since";
  struct Case {
    const char* name;
    PlaceXY cell;
    const char* sprite;
    bool tappable;
  } cases[] = {
      {"a chest taken since: plain rail", chest, "アイコン_線路", false},
      {"a gate opened since: plain rail", gate, "アイコン_線路", false},
      {"a square behind a gate opened since: tappable", behind, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int icon = t.iconAt(c.cell);
    ASSERT_GE(icon, 0);
    if (c.sprite) {
      EXPECT_EQ(t.m.mapMasItemImages[static_cast<std::size_t>(icon)]->sprite(), atlasSprite(c.sprite));
    }
    EXPECT_EQ(t.tappable(icon), c.tappable);
  }
  EXPECT_EQ(t.m.lockMasGates.size(), plates - 1) << "the opened gate's plate is gone";
  eachCellOnce();

  // A tap reaches the square by its place in this opening's list.
  ASSERT_NE(t.iconAt(animal), animalBefore) << "drawn in another order";
  // Looked up anew, because the index from before the closing now belongs to another square.
  engine::GameObject& area =
      *t.m.mapMasItemImages[static_cast<std::size_t>(t.iconAt(animal))]->gameObject().child(0);
  t.m.multiDraggable->setPosition(area.transform().parent()->localPosition());
  t.b.frame(2);
  HudTaps::tap(t.b, HudTaps::stageOf(area), 2);
  EXPECT_TRUE(t.bubble.gameObject().activeSelf());
  EXPECT_EQ(t.bubble.currentMapMasItemImageXY, animal);

  // Opened again before the fade-out has ended.
  t.m.close();
  t.b.seconds(0.2);
  t.openAll();
  // Neither the broken-off fade nor its clean-up may leave doubled icons or remove new ones.
  eachCellOnce();
}
