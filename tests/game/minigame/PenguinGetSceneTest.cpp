#include <gtest/gtest.h>

#include "board/world/Penguin.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigame/MinigameFixture.h"
#include "minigame/PenguinGetItem.h"
#include "minigame/PenguinGetResultEnsyutsu.h"
#include "minigame/PenguinGetSceneFooter.h"
#include "minigame/PenguinGetSceneHeader.h"
#include "minigame/PenguinGetSceneUILayerController.h"
#include "minigame/PenguinGetUI.h"

namespace {

constexpr const char* kDropSound = "ペンギンゲット_チラシとケーキ";

// Every penguin off the field, so no one spots what a test drops.
void clearField(PenguinGetScene& s) {
  for (auto& p : s.penguins)
    p->gameObject().setActive(false);
}

// Drops lure 1 with its icon over a world point.
bool dropAt(MinigameFixture& m, glm::vec3 at) {
  m.scene->catchNo = 1;
  const bool dropped = m.scene->itemDrop(m.pointerOver(at));
  m.scene->catchNo = 0;
  return dropped;
}

TEST(PenguinGetScene, SetUpPlacesEightyPenguinsOfSevenKindsInsideTheWalkCircle) {
  MinigameFixture m;
  PenguinGetScene& s = *m.scene;
  ASSERT_EQ(s.penguins.size(), 80u);
  int kinds[7] = {};
  for (auto& p : s.penguins) {
    ASSERT_TRUE(p->penguinGetFlg);
    ASSERT_GE(p->penguinNo, 0);
    ASSERT_LE(p->penguinNo, 6);
    ++kinds[p->penguinNo];
    EXPECT_FALSE(p->boxCollider->enabled());
  }
  EXPECT_EQ(kinds[0] + kinds[1] + kinds[2] + kinds[3] + kinds[4], 60);
  EXPECT_EQ(kinds[5], 10);
  EXPECT_EQ(kinds[6], 10);
  EXPECT_EQ(s.penguinGetNums, std::vector<int32_t>(7, 0));
  EXPECT_EQ(s.penguinGetSceneFooter->itemTexts[0]->text(), "5");
  EXPECT_EQ(s.penguinGetSceneHeader->normalPenguinCountText->text(), "0");
  EXPECT_TRUE(s.penguinGetUI->startImage->activeSelf());
}

// The band's edges are strict on both sides.
TEST(PenguinGetScene, DropBandExcludesBothEdges) {
  struct Case {
    float y;
    bool in;
  };
  for (const Case c : {Case{100, false}, Case{100.01f, true}, Case{500, true}, Case{899.99f, true}, Case{900, false},
                       Case{50, false}, Case{950, false}}) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(PenguinGetScene::inDropBand(c.y, 100, 900), c.in);
  }
}

