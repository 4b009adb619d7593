#include <gtest/gtest.h>

#include "board/world/Penguin.h"
#include "engine/core/World.h"
#include "game/minigame/MinigameFixture.h"
#include "minigame/PenguinGetItem.h"

namespace {

// One penguin kept on the field, standing still without its agent; the others leave.
Penguin& keepOne(PenguinGetScene& s, std::size_t index) {
  for (auto& p : s.penguins)
    p->gameObject().setActive(false);
  Penguin& p = *s.penguins[index];
  p.gameObject().setActive(true);
  p.setNavMeshAgentEnable(false);
  p.setState(Penguin::State::Idle);
  p.stateTimeMax = p.nextPointIntervalTimeMax = 1000;
  return p;
}

glm::vec3 dropLure(MinigameFixture& m, glm::vec3 at) {
  m.scene->catchNo = 1;
  EXPECT_TRUE(m.scene->itemDrop(m.pointerOver(at)));
  m.scene->catchNo = 0;
  m.seconds(0.6);
  return m.scene->penguinGetItems.back()->transform().position();
}

// A free penguin spots a lure within its radius (5) and runs for it; a hair beyond, it does not.
TEST(PenguinMinigame, SpotsALureAtFiveUnitsButNotAtFivePointZeroOne) {
  for (const float distance : {5.0f, 5.01f}) {
    SCOPED_TRACE(distance);
    MinigameFixture m;
    Penguin& p = keepOne(*m.scene, 0);
    const glm::vec3 lure = dropLure(m, {0, 0, 0});
    const int sounds = MinigameFixture::played("ペンギンゲット_発見");
    p.transform().setPosition(lure + glm::vec3{0, 0, distance});
    m.frame(2);
    const bool spots = distance <= 5.0f;
    EXPECT_EQ(p.itemHakkenFlg, spots);
    EXPECT_EQ(p.targetPenguinGetItemIndex, spots ? 0 : -1);
    EXPECT_EQ(m.scene->penguinGetItemHakkenPenguinNos[0], spots ? 1 : 0);
    EXPECT_EQ(m.scene->penguins.size(), spots ? 81u : 80u);
    EXPECT_EQ(MinigameFixture::played("ペンギンゲット_発見") - sounds, spots ? 1 : 0);
    EXPECT_EQ(p.hakken->activeSelf(), spots);
    if (!spots) continue;
    // The mark stands upright to the camera: its face's up is the camera's up, its front faces it.
    const engine::Transform& cam = m.scene->penguinGetSceneCameraViewer->mainCamera->transform();
    const engine::Transform& face = p.hakken->find("face")->transform();
    EXPECT_GT(glm::dot(face.rotation() * glm::vec3(0, 1, 0), cam.up()), 0.99f);
    EXPECT_GT(glm::dot(face.rotation() * glm::vec3(0, 0, 1), -cam.forward()), 0.99f);
  }
}

// A lure taken 5 s ago is no longer spotted.
TEST(PenguinMinigame, ALureTakenFiveSecondsAgoIsPassedOver) {
  MinigameFixture m;
  Penguin& p = keepOne(*m.scene, 0);
  const glm::vec3 lure = dropLure(m, {0, 0, 0});
  m.scene->penguinGetItemHakken(0, *m.scene->penguins[1]);
  m.scene->penguinGetItemTaberuFlgs[0] = true;
  m.scene->penguinGetItemRemoveTimes[0] = PenguinGetScene::PENGUIN_GET_ITEM_REMOVE_TIME_MAX;
  p.transform().setPosition(lure + glm::vec3{1, 0, 0});
  m.frame(2);
  EXPECT_FALSE(p.itemHakkenFlg);
}

// The take: eating for 2 s, 2 s standing with the catch (nothing shown for the greedy kind), then
// the run home; gold and greedy carry the flyer, the others a slice. The first take strips the
// template's sparkle, so later copies come without one.
TEST(PenguinMinigame, TheTakeEatsTwoSecondsStandsTwoAndCarriesTheKindsCopyHome) {
  struct Case {
    int kindIndex;
    const char* copy;
    bool shown;
  };
  // Set-up places kinds 0..4 first, gold at 60..69 and greedy at 70..79.
  for (const Case c : {Case{0, "itemTemplateSlice", true}, Case{60, "itemTemplateFlyer", true},
                       Case{70, "itemTemplateFlyer", false}}) {
    SCOPED_TRACE(c.copy);
    MinigameFixture m;
    Penguin& p = keepOne(*m.scene, static_cast<std::size_t>(c.kindIndex));
    const int kind = p.penguinNo;
    dropLure(m, {0, 0, 0});
    p.setNavMeshAgentEnable(true);
    p.targetPenguinGetItemIndex = 0;
    m.scene->penguinGetItemHakken(0, p);
    p.getItem();
    EXPECT_EQ(p.state, Penguin::State::Taberu);
    EXPECT_TRUE(p.itemGetFlg);
    EXPECT_TRUE(m.scene->penguinGetItemTaberuFlgs[0]);
    EXPECT_EQ(m.scene->penguinGetItemHakkenPenguinNos[0], 0);
    PenguinGetItem* carried = p.getPenguinGetItem.get();
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->gameObject().name(), c.copy);
    EXPECT_FALSE(carried->gameObject().activeSelf());
    EXPECT_EQ(carried->gameObject().find("sparkle"), nullptr);
    const std::size_t index = kind >= 5 ? 1 : 2;
    EXPECT_EQ(m.scene->itemTemplates[index]->find("sparkle"), nullptr);
    m.seconds(1.95);
    EXPECT_EQ(p.state, Penguin::State::Taberu);
    m.seconds(0.1);
    EXPECT_EQ(p.state, Penguin::State::ItemGet);
    EXPECT_EQ(carried->gameObject().activeSelf(), c.shown);
    m.seconds(2.1);
    EXPECT_EQ(p.state, Penguin::State::ItemDash);
    EXPECT_TRUE(m.h.until([&p] { return !p.gameObject().activeSelf(); }, 60 * 30));
    EXPECT_EQ(m.scene->penguinGetNums[static_cast<std::size_t>(kind)], 1);
    ASSERT_EQ(m.scene->stationInPenguins.size(), 1u);
  }
}

