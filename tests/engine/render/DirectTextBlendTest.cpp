#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RenderedWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;
using testing_render::RenderedWorld;

namespace {

/// Texts of every kind over stripes of colour: sizes, colours and outlines, runs of their own
/// colour, edges cut by the screen at fractional positions, a clipping mask, texts overlapping
/// each other and an image between them, a fading text, a text whose scale moves and one held at
/// another scale, over three canvases; the texts drawn before an image are handed to SDL, the
/// frame's last ones blended straight in.
struct TextScreen : RenderedWorld {
  GameObject* back = ui::canvas(world, "back", 0);
  GameObject* front = ui::canvas(world, "front", 1);
  GameObject* top = ui::canvas(world, "top", 2);
  Text* fading = nullptr;
  GameObject* growing = nullptr;

  TextScreen() {
    for (int i = 0; i < 8; ++i)
      ui::image(back, "stripe", Color(0.1f * i, 1 - 0.12f * i, 0.5f + 0.05f * i), {-140.0f + 40 * i, 0},
                {40, 1120});
    const char* strings[] = {"駅 12 レベル", "<color=#CA3054>赤</color>と白", "ペンギン\n二行目", "1,234,567"};
    for (int i = 0; i < 24; ++i) {
      const float x = -200.0f + 37.3f * static_cast<float>(i % 12) + 0.37f * i;
      const float y = 260.0f - 41.7f * static_cast<float>(i / 2) - 0.61f * i;
      Text* t = ui::text(top, "label", strings[i % 4], 14.0f + 3 * (i % 7), Color(1, 1 - 0.04f * i, 0.3f + 0.02f * i),
                         {x, y}, {150, 60}, static_cast<TextAnchor>(i % 9));
      if (i % 3 == 0) t->setOutline(Color(0.1f, 0.1f, 0.6f), 1.5f + 0.5f * (i % 4));
      if (i % 5 == 0) t->setBold(true);
    }
    // Cut by the screen's edges, off by fractions of a pixel.
    ui::text(back, "left", "はみ出す文字", 30, Color(1, 1, 1), {-165.4f, 100}, {120, 40});
    ui::text(back, "right", "はみ出す文字", 30, Color(1, 1, 1), {150.6f, -40}, {120, 40});
    ui::text(back, "top", "上の端", 30, Color(1, 0.8f, 0.2f), {0.3f, 275.7f}, {200, 40});
    ui::text(back, "bottom", "下の端", 30, Color(0.2f, 0.8f, 1), {-0.7f, -276.2f}, {200, 40});
    // Inside a mask.
    GameObject* masked = ui::node(back, "masked", {20, -150}, {90, 30});
    masked->addComponent<RectMask>();
    ui::text(masked, "clipped", "マスクの中の長い文字", 24, Color(1, 1, 0.5f), {0, 0}, {260, 50});
    // Overlapping, with an image between.
    ui::text(front, "under", "重なる", 40, Color(1, 0.2f, 0.2f), {0, 40}, {200, 60});
    ui::image(front, "between", Color(0.2f, 0.3f, 0.9f, 0.6f), {10, 45}, {60, 30});
    Text* over = ui::text(front, "over", "重なる", 40, Color(0.2f, 1, 0.2f), {7.5f, 47.2f}, {200, 60});
    over->setOutline(Color(0, 0, 0), 2);
    fading = ui::text(front, "fading", "半分の濃さ", 28, Color(1, 1, 1, 0.5f), {0, -60}, {220, 40});
    GameObject* held = ui::node(front, "held", {-60, -100}, {200, 40});
    held->transform().setLocalScale(0.7f);
    ui::text(held, "small", "縮んだまま", 28, Color(1, 1, 1), {0, 0}, {200, 40});
    growing = ui::node(front, "growing", {60, -200}, {200, 40});
    ui::text(growing, "pop", "拡大中", 28, Color(1, 1, 1), {0, 0}, {200, 40});
  }
};

}  // namespace

// Headless, texts are blended straight into the screen by the renderer's own blend; the pictures
// are exactly those SDL's own copy draws, frame after frame, whatever lies under the texts.
TEST(DirectTextBlend, DrawsExactlyWhatSdlDraws) {
  TextScreen direct, bySdl;
  ASSERT_TRUE(direct.opened && bySdl.opened);
  ASSERT_TRUE(direct.render.directTextBlending());
  bySdl.render.setDirectTextBlending(false);
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    for (TextScreen* s : {&direct, &bySdl}) {
      s->growing->transform().setLocalScale(0.8f + 0.1f * static_cast<float>(std::min(frame, 2)));
      if (frame == 3) s->fading->setColor(Color(1, 1, 1, 1));
    }
    const auto blendedBefore = direct.render.textStats().blendedDirect;
    const Bitmap a = direct.shot(), b = bySdl.shot();
    EXPECT_GE(direct.render.textStats().blendedDirect - blendedBefore, 24u);
    EXPECT_EQ(bySdl.render.textStats().blendedDirect, 0u);
    EXPECT_EQ(testing_render::differingPixels(a, b), 0);
  }
}

