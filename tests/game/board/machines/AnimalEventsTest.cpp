/*
 * Plays the animal-get and rank-up events on a real board, from the popup's button to the return
 * of normal control. The tests set a popup's onButtonFlg in place of a tap, run a frame so that
 * the board takes it, then step time and compare the scene's event number with the expected stage.
 * StatusManager holds the levels, hearts and goals that the events read and change, so it is set
 * up before each event starts. The last test projects mesh points through the main camera to see
 * that the stage fits the picture.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/camera/CameraUI.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/UILayerController.h"
#include "board/progression/AnimalGetPop.h"
#include "board/progression/AnimalList.h"
#include "board/progression/AnimalRankUpPop.h"
#include "board/progression/MokutekichiPop.h"
#include "board/world/Animal.h"
#include "board/world/AnimalGet.h"
#include "board/world/AnimalRankUp.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

using SM = StatusManager;

// Returns a reference into the live item table, so the tests both set and read an animal's level
// through it; 0 means not owned.
int32_t& level(int32_t n) {
  return StatusManager::Instance()->items[static_cast<std::size_t>(SM::ANIMAL_ITEM_INDEX_ADD + n)];
}

bool shown(const engine::Component* c) {
  return c && c->gameObject().activeInHierarchy();
}

// The viewport rectangle (0..1 from the bottom left) that an object's shown meshes cover.
struct ViewBox {
  // The limits start inside out, so the first point measured replaces both.
  glm::vec2 min{1e9f}, max{-1e9f};
  bool behind = false;
};
ViewBox viewBoxOf(const engine::GameObject& g, const engine::Camera& camera) {
  ViewBox box;
  for (const engine::MeshRenderer* r : g.getComponentsInChildren<engine::MeshRenderer>()) {
    if (!r->enabled() || !r->mesh()) continue;
    for (const glm::vec3& p : r->mesh()->positions()) {
      const glm::vec3 v = camera.worldToViewportPoint(r->gameObject().transform().transformPoint(p));
      // A point level with or behind the camera has no meaningful viewport x and y, so it is
      // flagged instead of being trusted to fall outside 0..1.
      box.behind |= v.z <= 0;
      box.min = glm::min(box.min, glm::vec2(v));
      box.max = glm::max(box.max, glm::vec2(v));
    }
  }
  return box;
}

}  // namespace

TEST(AnimalGetEvent, GrantsTheLowestUnownedAnimalAndEndsInPhotoMode) {
  BoardFixture b;
  GameScene& s = *b.scene;
  StatusManager& st = *StatusManager::Instance();
  st.tutorialFlg = SM::TUTORIAL_OPENING_END;  // the animal tutorial still to end
  // With 1, 2 and 4 owned, the gap at 3 is the lowest free number; taking the highest owned plus
  // one would give 5.
  level(1) = 2;
  level(2) = 1;
  level(4) = 1;  // owned before goal tracking began
  // Starts at 0 although three animals are owned. The expected 4 therefore needs a fresh count (1,
  // 2, 3 and 4); adding one to the stored value would give 1.
  st.mokuhyouTasseiJoukyous[2] = 0;
  // Only the request flag is raised; the board itself has to open the popup within the next two
  // frames.
  s.animalGetPopOpenFlg = true;
  b.frame(2);
  ASSERT_TRUE(shown(s.animalGetPop.get()));
  s.animalGetPop->onButtonFlg = 1;
  b.frame();
  EXPECT_EQ(s.animalGetAnimalNo, 3) << "the lowest not owned, whatever the square";
  EXPECT_EQ(level(3), 1);
  EXPECT_EQ(st.mokuhyouTasseiJoukyous[2], 4) << "goal 2 counts the owned animals";
  EXPECT_EQ(s.animalGetEvent, 1);
  EXPECT_FALSE(s.cameraViewer->cameraControlFlg);
  Animal& a = *s.animals[3];
  EXPECT_EQ(a.gameObject().parent(), s.animalGet->animalSwimPoint.get());
  EXPECT_FALSE(a.moveFlg);
  EXPECT_NEAR(a.transform().localEulerAngles().y, 45, 1e-3);
  EXPECT_TRUE(s.animalGet->gameObject().activeSelf());

  // The stages last about 4, 2, 4 and 1 seconds. Each check comes a few frames after a change is
  // due, and the one at 3.9 s shows that state 3 has not ended early.
  b.seconds(4.05);
  EXPECT_EQ(s.animalGetEvent, 2);
  EXPECT_FALSE(s.animalGet->futa->enabled()) << "the lid is gone";
  b.seconds(2.05);
  EXPECT_EQ(s.animalGetEvent, 3);
  // Animal 2 is owned, so the animal tutorial's chapter is skipped: its bit is set at once and
  // the presentation opens 4 s into state 3.
  b.seconds(3.9);
  EXPECT_EQ(s.animalGetEvent, 3);
  EXPECT_NE(st.tutorialFlg & SM::TUTORIAL_ANIMAL_END, 0);
  b.seconds(0.15);
  EXPECT_EQ(s.animalGetEvent, 4);
  b.seconds(1.05);
  EXPECT_EQ(s.animalGetEvent, 0);
  EXPECT_TRUE(shown(s.cameraUI.get())) << "photo mode on the new animal";
  EXPECT_TRUE(s.cameraViewer->cameraControlFlg);
  EXPECT_FALSE(s.animalGet->gameObject().activeSelf());
  EXPECT_EQ(a.gameObject().parent(), s.dorvalin.get());
  EXPECT_TRUE(a.moveFlg);
  b.seconds(0.6);
  EXPECT_FALSE(shown(s.header.get()));
  EXPECT_FALSE(shown(s.footer.get()));
}

TEST(AnimalGetEvent, WithEveryAnimalOwnedNothingIsGrantedOrStaged) {
  BoardFixture b;
  GameScene& s = *b.scene;
  for (int n = 1; n <= 20; ++n)
    level(n) = 1;
  // A copy of the whole table, so a grant to any item at all would show in the comparison.
  const auto before = StatusManager::Instance()->items;
  // Drops messages captured earlier, so the line searched for below can only come from this event.
  engine::Log::clearCaptured();
  s.animalGetPop->open();
  b.frame();
  s.animalGetPop->onButtonFlg = 1;
  b.frame();
  EXPECT_EQ(s.animalGetEvent, 0);
  EXPECT_EQ(StatusManager::Instance()->items, before);
  EXPECT_FALSE(s.animalGet->gameObject().activeSelf());
  EXPECT_TRUE(s.cameraViewer->cameraControlFlg) << "the camera stays the player's";
  b.seconds(0.6);
  EXPECT_TRUE(shown(s.header.get()));
  EXPECT_TRUE(shown(s.footer.get()));
  bool logged = false;
  for (const std::string& line : engine::Log::captured())
    logged |= line.find("every animal is owned") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST(AnimalRankUpEvent, StagesTheAnimalAndReturnsToItsPageAtItsOwnSize) {
  for (int32_t n : {15, 2}) {
    SCOPED_TRACE(n);
    // The callback fills in the save data; the animal starts at level 1, which is why round 1 ends
    // at level 2 and round 2 at level 3.
    BoardFixture b([n](StatusManager& st) {
      st.tutorialFlg = SM::TUTORIAL_END_ALL;
      st.items[static_cast<std::size_t>(SM::ANIMAL_ITEM_INDEX_ADD + n)] = 1;
    });
    GameScene& s = *b.scene;
    s.mokutekichiPop->onButtonFlg = 1;
    b.seconds(0.5);
    Animal& a = *s.animals[static_cast<std::size_t>(n)];
    // Taken before the first stage and used for both rounds. If the size were not restored, the
    // second halving would leave a quarter of it and fail.
    const glm::vec3 scale = a.transform().localScale();
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      // Filled up again each round, so the second rank-up does not depend on what the first one
      // left.
      StatusManager::Instance()->heart = 600;
      s.footer->onButtonFlg = 0x10;
      b.frame();
      s.uiLayerController->animalList->init(n);
      s.animalRankUpPop->open(n);
      b.frame();
      s.animalRankUpPop->onButtonFlg = 2;
      b.frame();
      ASSERT_EQ(s.animalRankUpEvent, 1);
      EXPECT_EQ(level(n), round + 1);
      EXPECT_NEAR(a.transform().localScale().x, scale.x * 0.5f, 1e-4);
      if (n == 15) {
        EXPECT_NEAR(a.transform().localEulerAngles().x, 270, 1e-2) << "on its back for the stage";
      }
      EXPECT_NEAR(a.transform().localEulerAngles().y, 90, 1e-2);
      // The stage point alone is not the target: each animal has its own offset, added here just
      // as the event must add it.
      const glm::vec3 at = s.animalRankUp->animalPoint->transform().position() +
                           GameScene::getAnimalRankUpAnimalPositionHosei(n);
      EXPECT_NEAR(glm::distance(a.transform().position(), at), 0, 1e-3);
      b.seconds(3.05);
      EXPECT_EQ(s.animalRankUpEvent, 2);
      b.seconds(5.05);
      EXPECT_EQ(s.animalRankUpEvent, 3);
      b.seconds(1.05);
      EXPECT_EQ(s.animalRankUpEvent, 0);
      AnimalList& list = *s.uiLayerController->animalList;
      EXPECT_TRUE(list.gameObject().activeSelf());
      EXPECT_EQ(list.animalNo, n);
      EXPECT_NEAR(a.transform().localScale().x, scale.x, 1e-4) << "its own size again";
      if (n == 15) {
        EXPECT_NEAR(a.transform().localEulerAngles().x, 0, 1e-2) << "upright on its page";
      }
      EXPECT_FALSE(a.moveFlg);
      EXPECT_GT(a.transform().localPosition().y, 900) << "raised for the list";
      EXPECT_FALSE(s.animalRankUp->gameObject().activeSelf());
      EXPECT_TRUE(s.cameraViewer->cameraControlFlg);
      // The list takes its button bit and gets 0.6 s, so the next round starts from the board and
      // not from the open page.
      list.onButtonFlg = 1;
      b.seconds(0.6);
    }
  }
}

// Every animal, shifted by its own offset on the rank-up stage, is in the picture once the camera
// has settled on the stage's camera point at the animal's own field of view, and so is the heart
// the penguin throws to it.
TEST(AnimalRankUpEvent, TheStageFramesEveryAnimal) {
  BoardFixture b([](StatusManager& st) {
    st.tutorialFlg = SM::TUTORIAL_END_ALL;
    for (int n = 1; n <= 20; ++n)
      st.items[static_cast<std::size_t>(SM::ANIMAL_ITEM_INDEX_ADD + n)] = 1;
  });
  GameScene& s = *b.scene;
  s.mokutekichiPop->onButtonFlg = 1;
  b.seconds(0.5);
  // One board serves all twenty animals in turn, so each pass has to bring the event back to 0
  // before the next can open.
  for (int32_t n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    StatusManager::Instance()->heart = 600;
    s.animalRankUpPop->open(n);
    b.frame();
    s.animalRankUpPop->onButtonFlg = 2;
    b.frame();
    ASSERT_EQ(s.animalRankUpEvent, 1);
    // The heart flies into the picture and bursts there, 2.2 s in.
    b.seconds(2.2);
    const glm::vec3 heart = engine::Camera::main(b.h.world())
                                ->worldToViewportPoint(s.animalRankUp->heart->transform().position());
    EXPECT_GT(heart.x, 0.0f);
    EXPECT_LT(heart.x, 1.0f);
    // This makes 2.9 s in all, just short of the 3 s at which the first stage ends: late enough
    // for the camera to settle, early enough to measure the same stage.
    b.seconds(0.7);
    const engine::Camera* camera = engine::Camera::main(b.h.world());
    ASSERT_NE(camera, nullptr);
    // Checked before the box, because the box only means something at the field of view chosen for
    // this animal.
    EXPECT_NEAR(camera->fieldOfView(), GameScene::getAnimalRankUpCameraFieldOfView(n), 0.05f);
    const ViewBox box = viewBoxOf(s.animals[static_cast<std::size_t>(n)]->gameObject(), *camera);
    EXPECT_FALSE(box.behind);
    EXPECT_GE(box.min.x, 0.0f);
    EXPECT_LE(box.max.x, 1.0f);
    EXPECT_GE(box.min.y, 0.0f);
    EXPECT_LE(box.max.y, 1.0f);
    // 2.9 + 6.2 = 9.1 s, just past the 3 + 5 + 1 s that the whole event takes.
    b.seconds(6.2);
    ASSERT_EQ(s.animalRankUpEvent, 0);
    s.uiLayerController->animalList->onButtonFlg = 1;
    b.seconds(0.6);
  }
}
