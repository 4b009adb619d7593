/*
 * Exercises the car customising showroom on a board: entering and leaving it, fitting variants by
 * tap, the look of the row buttons and the pictures they request. Each test builds a Showroom,
 * which dismisses a popup, notes where both cars stand and presses the customise button, so the
 * test body starts inside the event. From there the tests send pointer input through HudTaps and
 * the fixture, or write part levels and fitted variants directly into the shared StatusManager and
 * have the rows redrawn. Results are read back from that manager, the car models and the row
 * widgets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../BoardFixture.h"
#include "../hud/HudTaps.h"
#include "board/camera/CameraViewer.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/PartsCustomChild.h"
#include "board/hud/PartsCustomList.h"
#include "board/hud/PartsCustomListNode.h"
#include "board/hud/PartsCustomListScroll.h"
#include "board/hud/PartsCustomPop.h"
#include "board/progression/MokutekichiPop.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "data/StatusManager.h"
#include "board/hud/PartsToritsukePop.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteCheck.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SceneLook.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using SM = StatusManager;

std::string spriteOf(const engine::Image& image) {
  const engine::Sprite* s = image.sprite();
  // The null check lets an image without a sprite fail a name comparison instead of crashing the
  // test.
  return s ? s->name : "";
}

bool interactable(const engine::Image& image) {
  // An image that carries no Button counts as not clickable.
  const auto* b = image.gameObject().getComponent<engine::Button>();
  return b && b->interactable();
}

int32_t& partLevel(int32_t n) {
  // Returns a reference into the live inventory, so tests assign through it as well as read. Part
  // n lies at a fixed offset within the items.
  return SM::Instance()->items[static_cast<std::size_t>(SM::TRAIN_PARTS_ITEM_INDEX_ADD + n)];
}

int32_t& fitted(int32_t n) {
  // 0 means nothing is fitted; 1 to 3 name the variant, one more than the index of its button.
  return SM::Instance()->trainPartsCustomNos[static_cast<std::size_t>(n)];
}

// A player past the tutorials with part n at level n % 4.
void seeded(SM& st) {
  st.tutorialFlg = SM::TUTORIAL_END_ALL;
  // The tap tests lean on this spread: part 2 gets level 2 and parts 3 and 7 get level 3, so the
  // buttons they press are unlocked.
  for (int32_t n = 1; n <= 20; ++n)
    st.items[static_cast<std::size_t>(SM::TRAIN_PARTS_ITEM_INDEX_ADD + n)] = n % 4;
}

struct Showroom {
  BoardFixture b{seeded};
  GameScene& s = *b.scene;
  Train1& front = *s.train1;
  Train2& rear = *s.train2;
  glm::vec3 frontAt{0}, rearAt{0};

  Showroom() {
    // The popup is dismissed and given a second before the positions are noted, and both come
    // before the button press, because entering the showroom moves the cars.
    s.mokutekichiPop->onButtonFlg = 1;
    b.seconds(1);
    frontAt = front.transform().localPosition();
    rearAt = rear.transform().localPosition();
    s.train1->onButtonFlg = 2;  // the customise button
    b.frame();
  }
  PartsCustomList& list() { return *s.partsCustomPop->partsCustomList; }
  // The result points to a row object, not to a part. Scrolling rebinds the rows, so after a
  // scroll a kept pointer may show another part and the lookup has to be repeated. Null means no
  // row is bound to the part at the moment. The search starts at slot 1, leaving slot 0 of the
  // node list out.
  PartsCustomChild* row(int32_t part) {
    PartsCustomList& l = list();
    for (std::size_t k = 1; k < l.partsCustomListNodes.size(); ++k)
      if (PartsCustomListNode* n = l.partsCustomListNodes[k].get(); n && n->index == part)
        return n->partsCustomChild.get();
    return nullptr;
  }
};

TEST(TrainCustomEvent, TheShowroomLiftsBothCarsAndReturnPutsEverythingBack) {
  Showroom r;
  GameScene& s = r.s;
  EXPECT_EQ(s.trainCustomEvent, 1);
  EXPECT_TRUE(s.ensyutsuFlg || s.trainCustomEvent > 0);
  EXPECT_FLOAT_EQ(r.front.transform().localPosition().y, r.frontAt.y + 1000);
  EXPECT_FLOAT_EQ(r.rear.transform().localPosition().y, r.rearAt.y + 1000);
  EXPECT_FALSE(r.front.navMeshAgent->enabled());
  EXPECT_FALSE(r.rear.navMeshAgent->enabled());
  EXPECT_FALSE(r.rear.chestReward->activeSelf());
  EXPECT_FALSE(r.rear.chestClosed->activeSelf());
  EXPECT_EQ(r.front.train->transform().localScale(), glm::vec3(1));
  EXPECT_EQ(r.rear.train->transform().localScale(), glm::vec3(1.2f));
  EXPECT_EQ(s.world().module<engine::SceneLook>().skybox(), s.skyboxCustom);
  EXPECT_TRUE(s.partsCustomPop->isShown());
  EXPECT_FALSE(s.cameraViewer->cameraControlFlg);
  r.b.frame();
  EXPECT_EQ(s.trainCustomEvent, 2) << "the orbit view comes the next frame";
  EXPECT_EQ(s.cameraViewer->cameraState, 7);
  EXPECT_TRUE(s.cameraViewer->cameraControlFlg);
  r.b.seconds(1);
  // The cars stay where they were put while the showroom is open, with no sway.
  EXPECT_NEAR(r.rear.transform().localPosition().y, r.rearAt.y + 1000, 1e-3f);
  // The whole vector is compared, so a sideways drift fails as well as a change of height.
  EXPECT_NEAR(glm::distance(r.front.transform().localPosition(), r.frontAt + glm::vec3(0, 1000, 0)), 0, 1e-3f);
  EXPECT_EQ(r.rear.train->transform().localScale(), glm::vec3(1.2f));
  EXPECT_EQ(s.world().module<engine::SceneLook>().skybox(), s.skyboxCustom) << "the tick keeps the showroom";

  // Leaving takes two frames: the first handles the return button and moves the event to 3, the
  // second puts the board back and ends at 0.
  s.partsCustomPop->onButtonFlg = 1;
  r.b.frame();
  EXPECT_EQ(s.trainCustomEvent, 3);
  r.b.frame();
  EXPECT_EQ(s.trainCustomEvent, 0);
  EXPECT_NEAR(r.front.transform().localPosition().y, r.frontAt.y, 1e-3f);
  EXPECT_NEAR(r.rear.transform().localPosition().y, r.rearAt.y, 1e-3f);
  EXPECT_TRUE(r.front.navMeshAgent->enabled());
  EXPECT_TRUE(r.rear.navMeshAgent->enabled());
  EXPECT_TRUE(r.rear.chestReward->activeSelf());
  EXPECT_TRUE(r.rear.chestClosed->activeSelf());
  EXPECT_EQ(s.cameraViewer->cameraState, 0);
  EXPECT_FLOAT_EQ(s.cameraViewer->getCameraFieldOfView(), CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_INIT)
      << "cut, not eased";
  EXPECT_TRUE(s.cameraViewer->cameraControlFlg);
  r.b.seconds(0.5);
  EXPECT_TRUE(s.header->gameObject().activeInHierarchy());
  EXPECT_TRUE(s.footer->gameObject().activeInHierarchy());
  EXPECT_FALSE(s.partsCustomPop->isShown());
  // With the half second above, 1.6 s have passed since the event ended, enough for a 1-second
  // tick wherever it falls.
  r.b.seconds(1.1);
  EXPECT_EQ(s.world().module<engine::SceneLook>().skybox(), s.skybox1) << "the next 1-second tick";
  r.b.seconds(0.5);
  EXPECT_NEAR(r.front.transform().localPosition().y, r.frontAt.y, 1e-2f) << "steady after the jump";
  EXPECT_NEAR(r.rear.transform().localPosition().y, r.rearAt.y, 1e-2f);
  EXPECT_GT(r.rear.train->transform().localScale().y, 1.2f - 1e-4f) << "the sway runs again";
}

// A variant tap fits that look to the row's part; the same variant again takes it off. Rows are
// recycled as the list scrolls: the choice goes to the part the row shows then.
TEST(TrainCustomEvent, AVariantTapFitsOrRemovesItsLookAlsoAfterAScroll) {
  Showroom r;
  r.b.frame(2);
  PartsCustomChild* two = r.row(2);
  ASSERT_NE(two, nullptr);
  // Button 1 carries variant 2, the highest one open at part 2's seeded level. The model pieces
  // are indexed by variant number, hence cowCatcher[2] below.
  HudTaps::tap(r.b, two->partsCustomButtons[1]->gameObject(), 3);
  EXPECT_EQ(fitted(2), 2);
  EXPECT_TRUE(r.front.cowCatcher[2]->activeSelf());
  EXPECT_EQ(spriteOf(*two->partsCustomButtons[1]), "車両基地_カスタム枠c");
  HudTaps::tap(r.b, two->partsCustomButtons[0]->gameObject(), 3);
  EXPECT_EQ(fitted(2), 1) << "another variant replaces it";
  HudTaps::tap(r.b, two->partsCustomButtons[0]->gameObject(), 3);
  EXPECT_EQ(fitted(2), 0) << "the same one again takes it off";
  EXPECT_FALSE(r.front.cowCatcher[1]->activeSelf());
  EXPECT_EQ(spriteOf(*two->partsCustomButtons[0]), "車両基地_カスタム枠a");

  // Scroll down until part 7 shows in a recycled row.
  PartsCustomListScroll& scroll = *r.list().partsCustomListScroll;
  const glm::vec2 at = HudTaps::stageOf(scroll.gameObject());
  PartsCustomChild* seven = nullptr;
  // A drag covers 250 units in ten steps of 25, with a frame after each, and the second after the
  // release lets the list settle before the lookup. The cap of six drags makes a list that never
  // shows part 7 end at the assertion instead of looping on.
  for (int drag = 0; drag < 6 && !seven; ++drag) {
    r.b.down(0, HudTaps::pixel(r.b, at + glm::vec2(-200, -150)));
    for (int i = 1; i <= 10; ++i) {
      r.b.move(0, HudTaps::pixel(r.b, at + glm::vec2(-200, -150 + 25.0f * static_cast<float>(i))));
      r.b.frame();
    }
    r.b.up(0, HudTaps::pixel(r.b, at + glm::vec2(-200, 100)));
    r.b.seconds(1);
    seven = r.row(7);
    // A row can be bound to part 7 while lying too far from the middle of the list for a tap to
    // reach it. More than 200 units away therefore counts as not found, and the dragging goes on.
    if (seven && std::abs(HudTaps::stageOf(seven->gameObject()).y - at.y) > 200) seven = nullptr;
  }
  ASSERT_NE(seven, nullptr);
  // Finds the row object's own place in the list, to tell it apart from the part number. If both
  // were 7, a tap that wrongly used the slot would go unnoticed.
  std::size_t slot = 0;
  for (std::size_t k = 1; k < r.list().partsCustomListNodes.size(); ++k)
    if (r.list().partsCustomListNodes[k]->partsCustomChild.get() == seven) slot = k;
  ASSERT_NE(slot, 7u) << "the row holding part 7 is not the seventh row object";
  // Has to be 0 beforehand, so that a different value after the tap can only come from the tap.
  EXPECT_EQ(fitted(static_cast<int32_t>(slot)), 0);
  HudTaps::tap(r.b, seven->partsCustomButtons[2]->gameObject(), 3);
  EXPECT_EQ(fitted(7), 3);
  EXPECT_EQ(fitted(static_cast<int32_t>(slot)), 0) << "nothing lands on the part of the row's slot";
  EXPECT_TRUE(r.front.untenshitsu[3]->activeSelf());
  EXPECT_FALSE(r.front.untenshitsu[0]->activeSelf());
  EXPECT_EQ(spriteOf(*seven->partsCustomButtons[2]), "車両基地_カスタム枠c");
}

// The row buttons by level and fitted variant (part 5): frame, icon and clicks; a fitted variant
// above the level keeps its frame on its dead button.
TEST(TrainCustomEvent, RowButtonsFollowTheLevelAndTheFittedVariant) {
  Showroom r;
  r.b.frame(2);
  PartsCustomChild* row = r.row(5);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->partsNoText->text(), "5");
  EXPECT_EQ(row->partsNameText->text(), "ボイラー");
  // Frame a marks an open variant, b a locked one and c the fitted one. In the last case level 1
  // opens only the first button, yet variant 3 is fitted: the third button gets frame c, but with
  // the locked icon and no clicks.
  struct Case {
    int32_t level, fitted;
    const char* frames[3];
    const char* icons[3];
    bool clicks[3];
  } cases[] = {
      {0, 0, {"車両基地_カスタム枠b", "車両基地_カスタム枠b", "車両基地_カスタム枠b"},
       {"パーツのアイコン5b", "パーツのアイコン5b", "パーツのアイコン5b"}, {false, false, false}},
      {2, 0, {"車両基地_カスタム枠a", "車両基地_カスタム枠a", "車両基地_カスタム枠b"},
       {"パーツのアイコン5a", "パーツBのアイコン5a", "パーツのアイコン5b"}, {true, true, false}},
      {3, 2, {"車両基地_カスタム枠a", "車両基地_カスタム枠c", "車両基地_カスタム枠a"},
       {"パーツのアイコン5a", "パーツBのアイコン5a", "パーツCのアイコン5a"}, {true, true, true}},
      {1, 3, {"車両基地_カスタム枠a", "車両基地_カスタム枠b", "車両基地_カスタム枠c"},
       {"パーツのアイコン5a", "パーツのアイコン5b", "パーツのアイコン5b"}, {true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " fitted " << c.fitted);
    // Writing the values directly bypasses the tap handling, so the row shows them only after
    // listUpdate. The list is not scrolled here, so row stays bound to part 5.
    partLevel(5) = c.level;
    fitted(5) = c.fitted;
    r.list().listUpdate();
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(spriteOf(*row->partsCustomButtons[i]), c.frames[i]);
      EXPECT_EQ(spriteOf(*row->partsCustomImages[i]), c.icons[i]);
      EXPECT_EQ(interactable(*row->partsCustomButtons[i]), c.clicks[i]);
    }
  }
  // The last case left button 0 clickable at level 1, so its going dead here comes from the switch
  // alone.
  r.list().buttonSetMouseEnable(false);
  row->buttonUpdate();
  EXPECT_FALSE(interactable(*row->partsCustomButtons[0])) << "clicks follow the list's switch";
}

// The tap rule on a variant button: a release within 0.15 s of the press, the pointer kept within
// 15 units on both axes.
TEST(TrainCustomEvent, AVariantTapNeedsAQuickStillPress) {
  Showroom r;
  r.b.frame(2);
  PartsCustomChild* row = r.row(3);
  ASSERT_NE(row, nullptr);
  const glm::vec2 at = HudTaps::stageOf(row->partsCustomButtons[0]->gameObject());
  // holdFrames includes the frame run right after the press. At 60 frames per second 8 frames stay
  // under the limit and 9 reach it exactly, so the limit itself is excluded. Likewise a move of
  // exactly 15 units already fails, in the positive or negative direction.
  struct Case {
    int holdFrames;
    glm::vec2 moveBy;
    bool taps;
  } cases[] = {
      {8, {0, 0}, true},     // 0.133 s
      {9, {0, 0}, false},    // 0.15 s
      {3, {14, 14}, true},   // under 15 on both axes
      {3, {15, 0}, false},
      {3, {0, -15}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.holdFrames << " frames, moved " << c.moveBy.x << "," << c.moveBy.y);
    // A tap on the fitted variant removes it, so a 1 left by the previous case would turn a valid
    // tap into 0.
    fitted(3) = 0;
    r.b.down(0, HudTaps::pixel(r.b, at));
    r.b.frame();
    if (c.moveBy != glm::vec2(0)) r.b.move(0, HudTaps::pixel(r.b, at + c.moveBy));
    r.b.frame(c.holdFrames - 1);
    r.b.up(0, HudTaps::pixel(r.b, at + c.moveBy));
    r.b.frame(2);
    EXPECT_EQ(fitted(3), c.taps ? 1 : 0);
    r.b.seconds(0.5);
  }
}

// Every picture the showroom and the part-attached notice ask for, at every level and fitted
// variant, has a source.
TEST(TrainCustomEvent, EveryPartPictureAndFrameHasASource) {
  // Done before the showroom is built, so that pictures requested during its construction are
  // counted too.
  engine::SpriteCheck::reset();
  Showroom r;
  r.b.frame(2);
  for (int32_t level = 0; level <= 3; ++level) {
    for (int32_t n = 1; n <= 20; ++n) {
      partLevel(n) = level;
      // Across the four levels a part passes through all four values: part 1, for instance, gets
      // 1, 2, 3 and then 0.
      fitted(n) = (n + level) % 4;
    }
    // Rows are rebound by hand instead of scrolled. Row k shows part first + k - 1, so from 17 the
    // fourth row shows part 20, and the break keeps a fifth from asking for part 21. The steps of
    // 4 cover all twenty parts as long as the list has at least four row objects.
    for (int32_t first : {1, 5, 9, 13, 17})
      for (std::size_t k = 1; k < r.list().partsCustomListNodes.size(); ++k) {
        r.list().partsCustomListNodes[k]->OnUpdateData(first + static_cast<int>(k) - 1, 20);
        if (first + static_cast<int>(k) - 1 >= 20) break;
      }
    for (int32_t n = 1; n <= 20; ++n)
      r.s.partsToritsukePop->open(n);
  }
  EXPECT_EQ(engine::SpriteCheck::withoutSource(), std::vector<std::string>{});
  // The list of missing pictures would also be empty if nothing had been requested; finding these
  // names shows that requests were really recorded.
  const std::vector<std::string> asked = engine::SpriteCheck::requested();
  for (const char* name : {"ui_sprite_atlas_high/パーツCのアイコン20a", "ui_sprite_atlas_high/パーツのアイコン1b",
                           "ui_sprite_atlas_high/車両基地_カスタム枠c"})
    EXPECT_NE(std::find(asked.begin(), asked.end(), name), asked.end()) << name;
}

}  // namespace