// What the ray meets decides: the ice or a rock takes the lure (stock −1, the drop sound); the
// station or the sea takes nothing, silently.
TEST(PenguinGetScene, DropLandsOnlyOnTheIceAndTheRocks) {
  struct Case {
    const char* what;
    glm::vec3 at;
    bool drops;
  };
  const Case cases[] = {{"ice", {0, 0, 0}, true},
                        {"rock", {16, 1.5f, 16}, true},  // inside the rock: its ray meets it well clear of the edge
                        {"station", {0, 2.5f, 23}, false},
                        {"sea", {0, -1.5f, -45}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MinigameFixture m;
    clearField(*m.scene);
    const int sounds = MinigameFixture::played(kDropSound);
    EXPECT_EQ(dropAt(m, c.at), c.drops);
    m.frame();
    EXPECT_EQ(m.status().items[251], c.drops ? 4 : 5);
    EXPECT_EQ(MinigameFixture::played(kDropSound) - sounds, c.drops ? 1 : 0);
    EXPECT_EQ(m.scene->penguinGetItems.size(), c.drops ? 1u : 0u);
  }
}

// The icon rides 120 above the finger: a finger on the footer's bar still drops when the icon is
// over the ice, and a finger whose icon lies over the header's bar drops nothing.
TEST(PenguinGetScene, DragFromTheLureButtonDropsWhereTheIconIs) {
  MinigameFixture m([](StatusManager& s) { s.items[251] = 1; });
  clearField(*m.scene);
  const glm::vec2 button = MinigameFixture::pixelsOf({0, -495});
  m.down(button);
  m.frame();
  EXPECT_EQ(m.scene->catchNo, 1);
  EXPECT_TRUE(m.scene->penguinGetSceneUILayerController->catchItemImage->gameObject().activeSelf());
  const glm::vec2 over = MinigameFixture::pixelsOf(m.pointerOver({0, 0, 8}));
  m.move(over);
  m.frame();
  m.up(over);
  m.frame();
  EXPECT_EQ(m.scene->catchNo, 0);
  EXPECT_FALSE(m.scene->penguinGetSceneUILayerController->catchItemImage->gameObject().activeSelf());
  EXPECT_EQ(m.status().items[251], 0);
  ASSERT_EQ(m.scene->penguinGetItems.size(), 1u);
  m.frame();
  EXPECT_FALSE(m.scene->penguinGetSceneFooter->itemTexts[0]->gameObject().activeSelf());
  // With the stock out the button starts no drag.
  m.down(button);
  m.frame();
  EXPECT_EQ(m.scene->catchNo, 0);
  m.up(button);
  m.frame();
}

// On a tall screen the bars move out by the offset, and the band and the ray follow the screen.
TEST(PenguinGetScene, OnATallScreenTheBarsMoveOutAndDropsStillLand) {
  MinigameFixture m({}, 1080, 2340);
  PenguinGetScene& s = *m.scene;
  clearField(s);
  ASSERT_GT(s.adjY, 0);
  EXPECT_EQ(s.penguinGetSceneHeader->gameObject().rectTransform()->anchoredPosition().y, s.adjY);
  EXPECT_EQ(s.penguinGetSceneFooter->gameObject().rectTransform()->anchoredPosition().y, -s.adjY);
  EXPECT_TRUE(dropAt(m, {0, 0, 0}));
  EXPECT_TRUE(dropAt(m, {-10, 0, 6}));
  EXPECT_FALSE(dropAt(m, {0, -1.5f, -60}));
  EXPECT_EQ(m.status().items[251], 3);
}

TEST(PenguinGetScene, AnUndiscoveredLureComesBackAtTenSeconds) {
  MinigameFixture m;
  clearField(*m.scene);
  ASSERT_TRUE(dropAt(m, {0, 0, 0}));
  PenguinGetItem* lure = m.scene->penguinGetItems[0].get();
  m.seconds(9.9);
  EXPECT_EQ(m.status().items[251], 4);
  EXPECT_TRUE(lure->gameObject().activeSelf());
  m.seconds(0.2);
  EXPECT_EQ(m.status().items[251], 5);
  EXPECT_FALSE(lure->gameObject().activeSelf());
  EXPECT_TRUE(m.scene->penguinGetItemKieruParticles[0]->activeSelf());
  // The next drop reuses nothing: the hidden lure still exists and keeps its slot.
  ASSERT_TRUE(dropAt(m, {3, 0, 0}));
  EXPECT_EQ(m.scene->penguinGetItems.size(), 2u);
}

TEST(PenguinGetScene, ADiscoveryRestartsTheReturnCount) {
  MinigameFixture m;
  clearField(*m.scene);
  ASSERT_TRUE(dropAt(m, {0, 0, 0}));
  Penguin& p = *m.scene->penguins[0];
  m.seconds(9.9);
  m.scene->penguinGetItemHakken(0, p);
  EXPECT_EQ(m.scene->penguinGetItemReturnTimes[0], 0);
  m.seconds(9.8);
  EXPECT_TRUE(m.scene->penguinGetItems[0]->gameObject().activeSelf());
  EXPECT_EQ(m.status().items[251], 4);
  // A discoverer that never arrives does not keep an untaken lure: it returns at 10 s anyway.
  m.seconds(0.3);
  EXPECT_FALSE(m.scene->penguinGetItems[0]->gameObject().activeSelf());
  EXPECT_EQ(m.status().items[251], 5);
}

// A taken lure stays while a discoverer is on its way, and vanishes in the first frame after 5 s
// of taken time with none pending.
TEST(PenguinGetScene, ATakenLureVanishesFiveSecondsAfterTheTakeOnceNoDiscovererIsPending) {
  MinigameFixture m;
  clearField(*m.scene);
  ASSERT_TRUE(dropAt(m, {0, 0, 0}));
  Penguin& a = *m.scene->penguins[0];
  Penguin& b = *m.scene->penguins[1];
  m.scene->penguinGetItemHakken(0, a);
  m.scene->penguinGetItemHakken(0, b);
  m.scene->getItem(0, a);
  m.seconds(6);
  EXPECT_TRUE(m.scene->penguinGetItems[0]->gameObject().activeSelf());
  EXPECT_EQ(m.status().items[251], 4);
  m.scene->getItem(0, b);
  m.frame();
  EXPECT_FALSE(m.scene->penguinGetItems[0]->gameObject().activeSelf());
  EXPECT_EQ(m.status().items[251], 4);
  EXPECT_GE(m.scene->getPenguinGetItemRemoveTime(0), PenguinGetScene::PENGUIN_GET_ITEM_REMOVE_TIME_MAX);
}

}  // namespace
