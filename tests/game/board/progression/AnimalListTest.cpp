/*
 * Exercises the sea animals' screens on a running board: the list with its cells and rank-up
 * button, the rank-up popup, a hand-built picture-book popup, and the way into photo mode and
 * back. Levels live in the status items and hearts beside them, so a test writes those first and
 * then opens or re-inits the screen that reads them. Most input is a bit put in a screen's button
 * flag, acted on in the next frame, while cells are tapped for real. An animal shown by the list
 * is lifted 1000 units and stops its loop, and nearly every list test follows that lift.
 */
#include <gtest/gtest.h>

#include <string>

#include "../BoardFixture.h"
#include "../hud/HudTaps.h"
#include "app/SoundManager.h"
#include "board/camera/CameraUI.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/UILayerController.h"
#include "board/progression/AnimalChild.h"
#include "board/progression/AnimalList.h"
#include "board/progression/AnimalListNode.h"
#include "board/progression/AnimalListScroll.h"
#include "board/progression/AnimalRankUpPop.h"
#include "board/progression/MokutekichiPop.h"
#include "board/progression/ZukanPop.h"
#include "board/world/Animal.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

using SM = StatusManager;

// An image without a sprite gives an empty name, so a comparison fails instead of reading through
// null.
std::string spriteOf(const engine::Image& image) {
  const engine::Sprite* s = image.sprite();
  return s ? s->name : "";
}

// An image with no button component counts as not interactable.
bool interactable(const engine::Image& image) {
  const auto* b = image.gameObject().getComponent<engine::Button>();
  return b && b->interactable();
}

// Returns a reference into the status items, so a test can set a level through it as well as read
// it.
int32_t& level(int32_t n) {
  return StatusManager::Instance()->items[static_cast<std::size_t>(SM::ANIMAL_ITEM_INDEX_ADD + n)];
}

// Animals 1, 2, 5 and 7 befriended (7 at the top level), the tutorials done.
void someAnimals(StatusManager& st) {
  // With every chapter's bit set, no tutorial text gets in the way of the screens under test.
  st.tutorialFlg = SM::TUTORIAL_END_ALL;
  for (auto [n, lv] : {std::pair{1, 1}, {2, 2}, {5, 1}, {7, 3}})
    st.items[static_cast<std::size_t>(SM::ANIMAL_ITEM_INDEX_ADD + n)] = lv;
}

// The next-destination notice the board opens from the title for a player past the opening.
void closeDestinationPop(BoardFixture& b) {
  // Presses the notice's button through its flag, then gives it half a second to close before the
  // test goes on.
  b.scene->mokutekichiPop->onButtonFlg = 1;
  b.seconds(0.5);
}

// Finds a row by its node's own index and not by its place in the list. Slot 0 is skipped, as rows
// are registered from 1. An unknown row is reported as a failure and the first row returned, so
// the caller still has a valid reference.
AnimalChild& rowChild(AnimalList& list, int row) {
  for (std::size_t i = 1; i < list.animalListNodes.size(); ++i)
    if (AnimalListNode* node = list.animalListNodes[i].get(); node && node->index == row)
      return *node->animalChild;
  ADD_FAILURE() << "no row " << row;
  return *list.animalListNodes[1]->animalChild;
}

}  // namespace