// A text drawn twice before the frame is shown, its string changed in between, shows its new
// string: the blend of the first was laid in before its image was replaced.
TEST(DirectTextBlend, ATextChangedBetweenTwoDrawsOfAFrame) {
  TextScreen s;
  ASSERT_TRUE(s.opened);
  Text* t = ui::text(s.front, "changing", "一", 40, Color(1, 1, 1), {0, 200}, {200, 60});
  auto twice = [&](bool direct) {
    s.render.setDirectTextBlending(direct);
    t->setText("一");
    s.world.frame(1.0f / 60);
    s.render.render();
    t->setText("二二");
    s.render.render();
    return s.render.capture();
  };
  const Bitmap bySdl = twice(false);
  const Bitmap direct = twice(true);
  EXPECT_TRUE(direct.pixels() == bySdl.pixels());
}

namespace {

/// Texts alone over the clear colour (no 3-D view, no image), blended straight into the screen
/// frame after frame, with an image that can be shown under them.
struct BareTexts : RenderedWorld {
  GameObject* canvas = ui::canvas(world, "ui", 0);
  GameObject* masked = nullptr;
  std::vector<Text*> texts;
  Image* image = nullptr;

  BareTexts() {
    for (int i = 0; i < 12; ++i) {
      Text* t = ui::text(canvas, "label", "駅 " + std::to_string(i) + " レベル", 16.0f + 2 * (i % 4),
                         Color(1, 1 - 0.05f * i, 0.4f),
                         {-90.0f + 60 * (i % 4) + 0.3f * i, 220.0f - 45 * (i / 4)}, {150, 40});
      if (i % 5 == 0) t->setOutline(Color(0.1f, 0.1f, 0.6f), 2);
      texts.push_back(t);
    }
    // Two that overlap, then one in a mask.
    texts.push_back(ui::text(canvas, "under", "重なる", 40, Color(1, 0.2f, 0.2f), {0, -40}, {200, 60}));
    texts.push_back(ui::text(canvas, "over", "重なる", 40, Color(0.2f, 1, 0.2f), {9.5f, -33.2f}, {200, 60}));
    masked = ui::node(canvas, "masked", {20, -150}, {90, 30});
    masked->addComponent<RectMask>();
    texts.push_back(
        ui::text(masked, "clipped", "マスクの中の長い文字", 24, Color(1, 1, 0.5f), {0, 0}, {260, 50}));
    image = ui::image(canvas, "panel", Color(0.2f, 0.3f, 0.9f, 0.6f), {0, 100}, {200, 80});
    image->gameObject().setAsFirstSibling();
    image->gameObject().setActive(false);
  }
};

}  // namespace

// Frame after frame of texts over the clear colour, whatever changed from the last frame, the
// screen shows exactly what SDL draws: nothing of the last frame is left standing.
TEST(DirectTextBlend, TextsOverTheClearColourDrawWhatSdlDrawsWhateverChanged) {
  struct Step {
    const char* name;
    std::function<void(BareTexts&)> change;
  } steps[] = {
      {"first frame", [](BareTexts&) {}},
      {"nothing changed", [](BareTexts&) {}},
      {"a string", [](BareTexts& s) { s.texts[5]->setText("駅 5 レベルアップ"); }},
      {"a colour", [](BareTexts& s) { s.texts[2]->setColor(Color(0.3f, 0.9f, 1)); }},
      {"moved by a fraction of a pixel",
       [](BareTexts& s) {
         s.texts[7]->gameObject().rectTransform()->setAnchoredPosition({31.6f, 175.4f});
       }},
      {"hidden", [](BareTexts& s) { s.texts[9]->gameObject().setActive(false); }},
      {"shown again", [](BareTexts& s) { s.texts[9]->gameObject().setActive(true); }},
      {"two overlapping swap their order", [](BareTexts& s) { s.texts[12]->gameObject().setAsLastSibling(); }},
      {"the mask moves",
       [](BareTexts& s) {
         s.masked->rectTransform()->setAnchoredPosition({35, -150});
       }},
      {"the clear colour", [](BareTexts& s) { s.render.setClearColor(Color(0.4f, 0.1f, 0.2f)); }},
      {"an image under the texts", [](BareTexts& s) { s.image->gameObject().setActive(true); }},
      {"the image gone", [](BareTexts& s) { s.image->gameObject().setActive(false); }},
      {"nothing changed after it", [](BareTexts&) {}},
  };
  BareTexts direct, bySdl;
  ASSERT_TRUE(direct.opened && bySdl.opened);
  ASSERT_FALSE(direct.render.worldDrawer());
  ASSERT_TRUE(direct.render.directTextBlending());
  bySdl.render.setDirectTextBlending(false);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(direct);
    step.change(bySdl);
    const Bitmap a = direct.shot(), b = bySdl.shot();
    EXPECT_EQ(testing_render::differingPixels(a, b), 0);
  }
  EXPECT_EQ(bySdl.render.textStats().blendedDirect, 0u);
}

// Drawn twice before it is shown, the second frame of texts over the clear colour is the one shown.
TEST(DirectTextBlend, TextsOverTheClearColourDrawnTwiceShowTheSecond) {
  auto twice = [](bool direct) {
    BareTexts s;
    s.render.setDirectTextBlending(direct);
    s.shot();
    s.texts[3]->setText("二度目");
    s.render.render();
    s.texts[4]->setText("三度目");
    s.render.render();
    return s.render.capture();
  };
  const Bitmap direct = twice(true), bySdl = twice(false);
  EXPECT_TRUE(direct.pixels() == bySdl.pixels());
}
