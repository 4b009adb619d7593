/*
 * Presses HUD buttons by writing bits straight into the onButtonFlg fields, steps the board with a
 * BoardFixture, and checks which overlays, bars and popups are visible afterwards. The header's
 * buttons go through one table of cases, while the popups have tests of their own because their
 * order and closing matter. Sounds are not heard but counted as lines in the captured log, so a
 * test takes the count before a press and compares the difference. Fades take time, which is why
 * many visibility checks come about half a second after the press.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../BoardFixture.h"
#include "app/SoundManager.h"
#include "board/camera/CameraUI.h"
#include "board/events/Dice3RensyaPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/UILayerController.h"
#include "board/progression/MokuhyouList.h"
#include "board/hud/MapUI.h"
#include "board/progression/HouchiPop.h"
#include "board/progression/MokutekichiPop.h"
#include "board/progression/StationKaihouJoukenTasseiPop.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace {

// How often the confirm sound has been started.
int confirms() {
  // A line counts only if it holds both the start message and the clip's name, so other sounds do
  // not add to the total. Each match adds a bool, that is 0 or 1.
  int n = 0;
  for (const std::string& line : engine::Log::captured())
    n +=
        line.find("audio play") != std::string::npos && line.find("ボタン決定音_プニッ") != std::string::npos;
  return n;
}

// A null component counts as not shown, and so does one whose parent is switched off.
bool shown(const engine::Component* c) {
  return c && c->gameObject().activeInHierarchy();
}

}  // namespace

TEST(HudDispatch, EachHeaderButtonActsOnceAndTheUnbuiltOnesStaySilent) {
  struct Case {
    const char* name;
    // Written as it stands into the header's onButtonFlg; two buttons in one frame are their bits
    // or-ed, as in 0x10 | 0x40 = 0x50.
    int32_t bit;
    bool sound;
    // Runs two frames after the press, once the bit and the sound have been checked.
    std::function<void(BoardFixture&)> check;
  } cases[] = {
      {"map: the overlay opens, the header fades away", 0x10, true,
       [](BoardFixture& b) {
         EXPECT_TRUE(shown(b.scene->mapUI.get()));
         // The map is active as soon as it opens, but the header stays active until its fade has
         // ended.
         b.seconds(0.6);
         EXPECT_FALSE(shown(b.scene->header.get()));
       }},
      {"view angle: overhead, then back", 0x40, true,
       [](BoardFixture& b) {
         EXPECT_EQ(b.scene->cameraViewMode, 1);
         EXPECT_FLOAT_EQ(b.rig().viewFollowEulerAnglesX, CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MAX);
         EXPECT_TRUE(b.scene->header->shiten_kotei->gameObject().activeSelf());
         // The same bit pressed again undoes the first press, so the mode goes 0, 1, 0.
         b.scene->header->onButtonFlg = 0x40;
         b.frame();
         EXPECT_EQ(b.scene->cameraViewMode, 0);
       }},
      {"photo: the overlay opens, both bars fade away", 0x80, true,
       [](BoardFixture& b) {
         EXPECT_TRUE(shown(b.scene->cameraUI.get()));
         b.seconds(0.6);
         EXPECT_FALSE(shown(b.scene->header.get()));
         EXPECT_FALSE(shown(b.scene->footer.get()));
       }},
      {"records: the goal list opens over the board", 4, true,
       [](BoardFixture& b) {
         EXPECT_TRUE(shown(b.scene->uiLayerController->mokuhyouList.get()));
         EXPECT_TRUE(shown(b.scene->header.get()));
       }},
      {"two bits in one frame: only the first acts", 0x10 | 0x40, true,
       [](BoardFixture& b) {
         EXPECT_TRUE(shown(b.scene->mapUI.get()));
         // The second bit is dropped, not kept for later: a further frame has passed by now and
         // the view mode is still 0.
         EXPECT_EQ(b.scene->cameraViewMode, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture b;
    // The confirm sound can only be counted if its sounds are loaded before the press.
    ASSERT_TRUE(b.h.until([] { return SoundManager::Instance()->isLoaded("seresources_gamescene"); }));
    const int before = confirms();
    b.scene->header->onButtonFlg = c.bit;
    b.frame();
    // The board clears the bits in the frame that reads them, so one press cannot act twice.
    EXPECT_EQ(b.scene->header->onButtonFlg, 0);
    b.frame();  // the sound manager starts what was asked for in its next step
    EXPECT_EQ(confirms() - before, c.sound ? 1 : 0);
    c.check(b);
  }
}

TEST(HudDispatch, ThePhotoOverlaysReturnBringsTheBarsBack) {
  BoardFixture b;
  b.scene->header->onButtonFlg = 0x80;
  b.seconds(0.6);
  b.scene->cameraUI->onButtonFlg = 2;
  b.seconds(0.6);
  EXPECT_FALSE(shown(b.scene->cameraUI.get()));
  EXPECT_TRUE(shown(b.scene->header.get()));
  EXPECT_TRUE(shown(b.scene->footer.get()));
  EXPECT_TRUE(b.scene->header->headerUnderMapOpened);
}

TEST(HudDispatch, TheIdleIncomePopupWaitsForTheDestinationPopup) {
  BoardFixture b;
  GameScene& s = *b.scene;
  s.mokutekichiPop->open(2);
  // Asks for the idle-income popup while the other one is still open; the flag holds the request
  // until it can be served.
  s.houchiPopOpenFlg = true;
  b.frame(3);
  EXPECT_FALSE(shown(s.houchiPop.get()));
  s.mokutekichiPop->onButtonFlg = 1;
  b.seconds(0.5);
  EXPECT_TRUE(shown(s.houchiPop.get()));
  // The request is cleared once served, otherwise the popup would be asked for again after
  // closing.
  EXPECT_FALSE(s.houchiPopOpenFlg);
  s.houchiPop->onButtonFlg = 2;
  b.seconds(0.5);
  EXPECT_FALSE(shown(s.houchiPop.get()));
}

TEST(HudDispatch, AStandInPopupClosesOnItsButton) {
  BoardFixture b;
  GameScene& s = *b.scene;
  // Closed first, so that the last check proves the popup reopened the row.
  s.headerUnderClose();
  s.stationKaihouJoukenTasseiPop->open(5);
  b.frame();
  s.stationKaihouJoukenTasseiPop->onButtonFlg = 1;
  b.frame();
  EXPECT_TRUE(s.stationKaihouJoukenTasseiPop->buttonEnable) << "yes: the unlock screen is not built yet";
  s.stationKaihouJoukenTasseiPop->onButtonFlg = 2;
  b.seconds(0.5);
  EXPECT_FALSE(shown(s.stationKaihouJoukenTasseiPop.get()));
  EXPECT_TRUE(s.header->headerUnderFocusOpened) << "no: the header's lower row comes back";
}

TEST(HudDispatch, TheThreeDiceNoticeClosesOnOk) {
  BoardFixture b;
  GameScene& s = *b.scene;
  ASSERT_TRUE(b.h.until([] { return SoundManager::Instance()->isLoaded("seresources_gamescene"); }));
  s.dice3RensyaPop->open();
  b.seconds(0.5);
  // Counted after the popup has opened, so only sounds from the press itself can make the
  // difference.
  const int before = confirms();
  s.dice3RensyaPop->onButtonFlg = 1;
  // One frame reads the press and the next lets the sound manager start the sound.
  b.frame(2);
  EXPECT_EQ(confirms() - before, 1);
  b.seconds(0.5);
  EXPECT_FALSE(shown(s.dice3RensyaPop.get()));
}