TEST(AnimalList, ItsCellsAndRankUpButtonFollowLevelSelectionAndHearts) {
  BoardFixture b([](StatusManager& st) { someAnimals(st); });
  GameScene& s = *b.scene;
  // Written again once the board is up, so the test starts from these levels whatever the start-up
  // did to them.
  someAnimals(*StatusManager::Instance());
  AnimalList& list = *s.uiLayerController->animalList;
  list.open(0);
  b.frame(2);
  ASSERT_EQ(list.animalNo, 1) << "opening with 0 selects animal 1";
  ASSERT_EQ(list.animalListNodes.size(), 6u) << "five rows registered from index 1";
  AnimalListScroll& scroll = *list.animalListScroll;
  // MIN_Y comes to 200 and MAX_Y to 140 * 5 - 200 + 40 = 540, the 5 being the number of rows. An
  // opened list rests at MIN_Y.
  EXPECT_FLOAT_EQ(scroll.MIN_Y, 420 * 0.5f - 10);
  EXPECT_FLOAT_EQ(scroll.MAX_Y, 140 * 5 - scroll.MIN_Y + 40);
  EXPECT_FLOAT_EQ(scroll.targetObj->rectTransform()->localPosition().y, scroll.MIN_Y);

  // Row and column count from 1, with four animals to a row: animal = 4 * (row - 1) + column, so
  // row 2, column 3 is animal 7. The four cells cover selected, selectable, not met and top level.
  struct Cell {
    int row, column;
    const char* button;
    std::string picture;
    bool clicks, max;
    float maxY;
  } cells[] = {
      {1, 1, "生き物リスト_ボタンc", "海底の仲間_1a", false, false, 33},  // selected
      {1, 2, "生き物リスト_ボタンa", "海底の仲間_2a", true, false, 40},
      {1, 3, "生き物リスト_ボタンb", "生き物リスト_カギ", false, false, 40},  // not met
      {2, 3, "生き物リスト_ボタンa", "海底の仲間_7a", true, true, 40},        // top level
  };
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.picture);
    AnimalChild& row = rowChild(list, c.row);
    // The row's arrays count from 0, the table's columns from 1.
    const auto i = static_cast<std::size_t>(c.column - 1);
    EXPECT_EQ(spriteOf(*row.thumbnailButtons[i]), c.button);
    EXPECT_EQ(spriteOf(*row.animalImages[i]), c.picture);
    EXPECT_EQ(interactable(*row.thumbnailButtons[i]), c.clicks);
    EXPECT_EQ(row.maxIcons[i]->gameObject().activeSelf(), c.max);
    EXPECT_FLOAT_EQ(row.maxIcons[i]->gameObject().rectTransform()->anchoredPosition().y, c.maxY);
  }
  EXPECT_EQ(list.nameText->text(), "カクレクマノミ");
  EXPECT_EQ(list.specText->text(), "全ての駅の収益\n<color=#CA3054>20%アップ</color>");
  EXPECT_EQ(list.rankUpPriceText->text(), "600");
  EXPECT_TRUE(list.stars[0]->gameObject().activeSelf());
  EXPECT_FALSE(list.stars[1]->gameObject().activeSelf());

  // The rank-up button: 599 hearts "b" without clicks, 600 "a" with; hidden at the top level.
  struct Hearts {
    int32_t animal, hearts;
    bool shown;
    const char* sprite;
    bool clicks;
  } rows[] = {{2, 599, true, "リスト画面_なかよし度ボタンb", false},
              {2, 600, true, "リスト画面_なかよし度ボタンa", true},
              {7, 10000, false, "", false}};
  // Hearts are set before init(), which works out the button again for the given animal. 599 and
  // 600 sit on either side of the price.
  for (const Hearts& h : rows) {
    SCOPED_TRACE(h.hearts);
    StatusManager::Instance()->heart = h.hearts;
    list.init(h.animal);
    ASSERT_EQ(list.rankUpButton->gameObject().activeSelf(), h.shown);
    if (!h.shown) continue;
    EXPECT_EQ(spriteOf(*list.rankUpButton), h.sprite);
    EXPECT_EQ(interactable(*list.rankUpButton), h.clicks);
  }
  list.buttonSetMouseEnable(false);
  list.buttonUpdate();
  EXPECT_FALSE(interactable(*list.rankUpButton)) << "clicks follow the screen's switch";
}

TEST(AnimalList, ACellTapSelectsItsAnimalAndTheReturnLowersIt) {
  BoardFixture b([](StatusManager& st) { someAnimals(st); });
  GameScene& s = *b.scene;
  someAnimals(*StatusManager::Instance());
  // Brings the board's animals in line with the levels just written, before animals 1 and 7 are
  // used.
  s.animalUpdate();
  closeDestinationPop(b);
  Animal& one = *s.animals[1];
  Animal& seven = *s.animals[7];
  // The height before the list opens is the baseline for both the lift of 1000 and the later
  // return.
  const float oneY = one.transform().localPosition().y;
  s.footer->onButtonFlg = 0x10;
  b.frame();
  AnimalList& list = *s.uiLayerController->animalList;
  ASSERT_TRUE(list.gameObject().activeSelf());
  EXPECT_FALSE(one.moveFlg);
  EXPECT_FLOAT_EQ(one.transform().localPosition().y, oneY + 1000) << "animal 1 shown, raised";
  EXPECT_FALSE(s.header->headerUnderMapOpened);
  EXPECT_TRUE(s.header->headerUnderCameraOpened) << "the camera button stays";
  b.seconds(0.6);

  // A quick tap on row 2's third cell selects animal 7 (3 + 8 - 4).
  AnimalChild& row2 = rowChild(list, 2);
  // The last argument is the length of the press in frames: 3 are 0.05 s at 60 a second, while the
  // 10 used further down are about 0.17 s, past the limit for a tap.
  HudTaps::tap(b, row2.thumbnailButtons[2]->gameObject(), 3);
  EXPECT_EQ(list.animalNo, 7);
  EXPECT_TRUE(one.moveFlg) << "the animal shown before goes back to its loop";
  // Only near the old height, since the animal is moving again by now.
  EXPECT_NEAR(one.transform().localPosition().y, oneY, 1);
  EXPECT_FALSE(seven.moveFlg);
  // A held press (0.15 s or more) selects nothing.
  HudTaps::tap(b, row2.thumbnailButtons[0]->gameObject(), 10);
  // The held cell is animal 5, which is befriended and could be selected, so the length of the
  // press alone keeps 7 selected.
  EXPECT_EQ(list.animalNo, 7);

  // The return frees the animal and resets the view within a frame; the list object itself goes
  // inactive only after its closing time.
  list.onButtonFlg = 1;
  b.frame();
  EXPECT_TRUE(seven.moveFlg);
  EXPECT_EQ(s.cameraViewMode, 0);
  b.seconds(0.6);
  EXPECT_FALSE(list.gameObject().activeSelf());
  EXPECT_TRUE(s.header->headerUnderMapOpened);
}

