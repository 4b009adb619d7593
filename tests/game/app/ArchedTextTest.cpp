/*
 * Checks that ArchedText lifts and tilts a line of characters along an arch. Two tests call bend()
 * directly on hand-made quads, which needs no window or font; the last draws real text through the
 * UI and looks for ink in the captured picture. That one also covers how the component attaches
 * itself to the text as its character modifier and lets go when disabled.
 */
#include <vector>

#include <gtest/gtest.h>

#include "app/ArchedText.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace {

// n characters of width 20 side by side standing on baseline 0, from x = 0.
std::vector<engine::TextCharacter> row(int n) {
  std::vector<engine::TextCharacter> chars;
  for (int i = 0; i < n; ++i) {
    const float x = 20.0f * static_cast<float>(i);
    // Corners go bottom left, top left, top right, bottom right; the helpers and checks below
    // index them in that order.
    chars.push_back(
        {"あ", {glm::vec2(x, 0), glm::vec2(x, 30), glm::vec2(x + 20, 30), glm::vec2(x + 20, 0)}, 0, true});
  }
  return chars;
}

// The bottom centre, where the character turns and is placed.
float anchorY(const engine::TextCharacter& c) {
  // Averages the two bottom corners, since a tilt raises one and lowers the other.
  return (c.corners[0].y + c.corners[3].y) * 0.5f;
}
// Positive when the character's top leans left.
float leanLeft(const engine::TextCharacter& c) {
  // An upright character has both left corners at the same x and gives 0.
  return c.corners[0].x - c.corners[1].x;
}

}  // namespace

TEST(ArchedText, DefaultArchRaisesTheMiddleAndTiltsTheEndsOutwards) {
  ArchedText arch;
  auto chars = row(7);
  arch.bend(chars);
  // Heights rise to the middle and fall again, symmetrically.
  for (int k = 1; k <= 3; ++k)
    EXPECT_GT(chars[k].corners[0].y, chars[k - 1].corners[0].y - 1e-3f) << k;
  EXPECT_GT(chars[3].corners[1].y, chars[0].corners[1].y + 1);
  // Characters 1 and 5 mirror each other about the middle one, 3; the sums of their bottom corners
  // stand for twice the anchor height.
  EXPECT_NEAR(chars[1].corners[0].y + chars[1].corners[3].y, chars[5].corners[0].y + chars[5].corners[3].y,
              0.5f);
  EXPECT_GT(leanLeft(chars[0]), 0.5f) << "the first character leans out to the left";
  EXPECT_LT(leanLeft(chars[6]), -0.5f) << "the last one leans out to the right";
  EXPECT_NEAR(leanLeft(chars[3]), 0, 0.5f) << "the middle one stands upright";
  // The first character keeps its place; every quad keeps its shape.
  EXPECT_NEAR(chars[0].corners[0].x + chars[0].corners[3].x, 20, 1.0f);
  // The bottom edge must still be 20 long, so the bend turns and shifts characters without
  // stretching them.
  for (const auto& c : chars)
    EXPECT_NEAR(glm::distance(c.corners[0], c.corners[3]), 20, 1e-3f);
}

TEST(ArchedText, AlignmentShiftsAndBlanks) {
  struct Case {
    TextVAlignment v;
    int h;
  } cases[] = {{TextVAlignment::Base, 0}, {TextVAlignment::Top, 2}, {TextVAlignment::Bottom, 1}};
  for (const auto& c : cases) {
    ArchedText arch;
    arch.vAlignment = c.v;
    arch.hAlignment = c.h;
    auto chars = row(5);
    // A blank is given a place in the middle of the row, where the arch would move it most if it
    // were not skipped.
    chars[2].visible = false;
    const auto blank = chars[2].corners;
    arch.bend(chars);
    EXPECT_EQ(chars[2].corners, blank) << "blanks stay where they are";
    // Highest and lowest anchors of the visible characters, as the blank keeps its old height and
    // would spoil both.
    float high = -1e9f, low = 1e9f;
    for (const auto& ch : chars)
      if (ch.visible) high = std::max(high, anchorY(ch)), low = std::min(low, anchorY(ch));
    if (c.v == TextVAlignment::Top) {
      EXPECT_NEAR(high, 0, 1e-3f);
    }
    if (c.v == TextVAlignment::Bottom) {
      EXPECT_NEAR(low, 0, 1e-3f);
    }
    const float lastX = (chars[4].corners[0].x + chars[4].corners[3].x) * 0.5f;
    if (c.h == 2) {
      // Character 4 was laid out from x = 80 to 100, so its centre is 90.
      EXPECT_NEAR(lastX, 90, 1e-3f) << "right: the last character ends where it was laid out";
    }
  }
  ArchedText arch;
  std::vector<engine::TextCharacter> none;
  // An empty row must pass through without reading a first or last character.
  arch.bend(none);
  EXPECT_TRUE(none.empty());
}

TEST(ArchedText, BendsTheDrawnTextWhileActive) {
  engine::World world;
  engine::RenderSystem& render = world.module<engine::RenderSystem>();
  ASSERT_TRUE(render.open("arched", 640, 300, true));
  render.setClearColor(engine::Color(0, 0, 0, 1));
  world.module<engine::UiSystem>().setStage({640, 300, 640, 300, 1});
  engine::GameObject* canvas = engine::ui::canvas(world, "UILayer", 0);
  engine::Text* text =
      engine::ui::text(canvas, "title", "ペンギンの鉄道", 60, engine::Color(), {0, 0}, {600, 100});
  ArchedText* arch = text->gameObject().addComponent<ArchedText>();
  // Top ink row of a column band, in pixels from the top.
  auto topInk = [&](int x0, int x1) {
    // The frame brings the UI up to date before it is drawn, so changes made since the last call
    // show in the shot.
    world.frame(1.0f / 60);
    render.render();
    const engine::Bitmap shot = render.capture();
    for (int y = 0; y < shot.height(); ++y)
      for (int x = x0; x < x1; ++x)
        if (shot.at(x, y).r > 0.5f) return y;
    // No ink gives the height, a row below every real one.
    return shot.height();
  };
  // Bands 60 wide about the canvas centre, x = 320, and near the text's left end. Rows count down
  // from the top, so the smaller number is the higher ink.
  const int middleArched = topInk(290, 350), edgeArched = topInk(110, 170);
  EXPECT_LT(middleArched + 10, edgeArched) << "the middle stands higher than the ends";
  // Off and on again first, so that disabling is checked after the modifier has been through a
  // reactivation.
  text->gameObject().setActive(false);
  text->gameObject().setActive(true);
  arch->setEnabled(false);
  EXPECT_FALSE(text->characterModifier());
  // The two bands hold different glyphs, whose tops differ by a few pixels even on a straight
  // line.
  EXPECT_NEAR(topInk(290, 350), topInk(110, 170), 6) << "straight again";
}
