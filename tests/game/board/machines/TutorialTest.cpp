#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/camera/CameraViewer.h"
#include "board/hud/Footer.h"
#include "board/hud/Tutorial.h"
#include "board/hud/TutorialPop.h"
#include "data/StatusManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using SM = StatusManager;

bool live(const engine::Ref<engine::Image>& b) {
  const auto* button = b ? b->gameObject().getComponent<engine::Button>() : nullptr;
  return button && button->interactable();
}

/// A new game on the board, its opening running.
struct Opening {
  BoardFixture b{[](SM& st) { st.tutorialFlg = 0; }};
  Tutorial& t = *b.scene->tutorial;
  TutorialPop& pop = *b.scene->tutorialPop;
  /// Taps the popup once a tap is armed.
  void tap() {
    ASSERT_TRUE(b.h.until([&] { return pop.getNextOK(); }, 200));
    pop.onButtonFlg = 1;
    b.frame();
  }
};

}  // namespace

// At 60 frames a second: the zoom narrows 60 to 2 in 116 frames, text 1 comes 60 frames later with
// the bars back and their buttons off; texts 2 to 6 each follow a tap; text 7 points at the dice
// button, the only live footer button, and a tap on the popup then does nothing.
TEST(Tutorial, TheOpeningsZoomFirstTextsAndTheDiceFinger) {
  Opening o;
  CameraViewer& rig = o.b.rig();
  // The board's start-up fade has already run some zoom frames: 0.5 degrees each, from 60.
  ASSERT_EQ(o.t.tutorialOpeningEvent, 1);
  EXPECT_EQ(rig.cameraState, 5);
  EXPECT_FALSE(rig.cameraControlFlg);
  const int done = static_cast<int>((60 - o.t.fieldOfViewTemp) / 0.5f + 0.5f);
  ASSERT_GT(done, 0);
  ASSERT_LT(done, 116);
  o.b.frame(116 - done - 1);
  EXPECT_EQ(o.t.tutorialOpeningEvent, 1);
  o.b.frame();
  EXPECT_EQ(o.t.tutorialOpeningEvent, 2) << "116 zoom frames";
  EXPECT_FLOAT_EQ(o.t.fieldOfViewTemp, 2);
  EXPECT_EQ(rig.cameraState, 6);
  o.b.frame(59);
  EXPECT_FALSE(o.pop.isShown());
  o.b.frame();
  EXPECT_EQ(o.t.tutorialOpeningEvent, 3) << "text 1 sixty frames later";
  EXPECT_TRUE(o.pop.isShown());
  EXPECT_EQ(o.pop.waku->rectTransform()->anchoredPosition().y, -30);
  Footer& f = *o.b.scene->footer;
  EXPECT_FALSE(live(f.diceButton));
  EXPECT_FALSE(live(f.stationListButton));
  // Cut text: armed 0.3 s after.
  o.b.frame(17);
  EXPECT_FALSE(o.pop.getNextOK());
  o.b.frame(2);
  EXPECT_TRUE(o.pop.getNextOK());
  for (int state = 3; state <= 13; state += 2) {
    SCOPED_TRACE(state);
    EXPECT_EQ(o.t.tutorialOpeningEvent, state);
    o.tap();
    o.b.frame();
  }
  ASSERT_TRUE(o.b.h.until([&] { return o.t.tutorialOpeningEvent == 15; }, 10));
  EXPECT_TRUE(live(f.diceButton)) << "the finger's button";
  EXPECT_FALSE(live(f.stationListButton));
  EXPECT_FALSE(live(f.gachaButton));
  EXPECT_FALSE(o.pop.bg->gameObject().activeSelf()) << "taps reach the dice button";
  o.b.seconds(3);
  EXPECT_FALSE(o.pop.getNextOK()) << "text 7 has no next mark";
  o.pop.onButtonFlg = 1;
  o.b.frame(2);
  EXPECT_EQ(o.t.tutorialOpeningEvent, 15) << "a tap during text 7 does nothing";
  EXPECT_TRUE(o.b.scene->ensyutsuFlgKyoutsuu) << "the opening keeps the board busy";
}

// The later chapters' start rules: the animal and unlock chapters speak 4 s into their board
// state, counting only frames of that state, or are skipped (bit set, no text) by their rule.
TEST(Tutorial, ChaptersSkipOrWaitFourSecondsOfTheirState) {
  struct Case {
    const char* name;
    bool skip;
    int32_t bit;
  } cases[] = {{"animal, item 152 owned", true, SM::TUTORIAL_ANIMAL_END},
               {"animal", false, SM::TUTORIAL_ANIMAL_END},
               {"unlock, three stations", true, SM::TUTORIAL_STATION_KAIHOU_END},
               {"unlock", false, SM::TUTORIAL_STATION_KAIHOU_END}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture b([&](SM& st) {
      st.tutorialFlg = SM::TUTORIAL_END_ALL & ~c.bit;
      st.items[SM::ANIMAL_ITEM_INDEX_ADD + 2] = c.skip && c.bit == SM::TUTORIAL_ANIMAL_END ? 1 : 0;
      for (int n = 1; n <= 3; ++n) st.stationLevels[static_cast<std::size_t>(n)] = n == 1 || c.skip ? 1 : -1;
    });
    GameScene& s = *b.scene;
    Tutorial& t = *s.tutorial;
    int32_t& boardState = c.bit == SM::TUTORIAL_ANIMAL_END ? s.animalGetEvent : s.stationKaihouEvent;
    const int32_t awaited = c.bit == SM::TUTORIAL_ANIMAL_END ? 3 : 12;
    const int32_t& chapter =
        c.bit == SM::TUTORIAL_ANIMAL_END ? t.tutorialAnimalEvent : t.tutorialStationKaihouEvent;
    // Held in the awaited state by hand: the machines' own steps are other tests'.
    const auto hold = [&](int frames, int32_t state) {
      for (int i = 0; i < frames; ++i) {
        boardState = state;
        b.frame();
      }
    };
    hold(120, awaited);
    if (c.skip) {
      EXPECT_NE(SM::Instance()->tutorialFlg & c.bit, 0);
      EXPECT_FALSE(s.tutorialPop->isShown());
      boardState = 0;
      continue;
    }
    hold(300, awaited + 1);  // frames of another state do not count
    hold(119, awaited);
    EXPECT_EQ(chapter, 0);
    hold(2, awaited);
    EXPECT_GE(chapter, 1);
    EXPECT_TRUE(s.tutorialPop->isShown());
    EXPECT_EQ(SM::Instance()->tutorialFlg & c.bit, 0);
    boardState = 0;
  }
}
