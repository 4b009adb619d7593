/*
 * Drives the board's menu, help and follow-up popups and checks what the player would see and what
 * the settings hold. Most tests write a bit into a popup's onButtonFlg, as a tap would, and then
 * run frames so that the board reads it and the popups move on. Each test builds its own
 * BoardFixture, but the settings are read and written through singletons such as StatusManager.
 * Real taps through HudTaps come in where the point is whether a button still reacts.
 */
#include <gtest/gtest.h>

#include "HudTaps.h"
#include "app/MyClickManager.h"
#include "app/SoundManager.h"
#include "board/events/Dice3RensyaPop.h"
#include "board/events/EndingEnsyutsu.h"
#include "board/hud/Header.h"
#include "board/hud/HelpPop.h"
#include "board/hud/MenuPop.h"
#include "board/progression/StationKaihouKanryouEnsyutsu.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/AdManager.h"

namespace {

// A null popup counts as not shown, so callers can pass the result of get() unchecked.
bool shown(const BoardPop* pop) {
  return pop && pop->isShown();
}

// An image with no Button component gives false, the same answer as a button that is switched off.
bool interactable(const engine::Ref<engine::Image>& image) {
  const auto* button = image->gameObject().getComponent<engine::Button>();
  return button && button->interactable();
}

// Returns a reference, so the fallback for an image without a sprite is a static string that
// outlives the call.
const std::string& spriteOf(const engine::Ref<engine::Image>& image) {
  static const std::string none;
  const engine::Sprite* sprite = image->sprite();
  return sprite ? sprite->name : none;
}

TEST(MenuPop, TheHeadersMenuButtonOpensItAndItsTogglesFollowEachTap) {
  BoardFixture b;
  // The menu is opened through the header's own bit, so this also covers the path from header to
  // menu. The 20 frames leave time for the board to read the bit and open the popup.
  b.scene->header->onButtonFlg = 8;
  b.frame(20);
  MenuPop& menu = *b.scene->menuPop;
  ASSERT_TRUE(menu.isShown());
  StatusManager* st = StatusManager::Instance();
  SoundManager* sound = SoundManager::Instance();
  // Pointers to members let one loop body check both toggles. Each row ties the menu's bit to the
  // setting it flips, the button that shows it and the two sprite names.
  const struct {
    int32_t bit;
    int32_t StatusManager::*field;
    engine::Ref<engine::Image> MenuPop::*button;
    const char* on;
    const char* off;
  } toggles[] = {{2, &StatusManager::bgmMute, &MenuPop::bgmButton, "メニュー_BGMボタンa", "メニュー_BGMボタンb"},
                 {4, &StatusManager::seMute, &MenuPop::seButton, "メニュー_SEボタンa", "メニュー_SEボタンb"}};
  for (const auto& t : toggles) {
    // The starting value is read, not assumed. If it is 0, the button shows the "a" sprite, one
    // tap makes the setting positive with the "b" sprite and the sound muted, and the second tap
    // returns it to 0 and "a".
    const int32_t before = st->*t.field;
    EXPECT_EQ(spriteOf(menu.*t.button), before ? t.off : t.on);
    menu.onButtonFlg = t.bit;
    b.frame();
    EXPECT_NE(st->*t.field, before);
    EXPECT_EQ(spriteOf(menu.*t.button), before ? t.on : t.off);
    const bool muted = t.bit == 2 ? sound->volumeBGM.mute : sound->volumeSE.mute;
    EXPECT_EQ(muted, st->*t.field > 0);
    menu.onButtonFlg = t.bit;
    b.frame();
    EXPECT_EQ(st->*t.field, before) << "two taps restore the setting";
    EXPECT_EQ(spriteOf(menu.*t.button), before ? t.off : t.on);
  }
}

TEST(MenuPop, EachQualityChangesTheRenderScaleAtOnce) {
  BoardFixture b;
  MenuPop& menu = *b.scene->menuPop;
  menu.open();
  b.frame(20);
  // The 0x20 row stands twice on purpose: tapping the quality already chosen must leave quality,
  // scale and sprites as they are.
  const struct {
    int32_t bit, quality;
    float scale;
    engine::Ref<engine::Image> MenuPop::*selected;
  } cases[] = {{0x40, 2, 0.6f, &MenuPop::gashitsuLowButton},
               {0x20, 1, 0.8f, &MenuPop::gashitsuNormalButton},
               {0x20, 1, 0.8f, &MenuPop::gashitsuNormalButton},
               {0x10, 0, 1.0f, &MenuPop::gashitsuHighButton}};
  for (const auto& c : cases) {
    menu.onButtonFlg = c.bit;
    b.frame();
    EXPECT_EQ(StatusManager::Instance()->renderQuality, c.quality);
    EXPECT_FLOAT_EQ(b.h.world().module<engine::RenderSystem>().worldRenderScale(), c.scale);
    // Comparing the member pointers picks out the one button that should look selected. After 0x40
    // the low button's sprite name ends in b and the other two end in a.
    for (auto button : {&MenuPop::gashitsuHighButton, &MenuPop::gashitsuNormalButton, &MenuPop::gashitsuLowButton})
      EXPECT_EQ(spriteOf(menu.*button).back(), button == c.selected ? 'b' : 'a') << c.bit;
  }
}

TEST(MenuPop, HelpOpensOverTheMenuOnTheBasicsAndClosingItLeavesTheMenu) {
  BoardFixture b;
  MenuPop& menu = *b.scene->menuPop;
  HelpPop& help = *b.scene->helpPop;
  menu.open();
  b.frame(20);
  // Bits belong to the popup they are written to: 8 opens the help from the menu, while in the
  // help itself 8 selects page 2.
  menu.onButtonFlg = 8;
  b.frame(20);
  ASSERT_TRUE(help.isShown());
  EXPECT_TRUE(menu.isShown());
  EXPECT_EQ(help.selectedPage(), 0);

  // The help opens on page 0, so the order 2, 1, 3, 0 makes every row a real change of page. The
  // bit is 2 shifted left by the page, for example 2 << 3 = 0x10 for page 3.
  const struct {
    int32_t bit;
    int page;
  } tabs[] = {{8, 2}, {4, 1}, {0x10, 3}, {2, 0}};
  // The position in both arrays is the page number, so they must keep the same order as
  // selectedPage().
  engine::Ref<engine::Image> HelpPop::*buttons[] = {&HelpPop::asobikataButton, &HelpPop::syaryoukichiButton,
                                                    &HelpPop::animalButton, &HelpPop::coinTaniButton};
  engine::Ref<engine::GameObject> HelpPop::*pages[] = {&HelpPop::asobikataObject, &HelpPop::syaryoukichiObject,
                                                       &HelpPop::animalObject, &HelpPop::coinTaniObject};
  for (const auto& t : tabs) {
    help.onButtonFlg = t.bit;
    b.frame();
    EXPECT_EQ(help.selectedPage(), t.page);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ((help.*pages[i])->activeSelf(), i == t.page);
      EXPECT_EQ(interactable(help.*buttons[i]), i != t.page) << "tab " << i;
      EXPECT_EQ(spriteOf(help.*buttons[i]).back(), i == t.page ? 'b' : 'a');
    }
  }
  // The loop ended on page 0, so page 2 is selected before closing. Without this step the later
  // check for page 0 could pass merely because the page was remembered.
  help.onButtonFlg = 8;
  b.frame();
  help.onButtonFlg = 0x20;
  b.frame(30);
  EXPECT_FALSE(help.isShown());
  EXPECT_TRUE(menu.isShown());
  EXPECT_TRUE(menu.buttonEnable);