TEST(AnimalRankUpPop, ShowsTheEffectAndStarsNowAndAfter) {
  BoardFixture b([](StatusManager& st) { someAnimals(st); });
  someAnimals(*StatusManager::Instance());
  AnimalRankUpPop& pop = *b.scene->animalRankUpPop;
  // Each level adds a fixed step, 20% for animal 1 and 10 minutes for animal 2. At level 2 animal
  // 1 therefore shows 40% now and 60% after.
  struct Case {
    int32_t animal, level;
    const char* now;
    const char* after;
  } cases[] = {
      {1, 2, "全ての駅の収益\n<color=#CA3054>40%アップ</color>",
       "全ての駅の収益\n<color=#CA3054>60%アップ</color>"},
      {2, 1, "放置最大時間\n<color=#CA3054>10分アップ</color>",
       "放置最大時間\n<color=#CA3054>20分アップ</color>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animal);
    level(c.animal) = c.level;
    StatusManager::Instance()->heart = 0;
    // No frame runs between open() and the checks, so open() itself must fill in texts, price and
    // stars.
    pop.open(c.animal);
    EXPECT_EQ(pop.koukaText1->text(), c.now);
    EXPECT_EQ(pop.koukaText2->text(), c.after);
    EXPECT_EQ(pop.priceText->text(), "600") << "whatever the hearts";
    // At level 2 the first row lights stars 0 and 1, the second all three.
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(pop.stars1[static_cast<std::size_t>(k)]->gameObject().activeSelf(), k < c.level);
      EXPECT_EQ(pop.stars2[static_cast<std::size_t>(k)]->gameObject().activeSelf(), k < c.level + 1);
    }
    EXPECT_EQ(spriteOf(*pop.animalImage), "海底の仲間_" + std::to_string(c.animal) + "a");
  }
  // The popup still shows the last case, animal 2, so this is that animal's name and question.
  EXPECT_NE(pop.animalNameText->text().find("アオウミガメと\nもっと仲よくなりますか？"), std::string::npos);
  // Background and return in one frame: closed once.
  pop.onButtonFlg = 1 | 4;
  b.frame();
  // Both bits are gone after a single frame; one left over would be acted on in the next.
  EXPECT_EQ(pop.onButtonFlg, 0);
  b.seconds(0.5);
  EXPECT_FALSE(pop.gameObject().activeSelf());
}

TEST(AnimalRankUpPop, YesPaysSixHundredHeartsOnlyWhenThereAreEnough) {
  // One heart short and exactly enough, each on a fresh board.
  for (int32_t hearts : {599, 600}) {
    SCOPED_TRACE(hearts);
    BoardFixture b([](StatusManager& st) { someAnimals(st); });
    GameScene& s = *b.scene;
    someAnimals(*StatusManager::Instance());
    StatusManager::Instance()->heart = hearts;
    s.animalRankUpPop->open(1);
    b.frame();
    s.animalRankUpPop->onButtonFlg = 2;
    b.frame();
    // A refused yes takes no hearts, starts no event and leaves the popup open.
    if (hearts < 600) {
      EXPECT_EQ(level(1), 1);
      EXPECT_EQ(StatusManager::Instance()->heart, 599);
      EXPECT_EQ(s.animalRankUpEvent, 0);
      EXPECT_TRUE(s.animalRankUpPop->gameObject().activeSelf()) << "nothing happens";
    } else {
      EXPECT_EQ(level(1), 2);
      EXPECT_EQ(StatusManager::Instance()->heart, 0);
      // The payment and the new level are in place as soon as the event starts, not at its end.
      EXPECT_EQ(s.animalRankUpEvent, 1);
      EXPECT_EQ(s.animalRankUpAnimalNo, 1);
    }
  }
}

