/*
 * Checks the popup that hands out items won on squares and the popup that explains a square. Items
 * are queued on the scene as two parallel lists, numbers and values; opening the popup merges them
 * by item, lays out a slot for each and credits the player at once, so closing only has to hide it
 * and free the buttons. The tests compare StatusManager before and after an opening, since its
 * totals carry over from case to case. The last test renders the popup and looks at the pixels to
 * judge how a slot's row is placed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../BoardFixture.h"
#include "board/events/ItemGetPop.h"
#include "board/events/ItemSetsumeiPop.h"
#include "board/hud/Header.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using SM = StatusManager;

// Gives the position in the parent's layout units, so the popup's opening animation does not have
// to end before it is compared.
glm::vec2 slotAt(const ItemGetPop& p, int i) {
  return p.itemWakus[static_cast<std::size_t>(i)]->gameObject().rectTransform()->anchoredPosition();
}
bool slotShown(const ItemGetPop& p, int i) {
  return p.itemWakus[static_cast<std::size_t>(i)]->gameObject().activeSelf();
}

// The first text of a slot holds the whole amount for hearts, screws and gunpowder, but only the
// leading part for money, whose rest is in texts 1 and 2.
std::string mainAmount(const ItemGetPop& p, std::size_t slot) {
  const ItemGetPop::MoneyTexts* lists[] = {&p.moneyTexts1, &p.moneyTexts2, &p.moneyTexts3, &p.moneyTexts4};
  return (*lists[slot])[0]->text();
}

// Replaces whatever was queued before. Entry i of one list belongs to entry i of the other.
void queue(GameScene& s, std::vector<int32_t> nos, std::vector<double> values) {
  s.masGetItemNos = std::move(nos);
  s.masGetItemValues = std::move(values);
}

}  // namespace

TEST(ItemGetPop, MergesByItemInOrderOfFirstAppearance) {
  std::vector<int32_t> nos;
  std::vector<double> values;
  // Item 52 gives 30 + 45 = 75 and item 51 gives 1.5 + 2.25 = 3.75, each kept at the place where
  // it first appeared.
  ItemGetPop::merge({52, 51, 52, 54, 51}, {30, 1.5, 45, 1, 2.25}, nos, values);
  EXPECT_EQ(nos, (std::vector<int32_t>{52, 51, 54}));
  EXPECT_EQ(values, (std::vector<double>{75, 3.75, 1}));
  // The output lists still hold the last result here; merge must replace them, not append to them.
  ItemGetPop::merge({53, 53}, {10}, nos, values);
  EXPECT_EQ(nos, (std::vector<int32_t>{53})) << "lists of unequal length are read up to the shorter";
  ItemGetPop::merge({}, {}, nos, values);
  EXPECT_TRUE(nos.empty());
}

TEST(ItemGetPop, LaysOutOneToFourSlots) {
  BoardFixture b;
  GameScene& s = *b.scene;
  ItemGetPop& p = *s.itemGetPop;
  const struct Case {
    // The numbers within a case differ, so merging leaves one slot for each entry.
    std::vector<int32_t> nos;
    std::vector<glm::vec2> at;
  } cases[] = {
      {{51}, {{0, -22}}},
      {{51, 52}, {{-112, -22}, {112, -22}}},
      {{53, 52, 51}, {{0, 62}, {-112, -107}, {112, -107}}},
      {{54, 53, 52, 51}, {{-112, 62}, {112, 62}, {-112, -107}, {112, -107}}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nos.size());
    queue(s, c.nos, std::vector<double>(c.nos.size(), 1));
    p.open();
    // Goes through all slots, not just the used ones, so a slot left on by a bigger case is
    // caught; the empty case comes right after the one with four.
    for (int i = 0; i < ItemGetPop::SLOT_NUM; ++i) {
      EXPECT_EQ(slotShown(p, i), i < static_cast<int>(c.at.size()));
      if (i < static_cast<int>(c.at.size())) {
        EXPECT_EQ(slotAt(p, i), c.at[static_cast<std::size_t>(i)]);
      }
    }
    b.frame();
  }
}

TEST(ItemGetPop, CreditsAtOpenWithTheSkillMultiplierOnHeartsAndScrewsOnly) {
  BoardFixture b;
  GameScene& s = *b.scene;
  ItemGetPop& p = *s.itemGetPop;
  SM& st = *StatusManager::Instance();
  struct Case {
    const char* name;
    // Any case with 10 here expects the multiplier of 1.5; at 0 the values are credited unchanged.
    int32_t skillTime;
    std::vector<int32_t> nos;
    std::vector<double> values;
    double money, heart, neji, kayaku;  // what is credited
    // With the skill, hearts give 30 + 45 = 75, times 1.5 = 112.5, cut to 112. Merging comes
    // before cutting, though here cutting each pickup alone would give the same 45 + 67 = 112.
    std::vector<std::string> shown;     // slot i's main amount text
  } cases[] = {
      {"two heart pickups merge", 0, {52, 52}, {30, 45}, 0, 75, 0, 0, {"75"}},
      {"the skill multiplies and truncates", 10, {52, 52}, {30, 45}, 0, 112, 0, 0, {"112"}},
      {"screws too, gunpowder never", 10, {53, 54}, {20, 3}, 0, 0, 30, 3, {"30", "3"}},
      {"money takes no multiplier, fraction kept", 10, {51}, {1234567.891}, 1234567.891, 0, 0, 0, {"1."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the opening, because the amounts are worked out and credited there.
    st.skillNejiHeartTime = c.skillTime;
    const double money = st.money;
    const int32_t heart = st.heart, neji = st.neji, kayaku = st.kayaku;
    queue(s, c.nos, c.values);
    p.open();
    // Money is a double with a fraction, so the difference of two totals is compared with a
    // tolerance; the other totals are whole numbers.
    EXPECT_NEAR(st.money - money, c.money, 1e-6);
    EXPECT_EQ(st.heart - heart, c.heart);
    EXPECT_EQ(st.neji - neji, c.neji);
    EXPECT_EQ(st.kayaku - kayaku, c.kayaku);
    for (std::size_t i = 0; i < c.shown.size(); ++i)
      EXPECT_EQ(mainAmount(p, i), c.shown[i]);
    p.close();
    b.frame(30);
  }
  // The texts are still those of the last case: 1234567.891 is written as "1.", "23" and "C", with
  // the digits after the second decimal cut off.
  EXPECT_EQ(p.moneyTexts1[1]->text(), "23");
  EXPECT_EQ(p.moneyTexts1[2]->text(), "C");
  EXPECT_TRUE(p.moneyTexts1[1]->gameObject().activeSelf());
  EXPECT_EQ(p.itemNameTexts[0]->text(), Pro::Instance()->itemDatas[51]->name());
  EXPECT_EQ(p.itemImages[0]->sprite(), Pro::Instance()->getItemSprite(51));
}

TEST(ItemGetPop, OpensOneAndAHalfSecondsAfterTheTrainQueuesItAndItsCloseFreesTheBars) {
  BoardFixture b;
  GameScene& s = *b.scene;
  SM& st = *StatusManager::Instance();
  const int32_t hearts = st.heart;
  queue(s, {52}, {40});
  s.setItemGetPopOpenFlg();
  // Disabled here so that the later check can tell that closing turned the buttons back on.
  s.header->buttonSetMouseEnable(false);
  // The two waits add up to 1.6 seconds, one ending just before the delay of 1.5 and the other
  // just after it.
  b.seconds(1.4);
  EXPECT_EQ(st.heart, hearts) << "nothing is credited before the popup opens";
  b.seconds(0.2);
  ASSERT_TRUE(s.itemGetPop->isShown());
  EXPECT_EQ(st.heart, hearts + 40);
  EXPECT_EQ(s.header->heartText->text(), std::to_string(hearts + 40)) << "the header follows the credit";
  b.seconds(0.5);
  s.itemGetPop->onButtonFlg |= 1;
  b.frame();
  // The buttons come back in the frame that reads the press, while the popup itself needs its fade
  // before isShown turns false.
  EXPECT_TRUE(s.header->buttonEnable);
  EXPECT_EQ(s.itemGetPop->onButtonFlg, 0);
  b.seconds(0.5);
  EXPECT_FALSE(s.itemGetPop->isShown());
  EXPECT_EQ(st.heart, hearts + 40) << "closing credits nothing more";
}

TEST(ItemSetsumeiPop, ShowsTheSquaresIconNameAndDescription) {
  BoardFixture b;
  ItemSetsumeiPop& p = *b.scene->itemSetsumeiPop;
  const struct Case {
    int32_t no;
    // Numbers 331 and 332 share one warp icon, and 337 has another, so the icon follows ranges of
    // numbers rather than single ones.
    const char* icon;  // nullptr: the icon stays as it was
  } cases[] = {
      {5, "地図アイコン_駅"},         {101, "地図アイコン_宝箱"},       {175, "地図アイコン_生き物"},
      {201, "地図アイコン_お邪魔"},   {302, "地図アイコン_イベント"},   {311, "地図アイコン_ルーレット"},
      {315, "地図アイコン_リワード"}, {318, "地図アイコン_ミニゲーム"}, {331, "地図アイコン_ワープ1"},
      {332, "地図アイコン_ワープ1"},  {337, "地図アイコン_ワープ4"},    {261, nullptr},
  };
  engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  ASSERT_NE(atlas, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    // Taken before the opening, to compare with in the case that has no icon; 261 comes last, so
    // it must keep the icon that 337 set.
    const engine::Sprite* before = p.itemIcon->sprite();
    p.open(c.no);
    EXPECT_EQ(p.itemIcon->sprite(), c.icon ? atlas->find(c.icon) : before);
    // Makes sure the atlas holds the icon, as two null sprites would also compare equal above.
    if (c.icon) {
      ASSERT_NE(atlas->find(c.icon), nullptr);
    }
    const auto& item = Pro::Instance()->itemDatas[c.no];
    // Sea-animal squares show a fixed name and text in place of those in the item data.
    if (c.no == 175) {
      EXPECT_EQ(p.itemNameText->text(), "海の友だち");
      EXPECT_EQ(p.itemSetsumeiText->text(),
                "海の生き物が友だちになってくれるよ！\n他にも何かいい事あるかも？");
    } else {
      EXPECT_EQ(p.itemNameText->text(), item->name());
    }
  }
  // A zoom set by hand just before closing, so the check below shows that the camera returns to
  // this stored value.
  b.rig().cameraFieldOfViewKioku = 12;
  p.onButtonFlg |= 2;
  b.seconds(1.5);
  EXPECT_FALSE(p.isShown()) << "its close button closes it";
  EXPECT_NEAR(b.rig().getCameraFieldOfView(), 12, 0.1) << "the view returns at the remembered zoom";
}

// A slot shows its icon and its amount side by side on one row, the pair centred in the slot and
// inside it, whatever the amount's length and kind (money in three texts, hearts in one).
TEST(ItemGetPop, TheIconAndAmountRowIsCentredInTheSlot) {
  BoardFixture b;
  GameScene& s = *b.scene;
  engine::RenderSystem& render = b.h.world().module<engine::RenderSystem>();
  // The picture has one pixel for each stage unit, with stage (0, 0) at pixel (320, 560) and y
  // turned over. Stage y -25 is therefore pixel row 585.
  ASSERT_TRUE(render.open("itemGetPop", 640, 1120, true));
  const engine::Color panel = engine::Color::rgb255(255, 236, 190);
  const struct Case {
    int32_t itemNo;
    double value;
  } cases[] = {{51, 590}, {51, 1.5}, {51, 999999}, {52, 30}, {52, 1200}, {54, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.itemNo) + " " + std::to_string(c.value));
    queue(s, {c.itemNo}, {c.value});
    s.itemGetPop->open();
    // Lets the opening animation end, since the pixel positions below hold only for a popup at its
    // full size.
    b.seconds(0.6);
    render.render();
    const engine::Bitmap shot = render.capture();
    // The slot: 208 x 156 at stage (0, -2), that is pixels 216..424 by 484..640; its row at y -25.
    const glm::vec4 slot{216, 484, 424, 640};
    // Starts with left beyond right, so a slot with nothing drawn in it fails the check after the
    // scan.
    int left = 640, right = -1;
    for (int y = 585 - 16; y <= 585 + 16; ++y)
      for (int x = static_cast<int>(slot.x) - 20; x <= static_cast<int>(slot.z) + 20; ++x) {
        const engine::Color p = shot.at(x, y);
        // Ink is a pixel whose three channels together differ from the panel's colour by more than
        // 0.25, which leaves out faint shades.
        const bool ink = std::abs(p.r - panel.r) + std::abs(p.g - panel.g) + std::abs(p.b - panel.b) > 0.25f;
        // Pixels within 3 of the slot's sides are left out, so that its border is not taken for
        // part of the row.
        if (ink && x > slot.x + 3 && x < slot.z - 3) left = std::min(left, x), right = std::max(right, x);
      }
    ASSERT_LT(left, right) << "the row is drawn";
    // The middle of the drawn span may lie up to 12 pixels from the slot's middle, as glyphs and
    // icons have uneven blank margins.
    EXPECT_NEAR((left + right) / 2.0f, 320, 12) << left << ".." << right;
    EXPECT_GT(right - left, 120) << "icon and amount side by side";
    s.itemGetPop->close();
    b.seconds(0.6);
  }
}