// With a lure number that has no radius the penguin logs and spots nothing; the scene drops none.
TEST(PenguinMinigame, ALureNumberWithoutARadiusIsNeverSpottedNorDropped) {
  EXPECT_EQ(PenguinGetScene::koukaHankei(1), std::optional<float>(5));
  EXPECT_EQ(PenguinGetScene::koukaHankei(2), std::nullopt);
  EXPECT_EQ(PenguinGetScene::koukaHankei(0), std::nullopt);
  MinigameFixture m;
  Penguin& p = keepOne(*m.scene, 0);
  const glm::vec3 lure = dropLure(m, {0, 0, 0});
  m.scene->penguinGetItems[0]->penguinGetItemNo = 2;
  p.transform().setPosition(lure + glm::vec3{1, 0, 0});
  m.frame(2);
  EXPECT_FALSE(p.itemHakkenFlg);
  m.status().items[252] = 1;
  m.scene->catchNo = 2;
  EXPECT_FALSE(m.scene->itemDrop(m.pointerOver({2, 0, 0})));
  EXPECT_EQ(m.status().items[252], 1);
  EXPECT_EQ(m.scene->penguinGetItems.size(), 1u);
}

// The wander walk picks a point strictly inside the walk circle and heads there.
TEST(PenguinMinigame, WanderWalksStayInsideTheWalkCircle) {
  MinigameFixture m;
  Penguin& p = *m.scene->penguins[0];
  for (int i = 0; i < 200; ++i) {
    p.setPenguinGetAruku();
    ASSERT_LT(glm::length(p.targetPosition), PenguinGetScene::PENGUIN_ARUKU_HANKEI);
    ASSERT_EQ(p.targetPosition.y, 0);
    ASSERT_TRUE(p.state == Penguin::State::Aruku || p.state == Penguin::State::Hashiru);
  }
}

}  // namespace