TEST(ZukanPop, OnlyTheReturnButtonFollowsTheSwitchAndAnimalButtonsGiveTheirKey) {
  BoardFixture b;
  engine::GameObject* root = engine::ui::fill(&b.scene->uiLayerController->gameObject(), "zukanPop");
  // The popup is assembled by hand, so its button fields have to be filled before open().
  auto* pop = root->addComponent<ZukanPop>();
  // Makes an 80 by 80 button and hands back its image, the type the popup's fields hold.
  const auto button = [&](const char* name, glm::vec2 at) {
    return engine::Ref<engine::Image>(engine::ui::button(root, name, engine::Color(1, 1, 1), at, {80, 80})
                                          ->gameObject()
                                          .getComponent<engine::Image>());
  };
  pop->returnButton = button("returnButton", {-200, -400});
  pop->nextPageButton = button("nextPageButton", {200, -400});
  // Centred 200 apart and 80 wide, the two do not overlap, so a tap on one cannot land on the
  // other.
  pop->animalButtons = {button("a1", {-100, 0}), button("a2", {100, 0})};
  pop->open();
  b.frame(2);
  pop->buttonSetMouseEnable(false);
  EXPECT_FALSE(interactable(*pop->returnButton));
  EXPECT_TRUE(interactable(*pop->nextPageButton));
  // Tapped with the switch still off, which shows that animal buttons, like the next-page button,
  // do not follow it.
  HudTaps::tap(b, pop->animalButtons[1]->gameObject());
  EXPECT_EQ(pop->onButtonFlg, 8);
  // The number counts from 1, so the button at index 1 gives 2.
  EXPECT_EQ(pop->onButtonNo, 2);
}

TEST(AnimalList, PhotoModeFromTheListComesBackToTheSameAnimalsPage) {
  BoardFixture b([](StatusManager& st) { someAnimals(st); });
  GameScene& s = *b.scene;
  someAnimals(*StatusManager::Instance());
  s.animalUpdate();
  closeDestinationPop(b);
  s.footer->onButtonFlg = 0x10;
  b.seconds(0.6);
  AnimalList& list = *s.uiLayerController->animalList;
  HudTaps::tap(b, rowChild(list, 1).thumbnailButtons[1]->gameObject(), 3);
  ASSERT_EQ(list.animalNo, 2);
  // The list has already raised animal 2, so taking off 1000 gives back its swimming height.
  const float swimY = s.animals[2]->transform().localPosition().y - 1000;
  s.header->onButtonFlg = 0x80;
  b.frame();
  // The list's animal is remembered here for the way back, and is 0 again once the list has
  // reopened.
  EXPECT_EQ(s.uiLayerController->animalListCameraAnimalNo, 2);
  EXPECT_TRUE(s.animals[2]->moveFlg) << "photo mode shows it swimming on the board";
  b.seconds(0.6);
  EXPECT_FALSE(list.gameObject().activeSelf());
  // Leaves photo mode, which must reopen the list within the next frame.
  s.cameraUI->onButtonFlg = 2;
  b.frame();
  // Back on animal 2's page (not animal 1's), raised again; animal 1 stays on the board.
  EXPECT_TRUE(list.gameObject().activeSelf());
  EXPECT_EQ(list.animalNo, 2);
  EXPECT_FALSE(s.animals[2]->moveFlg);
  // A margin of 2, because the animal swam on while photo mode was open.
  EXPECT_NEAR(s.animals[2]->transform().localPosition().y, swimY + 1000, 2);
  // Half the lift serves as the dividing line: a raised animal is far above 500, a swimming one
  // below it.
  EXPECT_LT(s.animals[1]->transform().localPosition().y, 500);
  EXPECT_EQ(s.uiLayerController->animalListCameraAnimalNo, 0);
  list.onButtonFlg = 1;
  b.frame();
  EXPECT_TRUE(s.animals[2]->moveFlg);
  EXPECT_LT(s.animals[2]->transform().localPosition().y, 500) << "the return lowers the animal it shows";
}
