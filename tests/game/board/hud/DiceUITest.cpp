/*
 * Checks the dice controls: what the launch button, its text, the bubble and the one/three dice
 * switch show for a given player state, and the flight that brings in refilled gunpowder.
 * `buttonUpdate` redraws from the state, so the table test changes the fields and calls it
 * directly. The flight is stepped frame by frame and its length compared with `flightFrames`, a
 * separate copy of the motion's arithmetic that has to change together with it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "../DiceFixture.h"
#include "board/progression/KayakuKaifukuPop.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

bool shown(const engine::Ref<engine::GameObject>& g) {
  return g && g->activeInHierarchy();
}

// Empty when the object has no image or the image no sprite, so a comparison fails instead of
// crashing.
std::string spriteOf(const engine::Ref<engine::GameObject>& g) {
  const engine::Image* img = g->getComponent<engine::Image>();
  return img && img->sprite() ? img->sprite()->name : "";
}

std::string textOf(const engine::Ref<engine::GameObject>& g) {
  return g->getComponent<engine::Text>()->text();
}

// Stations count from 1, so slot 0 is left as it is. The first `count` get level 1 and the others
// -1, which replaces whatever an earlier row had set.
void openStations(StatusManager& st, int count) {
  for (std::size_t n = 1; n < st.stationLevels.size(); ++n)
    st.stationLevels[n] = static_cast<int>(n) <= count ? 1 : -1;
}

// Frames of the refill flight over a distance: the step starts at 3 and grows by 5 % a frame.
int flightFrames(float distance) {
  // The step grows before it is used, so the first move is 3.15. A distance of 6 leaves 2.85, then
  // the next step of 3.3075 reaches 0: two frames. A distance of 0 still takes one.
  float left = distance, step = 3;
  int frames = 0;
  while (true) {
    step *= 1.05f;
    left = std::max(left - step, 0.0f);
    ++frames;
    if (left < 0.1f) return frames;
  }
}

}  // namespace

TEST(DiceUI, TheControlsShowTheGunpowderTheCountdownOrTheThreeDiceOffer) {
  // The rows run on one open board, so each must set everything the drawing depends on. Two
  // stations hide the switch and three bring it out; in the three dice mode the gunpowder text
  // gives way to the note.
  struct Row {
    const char* name;
    int32_t kayaku;
    int stations;
    bool dice3;
    const char* hassha;
    const char* kayakuText;  // nullptr: hidden
    float kayakuX;
    bool bubble;
    const char* switchLeft;  // nullptr: the switch is hidden
    const char* switchRight;
  } rows[] = {
      {"no gunpowder", 0, 2, false, "サイコロ発射ボタンb", "15:00", 0, true, nullptr, nullptr},
      {"three held", 3, 2, false, "サイコロ発射ボタンa", "3", 13, false, nullptr, nullptr},
      {"three stations", 3, 3, false, "サイコロ発射ボタンa", "3", 13, false, "サイコロ発射ボタン_3つ_L",
       "サイコロ発射ボタン_3つ_R"},
      {"three dice", 0, 3, true, "サイコロ発射ボタンc", nullptr, 0, false, "サイコロ発射ボタン_1つ_L",
       "サイコロ発射ボタン_1つ_R"},
  };
  // Tickets 1 and 6 add up to 2 + 1 = 3; the four in slot 267 would make it 7 if they were
  // counted.
  DiceFixture b([](StatusManager& st) {
    st.items[261] = 2;
    st.items[266] = 1;
    st.items[267] = 4;
  });
  b.openControls();
  DiceUI& ui = b.ui();
  EXPECT_EQ(textOf(ui.ticketText), "3") << "tickets 1 to 6, not the gunpowder ticket";
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    b.st().kayaku = r.kayaku;
    // 900 seconds is the "15:00" of the first row; rows with gunpowder show the number held
    // instead.
    b.st().kayakuInterval = 900;
    openStations(b.st(), r.stations);
    ui.dice3SelectFlg = r.dice3;
    ui.buttonUpdate();
    EXPECT_EQ(spriteOf(ui.hasshaButton), r.hassha);
    EXPECT_EQ(shown(ui.kayakuText), r.kayakuText != nullptr);
    EXPECT_EQ(shown(ui.chusyakuText), r.dice3);
    if (r.kayakuText) {
      EXPECT_EQ(textOf(ui.kayakuText), r.kayakuText);
      EXPECT_EQ(ui.kayakuText->rectTransform()->anchoredPosition().x, r.kayakuX);
    }
    EXPECT_EQ(shown(ui.kayakuTetsudauFukidashi), r.bubble);
    EXPECT_EQ(shown(ui.diceChangeButtonLeft), r.switchLeft != nullptr);
    EXPECT_EQ(shown(ui.diceChangeButtonRight), r.switchRight != nullptr);
    if (r.switchLeft) {
      EXPECT_EQ(spriteOf(ui.diceChangeButtonLeft), r.switchLeft);
      EXPECT_EQ(spriteOf(ui.diceChangeButtonRight), r.switchRight);
    }
  }
}

TEST(DiceUI, OpeningResetsToOneDieAndTheSwitchTogglesTheMode) {
  DiceFixture b([](StatusManager& st) { openStations(st, 3); });
  b.openControls();
  DiceUI& ui = b.ui();
  EXPECT_FALSE(ui.dice3SelectFlg);
  b.press(0x10);
  EXPECT_TRUE(ui.dice3SelectFlg);
  EXPECT_EQ(spriteOf(ui.hasshaButton), "サイコロ発射ボタンc");
  b.press(0x20);
  EXPECT_FALSE(ui.dice3SelectFlg);
  // Back to three dice before closing, so that the reset on the next opening can be seen. The same
  // bit that switched the mode off now switches it on.
  b.press(0x20);
  b.press(2);
  b.seconds(0.6);
  EXPECT_FALSE(shown(engine::Ref<engine::GameObject>(&ui.gameObject())));
  b.openControls();
  EXPECT_FALSE(ui.dice3SelectFlg) << "every opening starts with one die";
  EXPECT_TRUE(ui.buttonEnable);
}

TEST(DiceUI, TappingTheBubbleLaunchesLikeTheLaunchButton) {
  DiceFixture b;
  b.st().kayaku = 0;
  // Not refilled by the next tick.
  b.st().kayakuInterval = 900;
  b.openControls();
  b.seconds(0.6);
  ASSERT_TRUE(shown(b.ui().kayakuTetsudauFukidashi));
  glm::vec2 p;
  // Finds the bubble's place on the screen by its object name, so the press passes through the
  // real hit test.
  ASSERT_TRUE(engine::ScriptPlayer::locate(b.h.world(), "kayakuTetsudauFukidashi", 0, p));
  b.down(0, p);
  b.frame(6);
  b.up(0, p);
  b.frame(2);
  EXPECT_TRUE(b.scene->kayakuKaifukuPop->isShown()) << "no gunpowder: the recovery popup";
}

TEST(DiceUI, TheRefillFlightCurvesIntoTheLaunchButtonThenPopsIt) {
  DiceFixture b;
  b.st().kayaku = 3;
  b.openControls();
  b.seconds(0.6);
  DiceUI& ui = b.ui();
  ui.kayakuIntervalTimeUp();
  EXPECT_TRUE(shown(ui.kayakuKaifuku));
  EXPECT_EQ(spriteOf(ui.hasshaButton), "サイコロ発射ボタンb") << "the countdown look while it flies";
  const glm::vec2 start = ui.kayakuKaifukuStartPosition, end = ui.kayakuKaifukuEndPosition;
  // The middle point shares its x with the end and its y with the start, which bends the path into
  // a corner-shaped curve.
  EXPECT_EQ(ui.kayakuKaifukuChukanPosition, glm::vec2(end.x, start.y));
  // The frame count comes from the straight distance between start and end, not from the longer
  // curved path.
  const int expected = flightFrames(glm::length(end - start));
  // The log keeps earlier plays, so only the increase over this count tells whether the sound
  // came.
  const int sounds = DiceFixture::played("レールがでるとき_もきゅ");
  int frames = 0;
  // The limit of 300 frames turns a flight that never ends into a failed count rather than a hang.
  while (ui.kayakuKaifukuMoveFlg && frames < 300) {
    b.frame();
    ++frames;
  }
  EXPECT_EQ(frames, expected);
  EXPECT_FALSE(shown(ui.kayakuKaifuku));
  EXPECT_EQ(spriteOf(ui.hasshaButton), "サイコロ発射ボタンa");
  // The sound and the pop come shortly after the landing, not within its frame.
  b.frame(6);
  EXPECT_EQ(DiceFixture::played("レールがでるとき_もきゅ"), sounds + 1);
  EXPECT_GT(ui.hasshaButton->transform().localScale().x, 1.05f) << "popping";
  b.seconds(0.5);
  EXPECT_FLOAT_EQ(ui.hasshaButton->transform().localScale().x, 1);
}

TEST(DiceUI, AFlightWithNoDistanceEndsInItsFirstFrame) {
  DiceFixture b;
  b.openControls();
  DiceUI& ui = b.ui();
  // Puts the button on the flight's starting point, so start and end coincide and the distance is
  // 0. Any progress worked out as a share of that distance would divide by zero.
  ui.hasshaButton->rectTransform()->setAnchoredPosition({-273, -9});
  ui.kayakuIntervalTimeUp();
  EXPECT_EQ(ui.kayakuKaifukuDisMax, 0);
  const int sounds = DiceFixture::played("レールがでるとき_もきゅ");
  b.frame();
  EXPECT_FALSE(ui.kayakuKaifukuMoveFlg);
  EXPECT_FALSE(shown(ui.kayakuKaifuku));
  // Even without a visible flight the landing must give its one sound and its pop.
  b.frame(3);
  EXPECT_EQ(DiceFixture::played("レールがでるとき_もきゅ"), sounds + 1);
  EXPECT_GT(ui.hasshaButton->transform().localScale().x, 1.0f);
}
