/*
 * Checks the opening and closing that the board's popups share, using EventPop for the framed kind
 * and a small test class for the full-screen kind. The tests count frames at 60 a second and
 * sample the fade and the frame's scale on the way, so they depend on the timelines' lengths. They
 * also cover calls that interrupt each other, when clicks count, the footer banner's pause and the
 * content of EventPop's messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudTaps.h"
#include "app/MainEngine.h"
#include "board/events/EventPop.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/UniWebAd.h"

namespace {

/// A presentation built like the board's: a screen with one button, counting its `init` runs.
class TestPresentation : public BoardPop {
  ENGINE_COMPONENT(TestPresentation)

 public:
  int inits = 0;
  void init() override {
    // The base init still has to run; the counter only records that open() reached this override.
    BoardPop::init();
    ++inits;
  }
};

// The component is used without a check, so the popup must have a CanvasGroup on its own object.
float alphaOf(const BoardPop& p) {
  return p.gameObject().getComponent<engine::CanvasGroup>()->alpha();
}
// Works only for popups whose waku is set. The full-screen presentation below has none and is
// checked by its alpha alone.
float scaleOf(const BoardPop& p) {
  return p.waku->transform().localScale().x;
}
// Asks for the object's state in the hierarchy, so a popup under an inactive parent counts as
// hidden too.
bool shown(const BoardPop& p) {
  return p.gameObject().activeInHierarchy();
}

struct Kit {
  // The board must be declared first: the two references below are bound from it, and members are
  // initialised in order of declaration.
  BoardFixture b;
  EventPop& pop = *b.scene->eventPop;
  engine::GameObject& noButton = pop.noButton->gameObject();
  void frames(int n) { b.frame(n); }
};

}  // namespace

TEST(PopKit, StandardOpenAndCloseFollowTheirTimelines) {
  Kit k;
  k.pop.open(EventPop::EventNo::PenguinMoneyEvent4, 0);
  EXPECT_TRUE(shown(k.pop));
  EXPECT_TRUE(k.pop.buttonEnable);
  // No frame has run since open(). The popup is already active and takes clicks, while its fade
  // and its frame both start from 0.
  EXPECT_FLOAT_EQ(alphaOf(k.pop), 0);
  EXPECT_FLOAT_EQ(scaleOf(k.pop), 0);
  k.frames(6);  // 0.1 s, part way (the library's default ease)
  EXPECT_GT(alphaOf(k.pop), 0.3f);
  EXPECT_LT(alphaOf(k.pop), 0.95f);
  EXPECT_GT(scaleOf(k.pop), 0.3f);
  k.frames(6);  // 0.2 s: faded in, the frame at its largest
  EXPECT_NEAR(alphaOf(k.pop), 1, 1e-3);
  EXPECT_NEAR(scaleOf(k.pop), 1.2f, 0.05f);
  // This makes 25 frames since the open, about 0.42 s, by which time the frame has shrunk from 1.2
  // to its resting size of 1.
  k.frames(13);
  EXPECT_NEAR(scaleOf(k.pop), 1, 1e-3);

  k.pop.close();
  EXPECT_FALSE(k.pop.buttonEnable);
  EXPECT_FALSE(k.noButton.getComponent<engine::Button>()->interactable())
      << "buttons are off from the close on";
  k.frames(12);  // 0.2 s: the frame grown to 1.2, still opaque
  EXPECT_NEAR(scaleOf(k.pop), 1.2f, 0.05f);
  EXPECT_NEAR(alphaOf(k.pop), 1, 0.05f);
  EXPECT_TRUE(shown(k.pop));
  // With the 12 frames before, 25 have run since close(), one more than the 24 that 0.4 s takes.
  k.frames(13);
  EXPECT_FALSE(shown(k.pop)) << "hidden once the close has run its 0.4 s";
  EXPECT_NEAR(alphaOf(k.pop), 0, 1e-3);
}

TEST(PopKit, InterruptionsRestartOrReverseFromWhereTheFrameIs) {
  // The frame counts pick the moment of the interruption. 18 frames are 0.3 s, which in a close is
  // past the peak at 0.2 s, so the popup is already shrinking; 6 frames are 0.1 s, when an opening
  // frame is still growing.
  struct Case {
    const char* name;
    bool openFirst;     // the popup was opened (and settled) before the first call
    bool firstIsOpen;   // the first call: open or close
    int framesBetween;  // frames between the two calls
    bool secondIsOpen;
  } cases[] = {
      {"open during a close", true, false, 18, true},
      {"close during an open", false, true, 6, false},
      {"open on an open popup", false, true, 18, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh board, so a popup left open or half closed by one case cannot change
    // the next.
    Kit k;
    if (c.openFirst) {
      k.pop.open(EventPop::EventNo::PenguinMoneyEvent4, 0);
      k.frames(30);
    }
    const auto call = [&](bool open) {
      if (open)
        k.pop.open(EventPop::EventNo::PenguinMoneyEvent4, 0);
      else
        k.pop.close();
    };
    call(c.firstIsOpen);
    k.frames(c.framesBetween);
    // Read before the second call, since an open sets the scale to 0 at once and the close case
    // needs to know where the frame was.
    const float scaleBefore = scaleOf(k.pop);
    call(c.secondIsOpen);
    if (c.secondIsOpen) {
      // The popup stays up and pops in again from nothing.
      EXPECT_TRUE(shown(k.pop));
      EXPECT_FLOAT_EQ(scaleOf(k.pop), 0);
      EXPECT_FLOAT_EQ(alphaOf(k.pop), 0);
      EXPECT_TRUE(k.pop.buttonEnable);
      k.frames(30);
      EXPECT_TRUE(shown(k.pop));
      EXPECT_NEAR(scaleOf(k.pop), 1, 1e-3);
      EXPECT_NEAR(alphaOf(k.pop), 1, 1e-3);
    } else {
      // The frame grows from where it had got to, then shrinks away while fading.
      ASSERT_GT(scaleBefore, 0.2f);
      // The frame has to be caught between its ends. Only then can a restart from 0 or a missing
      // growth to 1.2 be told from the right behaviour.
      ASSERT_LT(scaleBefore, 1.2f);
      float largest = scaleBefore;
      // Growing takes 0.2 s, or 12 frames, so the peak must fall within this loop. The largest
      // value is kept because the exact frame of the peak may vary slightly.
      for (int i = 0; i < 12; ++i) {
        k.frames(1);
        EXPECT_GE(scaleOf(k.pop), scaleBefore - 1e-4f) << "no jump back to 0";
        largest = std::max(largest, scaleOf(k.pop));
      }
      EXPECT_NEAR(largest, 1.2f, 0.05f);
      k.frames(14);
      EXPECT_FALSE(shown(k.pop));
    }
  }
}

TEST(PopKit, ClicksCountFromTheOpenUntilTheCloseBegins) {
  Kit k;
  k.pop.open(EventPop::EventNo::PenguinMoneyEvent4, 0);
  k.frames(30);
  // The board reads the click: with no machine waiting on the message, it only closes it.
  HudTaps::tap(k.b, k.noButton);
  // The flag is back to 0, which shows that the board has consumed the click rather than left it
  // for a later frame.
  EXPECT_EQ(k.pop.onButtonFlg, 0);
  k.frames(30);
  EXPECT_FALSE(shown(k.pop));
  // A click while it closes does nothing: the merchant waiting on the message stays waiting.
  GameScene& s = *k.b.scene;
  k.pop.open(EventPop::EventNo::PenguinMoneyEvent4, 0);
  k.frames(30);
  s.penguinMoneyEvent = 23;
  // The close comes before the tap, so the button is already off. If the click were still read,
  // the waiting state set just above would change.
  k.pop.close();
  HudTaps::tap(k.b, k.noButton, 2);
  EXPECT_EQ(s.penguinMoneyEvent, 23);
  s.penguinMoneyEvent = 0;
}

TEST(PopKit, AFullScreenPresentationFadesOverHalfASecondAndPausesTheFooterBanner) {
  BoardFixture b;
  engine::GameObject* root = engine::ui::fill(b.scene->popLayer.get(), "testPresentation");
  // Added by hand because the fade is read from this component and the test class does not add it
  // itself.
  root->addComponent<engine::CanvasGroup>();
  auto* pop = root->addComponent<TestPresentation>();
  pop->setFullScreen(true);
  // The presentation starts hidden, as a closed popup, and it is open() that has to activate it.
  root->setActive(false);
  UniWebAd* banner = MainEngine::Instance()->ad_footer;
  ASSERT_NE(banner, nullptr);
  // The banner is started first; otherwise finding it stopped after the open would prove nothing.
  banner->_start();
  pop->open();
  EXPECT_EQ(pop->inits, 1);
  EXPECT_FALSE(banner->is_start()) << "stopped at once, not after the fade";
  b.frame(15);
  EXPECT_GT(alphaOf(*pop), 0.3f);
  EXPECT_LT(alphaOf(*pop), 0.95f) << "still fading at 0.25 s";
  // This brings the total to 31 frames, just past the 30 that half a second takes.
  b.frame(16);
  EXPECT_NEAR(alphaOf(*pop), 1, 1e-3);
  pop->close();
  // Checked before any frame runs: the banner comes back when the close begins, not when the fade
  // ends.
  EXPECT_TRUE(banner->is_start());
  // At 28 frames, about 0.47 s, the popup is still up; 4 more make 32, past the half second, and
  // it is gone.
  b.frame(28);
  EXPECT_TRUE(shown(*pop));
  b.frame(4);
  EXPECT_FALSE(shown(*pop));
}

TEST(EventPop, EachMessageShowsItsButtonsAmountAndText) {
  using E = EventPop::EventNo;
  // The columns go together: a lone button sits at x = 0, while a pair sits at -124 and 124.
  // Messages with an amount align their text to the top, the others to the middle.
  struct Case {
    E no;
    bool yes;
    float noX;
    const char* noCaption;
    bool amount;
    engine::TextAnchor align;
  } cases[] = {
      // A message with an amount first, so the offer after it must put both buttons back.
      {E::PenguinMoneyEvent2, false, 0, "閉じる", true, engine::TextAnchor::UpperCenter},
      {E::PenguinMoneyEvent4, false, 0, "閉じる", false, engine::TextAnchor::MiddleCenter},
      {E::PenguinMoneyEvent1, true, -124, "あげない", false, engine::TextAnchor::MiddleCenter},
      {E::PenguinBankMasEvent2, false, 0, "閉じる", true, engine::TextAnchor::UpperCenter},
      {E::PenguinBankMasEvent1, false, 0, "閉じる", false, engine::TextAnchor::MiddleCenter},
      {E::PenguinMoneyEvent3, false, 0, "閉じる", true, engine::TextAnchor::UpperCenter},
      {E::TakaraBigSmallEvent2, false, 0, "閉じる", false, engine::TextAnchor::MiddleCenter},
      {E::TakaraBigSmallEvent1, false, 0, "閉じる", true, engine::TextAnchor::UpperCenter},
  };
  // One popup serves all rows and is reopened without being closed, so each row also checks that
  // nothing of the message before it is left.
  Kit k;
  for (const Case& c : cases) {
    const int no = static_cast<int>(c.no);
    SCOPED_TRACE(no);
    // The same amount goes to every message, including those that must not show it. 1234567 is
    // 1.234567 million and appears as 1.23 with the unit C, split into "1.", "23" and "C".
    k.pop.open(c.no, 1234567);
    EXPECT_EQ(k.pop.yesButton->gameObject().activeSelf(), c.yes);
    EXPECT_TRUE(k.pop.noButton->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(k.pop.noButton->gameObject().rectTransform()->anchoredPosition().x, c.noX);
    EXPECT_EQ(k.pop.noButtonText->text(), c.noCaption);
    EXPECT_EQ(k.pop.moneyWaku->gameObject().activeSelf(), c.amount);
    // The event's number is its index in EVENT_STRINGS, so the enum and the table must keep the
    // same order.
    EXPECT_EQ(k.pop.eventText->text(), EventPop::EVENT_STRINGS[no]);
    EXPECT_EQ(k.pop.eventText->alignment(), c.align);
    if (c.amount) {
      EXPECT_EQ(k.pop.moneyText1->text(), "1.");
      EXPECT_EQ(k.pop.moneyText2->text(), "23");
      EXPECT_EQ(k.pop.moneyText3->text(), "C");
    }
    if (c.yes) {
      EXPECT_FLOAT_EQ(k.pop.yesButton->gameObject().rectTransform()->anchoredPosition().x, 124);
      EXPECT_EQ(k.pop.yesButtonText->text(), "お金を援助する");
      EXPECT_EQ(k.pop.priceText1->text() + k.pop.priceText2->text() + k.pop.priceText3->text(), "1.23C");
    } else {
      // The rows after the offer matter most here, because the price it wrote must have been
      // cleared.
      EXPECT_EQ(k.pop.priceText1->text(), "") << "no price line outside the offer";
    }
    k.frames(1);
  }
  // The loop compares the popup with the same table it reads from, so a changed text would pass
  // there. This check pins the wording of the first entry.
  EXPECT_EQ(std::string(EventPop::EVENT_STRINGS[0]),
            "商人ペンギンが商売のための\nお金に困っているようです・・・\nお金を少し援助してあげますか？");
}
