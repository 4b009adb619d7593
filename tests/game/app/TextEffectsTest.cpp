/*
 * Checks counting and fading text, keyed replacement and the joining of log arguments. The
 * animation tests read the field right after the start call and again after simulated seconds, so
 * start, progress and end are seen separately. The replacement tests rely on the base text kept by
 * TextReplace, not on what the field shows.
 */
#include <gtest/gtest.h>

#include "app/AnimationText.h"
#include "app/LogWrapper.h"
#include "app/TextReplace.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "support/GameHarness.h"

namespace {

// The start text matters because a count begins from the number the field shows. The animation
// sits on the same object as its Text.
AnimationText* countingText(GameHarness& h, const std::string& start) {
  engine::GameObject* canvas = engine::ui::canvas(h.world(), "UILayer", 0);
  engine::Text* t = engine::ui::text(canvas, "count", start, 30, engine::Color(), {0, 0}, {300, 60});
  return t->gameObject().addComponent<AnimationText>();
}

}  // namespace

TEST(AnimationText, CountsWholeNumbersWithZeroFill) {
  // Filling follows the target's width: 900 to 100 with keta 4 begins as 0900, but 10 to the
  // four-digit 1234 with keta 3 begins as plain 10. A start that is no number counts from 0.
  struct Case {
    const char* start;
    std::int64_t to;
    int keta;
    const char* first;
    const char* end;
  } cases[] = {
      {"0", 5, 3, "000", "005"}, {"10", 1234, 3, "10", "1234"},      {"900", 100, 4, "0900", "0100"},
      {"50", 0, 1, "50", "0"},   {"not a number", 7, 2, "00", "07"},
  };
  for (const auto& c : cases) {
    GameHarness h(640, 1120, false);
    AnimationText* a = countingText(h, c.start);
    a->startCountAnimation(c.to, 1.0f, c.keta);
    EXPECT_EQ(a->text->text(), c.first);
    h.seconds(0.5);
    const std::string mid = a->text->text();
    h.seconds(0.6);
    EXPECT_EQ(a->text->text(), c.end);
    if (std::string(c.first) != c.end) {
      EXPECT_NE(mid, c.end) << "still counting half way";
    }
  }
}

TEST(AnimationText, CountsFractionsAndEasesOut) {
  GameHarness h(640, 1120, false);
  AnimationText* a = countingText(h, "1.5");
  // For a fractional target the last argument gives the decimals, so 1.5 shows as 1.50. Half way
  // the value is near 1.5 + 1.3125 = 2.81.
  a->startCountAnimation(3.25, 1.0f, 2);
  EXPECT_EQ(a->text->text(), "1.50");
  h.seconds(0.5);
  // Out-quad: three quarters of the way at half time.
  EXPECT_NEAR(std::stod(a->text->text()), 1.5 + 1.75 * 0.75, 0.05);
  h.seconds(0.6);
  EXPECT_EQ(a->text->text(), "3.25");
}

TEST(AnimationText, FadeSwapsTheTextAtHalfTime) {
  GameHarness h(640, 1120, false);
  AnimationText* a = countingText(h, "前");
  a->StartFadeAnimation("後", 1.0f);
  h.seconds(0.25);
  EXPECT_EQ(a->text->text(), "前");
  EXPECT_LT(a->text->color().a, 1);
  // 0.6 s in total, just past the swap at 0.5 s.
  h.seconds(0.35);
  EXPECT_EQ(a->text->text(), "後");
  h.seconds(0.5);
  EXPECT_FLOAT_EQ(a->text->color().a, 1);
  // A later animation replaces the running one.
  a->StartFadeAnimation("x", 1.0f);
  a->startCountAnimation(std::int64_t{3}, 0.2f, 1);
  // Longer than the replaced fade's full second, so its swap to "x" would show if it still ran.
  h.seconds(1.2);
  EXPECT_EQ(a->text->text(), "3");
}

TEST(TextReplace, ReplacesKeysInOrderInTheBaseText) {
  GameHarness h(640, 1120, false);
  engine::GameObject* canvas = engine::ui::canvas(h.world(), "UILayer", 0);
  engine::Text* t = engine::ui::text(canvas, "label", "[a]と[b]", 30, engine::Color(), {0, 0}, {300, 60});
  TextReplace fromField(t, "");
  EXPECT_EQ(fromField.baseText, "[a]と[b]");
  TextReplace oneChar(t, "駅");
  EXPECT_EQ(oneChar.baseText, "[a]と[b]") << "one character stands for the field's text";
  fromField.replace({{"[a]", "ペンギン"}, {"[b]", "[a]"}});
  EXPECT_EQ(t->text(), "ペンギンと[a]")
      << "keys in order; a later value is not replaced again by an earlier key";
  fromField.replace({{"[a]", "1"}});
  EXPECT_EQ(t->text(), "1と[b]") << "always from the base text";
  // Inserted text is not searched again for the same key: three letters become six and the
  // replacement ends.
  EXPECT_EQ(TextReplace::replaced("aaa", {{"a", "aa"}}), "aaaaaa");
}

TEST(LogWrapper, JoinsItsArgumentsOnOneLine) {
  GameHarness h(640, 1120, false);
  EXPECT_EQ(LogWrapper::line("駅", 3, true, std::vector<int>{1, 2}), "駅 , 3 , True , { 1 , 2 }");
  // An empty list keeps both inner spaces.
  EXPECT_EQ(LogWrapper::line(std::vector<std::string>{}), "{  }");
  LogWrapper::Trace("trace", 1.5);
  EXPECT_TRUE(engine::Log::capturedContains("trace , 1.5"));
}