  menu.onButtonFlg = 8;
  b.frame(20);
  EXPECT_EQ(help.selectedPage(), 0) << "every opening starts on the basics";

  // Closing switches every button off first: a tap during the close sets no bit.
  help.onButtonFlg = 1;
  b.frame(30);
  // This tap is the control: it shows that a tap made this way does reach the menu and sets
  // quality 1. The unchanged quality after the next tap then means that the button was off.
  HudTaps::tap(b, menu.gashitsuNormalButton->gameObject(), 2);
  EXPECT_EQ(StatusManager::Instance()->renderQuality, 1) << "a tap on the open menu is read";
  menu.onButtonFlg = 0x400;
  b.frame();
  EXPECT_FALSE(menu.buttonEnable);
  // The quality is 1 here, and the low button would make it 2, so a tap read during the close
  // would show up.
  const int32_t quality = StatusManager::Instance()->renderQuality;
  HudTaps::tap(b, menu.gashitsuLowButton->gameObject(), 2);
  b.frame(30);
  EXPECT_FALSE(menu.isShown());
  EXPECT_EQ(StatusManager::Instance()->renderQuality, quality);
}

// One board runs through all 20 combinations of station count, review flag and ad setting, so each
// pass must set its own state and close whatever it opened.
TEST(StationFollowUp, TheNumberOfOpenStationsDecidesTheEndingTheNoticeOrTheReview) {
  BoardFixture b;
  StatusManager* st = StatusManager::Instance();
  // Stations are numbered from 1 and entry 0 is not counted, hence the size minus one.
  const int32_t all = static_cast<int32_t>(st->stationLevels.size()) - 1;
  // After the station-opening presentation's OK, by the number of stations then open.
  for (int32_t n : {3, 4, 5, 12, all}) {
    for (int32_t review : {0, 1}) {
      for (bool checkOK : {false, true}) {
        st->reviewFlg = review;
        AdManager::Instance()->setCheckOK(checkOK);
        // Every level is rewritten on each pass so that nothing carries over. With n = 3, stations
        // 1 to 3 get level 1 and the rest get -1.
        for (std::size_t s = 1; s < st->stationLevels.size(); ++s)
          st->stationLevels[s] = static_cast<int32_t>(s) <= n ? 1 : -1;
        b.scene->stationKaihouKanryouEnsyutsu->open(n);
        b.seconds(4.6);
        // The bit is added with |= so that other bits already set in the flag survive.
        b.scene->stationKaihouKanryouEnsyutsu->onButtonFlg |= 1;
        b.seconds(1.2);
        const std::string what = std::to_string(n) + " open, review " + std::to_string(review) +
                                 (checkOK ? ", ads on" : ", review mode");
        EXPECT_EQ(shown(b.scene->endingEnsyutsu.get()), n == all) << what;
        EXPECT_EQ(shown(b.scene->dice3RensyaPop.get()), n == 3) << what;
        // The review is asked for from 5 stations up to one short of all, if it was not asked
        // before and ads are on. With 5 open, flag 0 and ads on, the flag becomes 1; with 4 open
        // it stays 0.
        const bool asks = n >= 5 && n < all && review == 0 && checkOK;
        EXPECT_EQ(st->reviewFlg, asks ? 1 : review) << what;
        // The popup is closed again because the next pass on the same board expects it hidden
        // unless its own count calls for it.
        if (Dice3RensyaPop* p = b.scene->dice3RensyaPop.get(); shown(p)) {
          p->onButtonFlg = 1;
          b.frame(30);
          EXPECT_FALSE(shown(p)) << what;
        }
        if (EndingEnsyutsu* e = b.scene->endingEnsyutsu.get(); shown(e)) {
          // Bit 2 shares and must leave the ending up; bit 1 closes it. Sharing is tried first,
          // while the popup is still open.
          e->onButtonFlg = 2;
          b.frame(40);
          EXPECT_TRUE(shown(e)) << "sharing leaves the ending open";
          e->onButtonFlg = 1;
          b.frame(40);
          EXPECT_FALSE(shown(e)) << what;
        }
      }
    }
  }
}

}  // namespace
