/*
 * Drives the ticket list and its yes/no question from the dice controls, checking what is drawn
 * and what the player's state holds afterwards. Ticket n is counted in `items[260 + n]`, which
 * each test seeds before the board starts. Some steps set the popups' button fields directly,
 * others tap the screen, and the half-second waits let a popup finish opening or closing before
 * the next step. Going back must leave every count alone, while a yes spends one ticket and no
 * gunpowder.
 */
#include <string>

#include <gtest/gtest.h>

#include "../DiceFixture.h"
#include "../hud/HudTaps.h"
#include "board/events/TicketKakuninPop.h"
#include "board/events/TicketPop.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// False for null, and also for a view that is active itself but sits under an inactive parent.
bool shown(const engine::Component* view) {
  return view && view->gameObject().activeInHierarchy();
}

// The dice controls, the ticket list, then ticket n picked in it; the question is open.
void askFor(DiceFixture& b, int32_t n) {
  b.openControls();
  b.press(4);
  b.seconds(0.5);
  // The number goes in before the flag, as the next frame handles the flag and reads which ticket
  // was picked.
  b.scene->ticketPop->onButtonNo = n;
  b.scene->ticketPop->onButtonFlg = 4;
  b.frame();
  b.seconds(0.5);
}

}  // namespace

TEST(TicketKakuninPop, ShowsThePictureAndTheNameOfTheTicketAsked) {
  for (int32_t n : {1, 5}) {
    SCOPED_TRACE(n);
    // One ticket is enough to be asked about; with a count of 0 the list would not open the
    // question.
    DiceFixture b([n](StatusManager& st) { st.items[260 + n] = 1; });
    askFor(b, n);
    TicketKakuninPop& p = *b.scene->ticketKakuninPop;
    ASSERT_TRUE(shown(&p));
    ASSERT_NE(p.ticketImage->sprite(), nullptr);
    EXPECT_EQ(p.ticketImage->sprite()->name, "チケット" + std::to_string(n) + "_a");
    // The text uses full-width digits while the sprite name above uses plain ones, so the two
    // can't share one conversion.
    const std::string digit = n == 1 ? "１" : "５";
    EXPECT_EQ(p.ticketText->text(), "サイコロチケット" + digit + "を\n使いますか？");
  }
}

// The backdrop (above the frame) and the return button, each tapped: back to the list, nothing spent.
TEST(TicketKakuninPop, TheBackdropAndTheReturnButtonGoBackToTheListSpendingNothing) {
  for (const bool backdrop : {true, false}) {
    SCOPED_TRACE(backdrop);
    DiceFixture b([](StatusManager& st) { st.items[264] = 2; });
    const int32_t kayaku = b.st().kayaku;
    askFor(b, 4);
    GameScene& s = *b.scene;
    if (backdrop)
      HudTaps::tap(b, glm::vec2{0, 420});
    else
      HudTaps::tap(b, *s.ticketKakuninPop->returnButton);
    b.seconds(0.5);
    EXPECT_FALSE(shown(s.ticketKakuninPop.get()));
    EXPECT_TRUE(shown(s.ticketPop.get())) << "the list stays open beneath";
    EXPECT_EQ(b.st().items[264], 2);
    EXPECT_EQ(b.st().kayaku, kayaku);
    // Slot 6 counts ticket shots: it stays 0 here and becomes 1 after a yes.
    EXPECT_EQ(b.st().mokuhyouTasseiJoukyous[6], 0);
    EXPECT_TRUE(s.dices.empty());
    EXPECT_EQ(s.diceEvent, 1) << "still at the controls";
  }
}

TEST(TicketKakuninPop, YesFiresTheTicketsDieAndTheListShowsOneLessNextTime) {
  DiceFixture b([](StatusManager& st) { st.items[264] = 2; });
  const int32_t kayaku = b.st().kayaku;
  // Taken before the shot, since the clock may tick down during the test; the later check is
  // therefore at most, not equal.
  const int32_t interval = b.st().kayakuInterval;
  askFor(b, 4);
  GameScene& s = *b.scene;
  HudTaps::tap(b, *s.ticketKakuninPop->yesButton);
  EXPECT_EQ(b.st().items[264], 1);
  EXPECT_EQ(b.st().mokuhyouTasseiJoukyous[6], 1);
  EXPECT_EQ(b.st().mokuhyouTasseiJoukyous[1], 0) << "a ticket shot is not a fired die";
  EXPECT_EQ(b.st().kayaku, kayaku) << "the gunpowder is spared";
  EXPECT_EQ(s.dices.size(), 1u);
  b.seconds(0.5);
  EXPECT_FALSE(shown(s.ticketKakuninPop.get()));
  EXPECT_FALSE(shown(s.ticketPop.get()));
  EXPECT_LE(b.st().kayakuInterval, interval) << "the recovery clock runs on, not restarted";
  ASSERT_TRUE(b.untilRead());
  // Ticket 4 always moves four squares, so the throw's result is known in advance.
  EXPECT_EQ(s.masCount, 4);
  b.endThrow();
  // Opening the list again rewrites its counts: 2 held less 1 spent reads "×1", in slot 3 for
  // ticket 4.
  b.scene->ticketPop->open();
  EXPECT_EQ(b.scene->ticketPop->diceTicketNumTexts[3]->getComponent<engine::Text>()->text(), "×1");
}

// Ticket 2 held, ticket 5 not: their use buttons' looks, a tap on each, then the backdrop.
TEST(TicketPop, AnEmptyTicketIsGreyedAndSilentAHeldOneAsksAndTheBackdropCloses) {
  DiceFixture b([](StatusManager& st) {
    st.items[262] = 3;
    st.items[265] = 0;
  });
  GameScene& s = *b.scene;
  b.openControls();
  b.press(4);
  b.seconds(0.5);
  TicketPop& list = *s.ticketPop;
  ASSERT_TRUE(shown(&list));
  // Takes the ticket's number, from 1; the list's arrays start at 0, so ticket 5 is
  // `diceTicketButtons[4]`.
  const auto look = [&](int n) {
    return list.diceTicketButtons[n - 1]->getComponent<engine::Image>()->sprite()->name;
  };
  EXPECT_EQ(look(2), "チケットポップ_つかうボタン");
  EXPECT_EQ(look(5), "チケットポップ_つかえないボタン");
  EXPECT_EQ(list.diceTicketNumTexts[1]->getComponent<engine::Text>()->text(), "×3");
  EXPECT_EQ(list.diceTicketNumTexts[4]->getComponent<engine::Text>()->text(), "×0");
  HudTaps::tap(b, *list.diceTicketButtons[4]);
  b.seconds(0.5);
  EXPECT_FALSE(shown(s.ticketKakuninPop.get())) << "none of ticket 5";
  HudTaps::tap(b, *list.diceTicketButtons[1]);
  b.seconds(0.5);
  ASSERT_TRUE(shown(s.ticketKakuninPop.get()));
  EXPECT_EQ(s.ticketKakuninPop->ticketNo, 2);
  // The question lies over the list, so it has to go first; the backdrop tap after it then reaches
  // the list.
  HudTaps::tap(b, *s.ticketKakuninPop->returnButton);
  b.seconds(0.5);
  HudTaps::tap(b, glm::vec2{0, 420});
  b.seconds(0.5);
  EXPECT_FALSE(shown(&list));
  EXPECT_EQ(b.st().items[262], 3);
  EXPECT_EQ(s.diceEvent, 1);
}
