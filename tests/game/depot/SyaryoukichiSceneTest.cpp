/*
 * Runs the depot scene as a whole: the way in and out, what the set-up opens, both commits, the
 * put that fills the bottle, and the completion presentation. Starting values are written in the
 * fixture's callback, while the game is still on the board, because the set-up reads them on entry
 * and a later write would not change what it opened. A test then calls a commit or sets a button
 * bit, lets frames run, and reads the outcome from the scene, the StatusManager singleton and the
 * sent analytics events. Each case boots a game of its own.
 */
#include <cmath>
#include <string>
#include <utility>
#include <gtest/gtest.h>

#include "board/hud/Footer.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "data/TrainPartsData.h"
#include "depot/NejiBinPop.h"
#include "depot/NejiSeibiPop.h"
#include "depot/PartsKanseiKanryouEnsyutsu.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Bitmap.h"
#include "depot/PartsSeibiPop.h"
#include "depot/Syaryoukichi.h"
#include "depot/SyaryoukichiSceneCameraViewer.h"
#include "depot/SyaryoukichiSceneFooter.h"
#include "depot/SyaryoukichiSceneHeader.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/depot/DepotFixture.h"

namespace {

// Looks at the whole parent chain, so a popup that is active itself under a hidden parent counts
// as not shown; so does a null pointer.
bool shown(const engine::Component* c) {
  return c && c->gameObject().activeInHierarchy();
}

// The footer's depot button leads into the depot; its return button back to the board.
TEST(SyaryoukichiScene, TheBoardsDepotButtonEntersAndTheReturnButtonLeaves) {
  // Starts from the board and not from DepotFixture, which changes the scene by itself and would
  // bypass the footer's button.
  BoardFixture b([](StatusManager& st) { st.tutorialFlg = StatusManager::TUTORIAL_END_ALL; });
  b.scene->footer->onButtonFlg |= 2;
  ASSERT_TRUE(b.h.until([] { return BoardFixture::settledOn("SyaryoukichiScene"); }));
  SyaryoukichiScene* depot = DepotFixture::depot();
  ASSERT_NE(depot, nullptr);
  // A settled scene may not have run its first update yet, and the popups are checked as that
  // update leaves them.
  b.h.until([depot] { return depot->firstUpdateCompleteFlg; });
  EXPECT_TRUE(shown(depot->syaryoukichiSceneHeader.get()));
  EXPECT_TRUE(shown(depot->syaryoukichiSceneFooter.get()));
  EXPECT_TRUE(shown(depot->nejiBinPop.get())) << "parts remain: the bottle popup opens";
  depot->syaryoukichiSceneFooter->onButtonFlg |= 2;
  ASSERT_TRUE(b.h.until([] { return BoardFixture::settledOn("GameScene"); }));
  EXPECT_FALSE(StatusManager::Instance()->sceneChangeShowInterFlg) << "the return button arms no interstitial";
}

// What the set-up opens: the bottle while parts remain, the choice above it with a full bottle,
// nothing at all once every part is maintained (also with a full bottle from an imported save).
TEST(SyaryoukichiScene, TheSetUpOpensTheBottleAndTheChoiceAsThePartsAndTheBottleSay) {
  struct Case {
    const char* what;
    int32_t levels;
    int32_t bottle;
    bool binPop, choice;
  };
  // 490 is one put of 10 short of the full 500, so it marks the last bottle that must not open the
  // choice.
  const Case cases[] = {
      {"parts left, bottle 490", 0, 490, true, false},
      {"parts left, bottle full", 0, 500, true, true},
      {"every part maintained", 1, 0, false, false},
      {"every part maintained, bottle full", 1, 500, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DepotFixture d([&c](StatusManager& st) {
      DepotFixture::allLevels(c.levels);
      st.nejiBinNeji = c.bottle;
    });
    EXPECT_EQ(shown(d.scene->nejiBinPop.get()), c.binPop);
    EXPECT_EQ(shown(d.scene->nejiSeibiPop.get()), c.choice);
    SyaryoukichiSceneCameraViewer& rig = *d.scene->syaryoukichiSceneCameraViewer;
    // Camera control and state follow the bottle popup alone: the choice opening above it changes
    // neither.
    EXPECT_EQ(rig.cameraControlFlg, !c.binPop);
    EXPECT_EQ(rig.cameraState, c.binPop ? 1 : 0) << "the bottle close-up, else the overview";
  }
}

// Both commits: the part's level, the bottle, the wallet, goal 3, the fitted variant, the analytics
// event and the play log; and the refusals.
TEST(SyaryoukichiScene, BothCommitsRaiseTheLevelWithTheirBookkeepingAndRefuseTheWrongParts) {
  struct Case {
    const char* what;
    bool variant;
    int32_t part, levelBefore, wallet, bottle;
    int32_t levelAfter, walletAfter, bottleAfter;
    const char* event;  // "" when refused
  };
  // A maintenance takes the full bottle, 500 to 0, and leaves the wallet alone. A variant takes
  // 500 from the wallet, 700 to 200, and leaves the bottle alone, as the 120 shows. The number
  // after RANK is the level reached. A refused commit changes nothing, even when it could be paid
  // for.
  const Case cases[] = {
      {"maintain part 7", false, 7, 0, 10, 500, 1, 10, 0, "PartsNo07: RANK1"},
      {"maintain part 12", false, 12, 0, 0, 500, 1, 0, 0, "PartsNo12: RANK1"},
      {"variant of part 12 at level 2", true, 12, 2, 700, 0, 3, 200, 0, "PartsNo12: RANK3"},
      {"variant of part 3 at level 1", true, 3, 1, 500, 120, 2, 0, 120, "PartsNo03: RANK2"},
      {"no variant of an unmaintained part", true, 4, 0, 600, 0, 0, 600, 0, ""},
      {"no variant past the top level", true, 5, 3, 600, 0, 3, 600, 0, ""},
      {"no second maintenance", false, 6, 1, 0, 500, 1, 0, 500, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DepotFixture d([&c](StatusManager& st) {
      DepotFixture::allLevels(0);
      // The order counts: all parts are cleared, then part 1 is maintained, then the case's own
      // part gets its level. No case uses part 1, so one other part is maintained throughout.
      DepotFixture::level(1) = 1;
      DepotFixture::level(c.part) = c.levelBefore;
      st.neji = c.wallet;
      st.nejiBinNeji = c.bottle;
      st.mokuhyouTasseiJoukyous[3] = 0;
    });
    StatusManager& st = DepotFixture::st();
    // Read after the depot has been entered, so that anything the set-up did to the goal is not
    // put down to the commit. The event count below is taken here for the same reason.
    const int32_t goal3 = st.mokuhyouTasseiJoukyous[3];
    const std::size_t events = d.analytics().size();
    if (c.variant)
      d.scene->partsKyoukaCommit(c.part);
    else
      d.scene->partsKanseiCommit(c.part);
    EXPECT_EQ(DepotFixture::level(c.part), c.levelAfter);
    EXPECT_EQ(st.neji, c.walletAfter);
    EXPECT_EQ(st.nejiBinNeji, c.bottleAfter);
    if (*c.event == '\0') {
      EXPECT_EQ(d.analytics().size(), events);
      EXPECT_EQ(d.scene->partsKanseiEvent + d.scene->partsKyoukaEvent, 0) << "no event starts";
      // The checks below read the newest entries, which after a refusal would belong to something
      // earlier.
      continue;
    }
    // Without this check, an event sent before the commit could pass for the commit's own.
    ASSERT_GT(d.analytics().size(), events);
    EXPECT_EQ(d.analytics().back(), c.event);
    EXPECT_EQ(st.trainPartsCustomNos[static_cast<std::size_t>(c.part)], c.levelAfter) << "the new look is fitted";
    // A maintenance sets goal 3 to the value of getTrainPartsKaihouNum(); a variant leaves it as
    // it was.
    EXPECT_EQ(st.mokuhyouTasseiJoukyous[3], c.variant ? goal3 : d.scene->getTrainPartsKaihouNum());
    // The part data is indexed by the part number itself, with no shift by one.
    const std::string& name = Pro::Instance()->trainPartsDatas[static_cast<std::size_t>(c.part)]->name();
    ASSERT_FALSE(st.logEventNames.empty());
    EXPECT_EQ(st.logEventNames.back(), name) << "play log";
    EXPECT_EQ(st.logEventLevels.back(), std::to_string(c.levelAfter));
    EXPECT_EQ(c.variant ? d.scene->partsKyoukaEvent : d.scene->partsKanseiEvent, 1);
  }
}

// The put: wallet -10, bottle +10; the full bottle closes the bottle popup and opens the choice;
// a screw flies; the bottle model shows one screw per 50.
TEST(SyaryoukichiScene, APutThatFillsTheBottleOpensTheChoice) {
  // One put of 10 empties the wallet and fills the bottle exactly, so both limits are met in the
  // same step.
  DepotFixture d([](StatusManager& st) {
    DepotFixture::allLevels(0);
    st.neji = 10;
    st.nejiBinNeji = 490;
  });
  // Taken before the press, so the same sound played earlier does not count.
  const int mark = DepotFixture::logMark();
  d.scene->nejiBinPop->onButtonFlg |= 2;
  d.frame();
  StatusManager& st = DepotFixture::st();
  EXPECT_EQ(st.neji, 0);
  EXPECT_EQ(st.nejiBinNeji, 500);
  // The figures change in the frame of the press, but the popups are given half a second to change
  // over.
  d.seconds(0.5);
  EXPECT_TRUE(DepotFixture::logged("駅解放後ポップ_テッテレー", mark));
  EXPECT_FALSE(shown(d.scene->nejiBinPop.get()));
  EXPECT_TRUE(shown(d.scene->nejiSeibiPop.get()));
  EXPECT_EQ(d.scene->nejiSeibiPop->newTrainPartsNo, (std::array<int32_t, 3>{1, 2, 3}));
  int screws = 0;
  for (const auto& s : d.scene->syaryoukichi->nejiBinNejis)
    screws += s->activeSelf() ? 1 : 0;
  // One screw per 50 makes 500 / 50 = 10.
  EXPECT_EQ(screws, 10);
}

// The completion presentation's OK: the part to announce, the interstitial armed only with more
// than one station open, and dropped while a screen fade runs.
TEST(SyaryoukichiScene, ThePresentationsOkGoesBackToTheBoardAndArmsTheInterstitialWithTwoStations) {
  for (int stations : {1, 2}) {
    SCOPED_TRACE(stations);
    DepotFixture d([stations](StatusManager& st) {
      // Every station is closed first, then they are opened from index 1 upward; index 0 stays at
      // -1.
      st.stationLevels.assign(st.stationLevels.size(), -1);
      for (int s = 1; s <= stations; ++s)
        st.stationLevels[static_cast<std::size_t>(s)] = 1;
      DepotFixture::allLevels(0);
      DepotFixture::level(9) = 1;
    });
    StatusManager& st = DepotFixture::st();
    // Both flags start opposite to their armed values, so arming has to flip the two of them. With
    // one station they must stay as set here.
    st.sceneChangeShowInterFlg = false;
    st.showInterOnceFlg = true;
    PartsKanseiKanryouEnsyutsu& p = *d.scene->partsKanseiKanryouEnsyutsu;
    p.open(9, 0);
    d.seconds(3.2);
    // The fade lasts 0.3 s, about 18 frames, so the press two lines on falls well inside it.
    FadeManager::Instance()->LoadRoom(0.3f);
    d.frame();
    p.onButtonFlg |= 1;
    d.frame();
    EXPECT_EQ(st.trainPartsToritsukePartsNo, 0) << "an OK during a fade is dropped";
    d.h().until([] { return !FadeManager::Instance()->isFading(); });
    // The dropped press is not kept for later, so the button has to be pressed again once the fade
    // is over.
    p.onButtonFlg |= 1;
    d.frame();
    EXPECT_EQ(st.trainPartsToritsukePartsNo, 9);
    EXPECT_EQ(st.sceneChangeShowInterFlg, stations > 1);
    EXPECT_EQ(st.showInterOnceFlg, stations <= 1);
    EXPECT_TRUE(d.h().until([] { return BoardFixture::settledOn("GameScene"); }));
  }
}

// The part's completion covers the whole screen however wide or tall: down both sides and along
// the top and bottom edges no pixel is the depot's own, as drawn before it opened.
TEST(PartsKanseiKanryouEnsyutsu, CoversAScreenOfAnyShape) {
  // One screen is wider in proportion than the fixture's usual 640 x 1120 and the other is
  // narrower, so a cover fitted to the usual shape would leave a gap on one of them.
  for (const auto& [w, h] : {std::pair{768, 1024}, std::pair{540, 1170}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    DepotFixture d([](StatusManager&) { DepotFixture::level(9) = 1; }, w, h);
    engine::RenderSystem& render = d.h().world().module<engine::RenderSystem>();
    ASSERT_TRUE(render.open("partsKansei", w, h, true));
    render.render();
    // The depot's own picture, kept for comparison; it has to be captured before the presentation
    // opens.
    const engine::Bitmap before = render.capture();
    d.scene->partsKanseiKanryouEnsyutsu->open(9, 0);
    d.seconds(3.2);
    render.render();
    const engine::Bitmap shot = render.capture();
    int depot = 0;
    // 32 steps with one sample on each of the four edges give 128 samples. They lie a pixel or so
    // inside the picture: at a height of 1024 the last y is 1024 * 31 / 32 + 2 = 994.
    for (int k = 0; k < 32; ++k) {
      const int y = h * k / 32 + 2, x = w * k / 32 + 2;
      for (const auto& [px, py] : {std::pair{1, y}, std::pair{w - 2, y}, std::pair{x, 1}, std::pair{x, h - 2}}) {
        const engine::Color p = shot.at(px, py), q = before.at(px, py);
        // Adds 1 when the red, green and blue differences sum to less than 0.03, meaning the pixel
        // still looks as it did before. A cover that happened to have the depot's colour at that
        // point would count as well.
        depot += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 0.03f;
      }
    }
    EXPECT_EQ(depot, 0) << "edge samples where the depot shows";
  }
}

}  // namespace
