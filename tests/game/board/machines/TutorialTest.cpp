#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../BoardFixture.h"
#include "../hud/HudTaps.h"
#include "app/SoundManager.h"
#include "app/Tutility.h"
#include "board/camera/CameraViewer.h"
#include "board/events/ItemGetPop.h"
#include "board/hud/DiceUI.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/MapUI.h"
#include "board/hud/Tutorial.h"
#include "board/hud/TutorialPop.h"
#include "board/world/Rail.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "depot/SyaryoukichiScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using SM = StatusManager;

bool live(const engine::Ref<engine::Image>& b) {
  const auto* button = b ? b->gameObject().getComponent<engine::Button>() : nullptr;
  return button && button->interactable();
}

std::string textOf(int32_t no) {
  return Tutility::kaigyoHenkan(Pro::Instance()->tutorialDatas[static_cast<std::size_t>(no)]->tutotialText());
}

int played(const char* clip) {
  int n = 0;
  for (const std::string& line : engine::Log::captured())
    n += line.find("audio play") != std::string::npos && line.find(clip) != std::string::npos;
  return n;
}

/// The live (shown and interactable) buttons of the header, the footer and the dice controls.
std::vector<std::string> liveBarButtons(const GameScene& s) {
  std::vector<std::string> names;
  for (const engine::GameObject* bar : {&s.header->gameObject(), &s.footer->gameObject(), &s.diceUI->gameObject()})
    for (const engine::Button* button : bar->getComponentsInChildren<engine::Button>())
      if (button->interactable()) names.push_back(button->gameObject().name());
  std::sort(names.begin(), names.end());
  return names;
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

/// What moves the opening on from the state it waits in: a tap on the catcher, the state's own
/// wait, a tap on the dice or launch button, nothing (the map opens after the throw), a tap on the
/// first offered mark, a tap on the pickup popup's close button.
enum class Act { Tap, Wait, DiceButton, Launch, Map, Pick, Pickup };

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

// The opening from the dice finger to the reload, one row per state it waits in (the states
// between only set the next row's text): what the popup shows, where the finger points, the only
// live button of the bars and the dice controls, and the camera. Every move is the player's own
// tap on the catcher, the buttons, the map and the pickup; each tap on the popup sounds once, and
// one on a text without the mark (7, 13, 14) does nothing.
TEST(Tutorial, TheOpeningFromTheFirstThrowToTheReloadStateByState) {
  constexpr int kAny = -1;
  struct Row {
    int32_t state;
    Act act;
    float seconds;     // Act::Wait: how long the state holds
    bool open;         // the popup open, else closed or closing
    float y;           // its frame's y
    int32_t text;      // the text on show
    bool mark;         // the next mark up (a tap armed)
    const char* finger;  // what the finger points at, nullptr none
    const char* live;    // the only live button, "" none
    int control;         // camera control, or kAny
    bool station2;       // the camera on station 2's square
  } rows[] = {
      {15, Act::DiceButton, 0, true, -30, 7, false, "diceButton", "diceButton", 0, false},
      {16, Act::Wait, 2, false, 0, 0, false, nullptr, "", kAny, false},
      {17, Act::Tap, 0, true, 190, 10, true, nullptr, "", kAny, false},
      {19, Act::Tap, 0, true, 190, 11, true, nullptr, "", kAny, false},
      {21, Act::Tap, 0, true, 190, 12, true, nullptr, "", kAny, false},
      {23, Act::Launch, 0, true, 190, 13, false, "hasshaButton", "hasshaButton", 1, false},
      {24, Act::Map, 0, false, 0, 0, false, nullptr, "", 0, false},
      {25, Act::Pick, 0, true, -330, 14, false, nullptr, "", 0, false},
      {27, Act::Pickup, 0, false, 0, 0, false, nullptr, "", kAny, false},
      {28, Act::Tap, 0, true, -30, 15, true, nullptr, "", kAny, false},
      {30, Act::Tap, 0, true, -30, 16, true, nullptr, "", kAny, false},
      {32, Act::Tap, 0, true, -30, 17, true, nullptr, "", kAny, false},
      {34, Act::Tap, 0, true, -30, 18, true, nullptr, "", kAny, false},
      {36, Act::Wait, 1, false, 0, 0, false, nullptr, "", kAny, true},
      {37, Act::Tap, 0, true, -300, 19, true, nullptr, "", kAny, true},
      {39, Act::Tap, 0, true, -300, 20, true, nullptr, "", kAny, true},
  };
  Opening o;
  GameScene& s = *o.b.scene;
  const std::uint64_t first = s.gameObject().serial();
  CameraViewer& rig = o.b.rig();
  ASSERT_TRUE(o.b.h.until([&] { return o.t.tutorialOpeningEvent == 3; }, 400));
  for (int i = 0; i < 6; ++i) o.tap();
  engine::GameObject* station2 = nullptr;
  {
    const MapData& cell = Pro::Instance()->mapDatas[Tutorial::STATION2_MAS_Y][Tutorial::STATION2_MAS_X];
    ASSERT_GE(cell.railIndex(), 0);
    station2 = &s.rails.at(static_cast<std::size_t>(cell.railIndex()))->gameObject();
  }
  const auto state = [&] { return o.t.tutorialOpeningEvent; };
  int sounds = -1;  // after a tap on the popup: the sounds played by now
  for (const Row& r : rows) {
    SCOPED_TRACE("state " + std::to_string(r.state));
    ASSERT_TRUE(o.b.h.until([&] { return state() == r.state; }, 60 * 60)) << "at " << state();
    // Let the text come in (a tap armed, a faded text in) and the popups open or close.
    int settled = 0;
    if (r.mark) {
      ASSERT_TRUE(o.b.h.until([&] { return o.pop.getNextOK(); }, 200));
    } else if (r.act == Act::Wait) {
      settled = 30;
    } else if (r.act != Act::Map) {
      settled = 62;
    }
    o.b.frame(settled);
    ASSERT_EQ(state(), r.state);
    if (sounds >= 0) {
      EXPECT_EQ(played("ボタン決定音_プニッ"), sounds) << "one sound for the tap";
    }
    sounds = -1;
    EXPECT_EQ(o.pop.isShown() && o.pop.buttonEnable, r.open);
    if (r.open) {
      EXPECT_EQ(o.pop.waku->rectTransform()->anchoredPosition().y, r.y);
      EXPECT_EQ(o.pop.eventText->text(), textOf(r.text)) << "text " << r.text;
      EXPECT_EQ(o.pop.nextOKImage->gameObject().activeInHierarchy(), r.mark);
      EXPECT_EQ(o.pop.bg->gameObject().activeSelf(), r.mark) << "the catcher takes taps only for the mark";
      if (!r.mark) {
        o.pop.onButtonFlg = 1;
        o.b.frame(2);
        EXPECT_EQ(state(), r.state) << "a tap on a text without the mark does nothing";
      }
    }
    const bool finger = o.pop.yubiImage->gameObject().activeInHierarchy();
    EXPECT_EQ(finger, r.finger != nullptr);
    if (finger && r.finger) {
      EXPECT_EQ(o.pop.yubiTargetObject->name(), r.finger);
    }
    EXPECT_EQ(liveBarButtons(s), *r.live ? std::vector<std::string>{r.live} : std::vector<std::string>{});
    if (r.control != kAny) {
      EXPECT_EQ(rig.cameraControlFlg, r.control == 1);
    }
    if (r.station2) {
      EXPECT_EQ(rig.cameraState, 5);
      EXPECT_EQ(rig.getFollowTarget(), station2);
      EXPECT_EQ(rig.other1EulerAnglesX, CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
    }
    switch (r.act) {
      case Act::Tap:
        // Down and up on the catcher; the state is watched from the release on.
        sounds = played("ボタン決定音_プニッ") + 1;
        o.b.down(0, {320, 200});
        o.b.frame();
        o.b.up(0, {320, 200});
        break;
      case Act::Wait: {
        const int frames = static_cast<int>(r.seconds * 60 + 0.5f) - settled;
        o.b.frame(frames - 1);
        EXPECT_EQ(state(), r.state) << "the wait ends early";
        o.b.frame();
        EXPECT_NE(state(), r.state) << "the wait overruns";
        break;
      }
      case Act::DiceButton:
        HudTaps::tap(o.b, s.footer->diceButton->gameObject());
        break;
      case Act::Launch:
        HudTaps::tap(o.b, *s.diceUI->hasshaButton);
        break;
      case Act::Map:
        break;
      case Act::Pick:
        ASSERT_FALSE(s.mapUI->masMarkImages.empty());
        HudTaps::tap(o.b, s.mapUI->masMarkImages[0]->gameObject());
        break;
      case Act::Pickup:
        HudTaps::tap(o.b, s.itemGetPop->closeButton->gameObject());
        break;
    }
    ASSERT_TRUE(o.b.h.until([&] { return state() != r.state; }, 60 * 60)) << "stuck";
  }
  // State 40: the opening's bit, and the board loaded anew, the opening not run again.
  ASSERT_TRUE(o.b.h.until(
      [&] { return BoardFixture::settledOn("GameScene") && BoardFixture::board()->gameObject().serial() != first &&
                   BoardFixture::board()->firstUpdateCompleteFlg; },
      60 * 30));
  EXPECT_EQ(SM::Instance()->tutorialFlg, SM::TUTORIAL_OPENING_END);
  GameScene& again = *BoardFixture::board();
  o.b.frame(30);
  EXPECT_EQ(again.tutorial->tutorialOpeningEvent, 0);
  EXPECT_FALSE(again.tutorialPop->isShown());
  EXPECT_TRUE(live(again.footer->penguinScoutButton)) << "the depot is open";
}

// While the opening runs it is the only chapter: another chapter's trigger holding does not start
// it, and a tap moves the opening alone even with that chapter at a tap state. After the opening,
// chapters waiting together each move one step on the same tap, with the confirm sound.
TEST(Tutorial, OneTapMovesTheOpeningAloneOrEachWaitingChapterOneStep) {
  const char* const sound = "ボタン決定音_プニッ";
  {
    Opening o;
    GameScene& s = *o.b.scene;
    const auto hold = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        s.animalGetEvent = 3;
        s.stationKaihouEvent = 12;
        o.b.frame();
      }
    };
    while (o.t.tutorialOpeningEvent != 3 || !o.pop.getNextOK()) hold(1);
    hold(300);
    EXPECT_EQ(o.t.tutorialAnimalEvent, 0) << "the opening runs alone";
    EXPECT_EQ(o.t.tutorialStationKaihouEvent, 0);
    o.t.tutorialAnimalEvent = 2;
    o.pop.onButtonFlg = 1;
    hold(2);
    EXPECT_EQ(o.t.tutorialOpeningEvent, 5);
    EXPECT_EQ(o.t.tutorialAnimalEvent, 2) << "the tap is the opening's";
    s.animalGetEvent = s.stationKaihouEvent = 0;
  }
  // Two chapters at once: the first sea animal while the first station unlocks.
  BoardFixture b([](SM& st) {
    st.tutorialFlg = SM::TUTORIAL_END_ALL & ~(SM::TUTORIAL_ANIMAL_END | SM::TUTORIAL_STATION_KAIHOU_END);
    st.items[SM::ANIMAL_ITEM_INDEX_ADD + 2] = 0;
    for (int n = 1; n <= 3; ++n) st.stationLevels[static_cast<std::size_t>(n)] = n == 1 ? 1 : -1;
  });
  GameScene& s = *b.scene;
  Tutorial& t = *s.tutorial;
  TutorialPop& pop = *s.tutorialPop;
  ASSERT_TRUE(b.h.until([] { return SoundManager::Instance()->isLoaded("seresources_gamescene"); }));
  const auto hold = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      s.animalGetEvent = 3;
      s.stationKaihouEvent = 12;
      b.frame();
    }
  };
  hold(242);
  ASSERT_EQ(t.tutorialAnimalEvent, 2);
  ASSERT_EQ(t.tutorialStationKaihouEvent, 2);
  while (!pop.getNextOK()) hold(1);
  const int before = played(sound);
  pop.onButtonFlg = 1;
  hold(3);
  EXPECT_EQ(t.tutorialAnimalEvent, 4) << "one step: its tap state, its next text, its next tap state";
  EXPECT_EQ(t.tutorialStationKaihouEvent, 4);
  EXPECT_GT(played(sound), before);
  hold(120);
  EXPECT_EQ(t.tutorialAnimalEvent, 4) << "no second step without a tap";
  EXPECT_EQ(t.tutorialStationKaihouEvent, 4);
  s.animalGetEvent = s.stationKaihouEvent = 0;
}

// The board's first visit to the depot, the opening just done and no other chapter: the depot
// speaks texts 29 to 32 at y -300, a tap each once armed, then sets its own bit alone.
TEST(Tutorial, TheDepotChapterRunsAloneOnTheFirstVisit) {
  BoardFixture b([](SM& st) { st.tutorialFlg = SM::TUTORIAL_OPENING_END; });
  GameScene& board = *b.scene;
  if (board.mokutekichiPop) board.mokutekichiPop->gameObject().setActive(false);
  b.frame(2);
  ASSERT_TRUE(live(board.footer->penguinScoutButton));
  HudTaps::tap(b, board.footer->penguinScoutButton->gameObject());
  SyaryoukichiScene* depot = nullptr;
  ASSERT_TRUE(b.h.until(
      [&] {
        depot = dynamic_cast<SyaryoukichiScene*>(SceneController::Instance()->currentScene());
        return BoardFixture::settledOn("SyaryoukichiScene") && depot && depot->firstUpdateCompleteFlg;
      },
      60 * 20));
  Tutorial& t = *depot->tutorial;
  TutorialPop& pop = *depot->tutorialPop;
  EXPECT_FALSE(t.gameScene);
  for (int32_t text = 29; text <= 32; ++text) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(b.h.until([&] { return t.tutorialSyaryoukichiEvent == 2 * (text - 29) + 1; }, 120));
    if (text > 29) {  // text 29 came in during the depot's fade-in: it is armed by now
      // Too early: the faded text is not in, the mark not armed.
      pop.onButtonFlg = 1;
      b.frame(2);
      EXPECT_EQ(t.tutorialSyaryoukichiEvent, 2 * (text - 29) + 1);
    }
    ASSERT_TRUE(b.h.until([&] { return pop.getNextOK(); }, 200));
    EXPECT_TRUE(pop.isShown());
    EXPECT_EQ(pop.waku->rectTransform()->anchoredPosition().y, -300);
    EXPECT_EQ(pop.eventText->text(), textOf(text));
    const int sounds = played("ボタン決定音_プニッ");
    pop.onButtonFlg = 1;
    b.frame(3);
    EXPECT_EQ(played("ボタン決定音_プニッ"), sounds + 1);
  }
  ASSERT_TRUE(b.h.until([&] { return !pop.isShown(); }, 60));
  EXPECT_EQ(t.tutorialSyaryoukichiEvent, 0);
  EXPECT_EQ(SM::Instance()->tutorialFlg, SM::TUTORIAL_OPENING_END | SM::TUTORIAL_SYARYOUKICHI_END)
      << "the board's chapters are left to the board";
}
