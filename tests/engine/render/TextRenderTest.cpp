#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "RenderedWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;
using testing_render::RenderedWorld;

namespace {

/// Pixels of the frame that are not the clear colour.
int inkedPixels(const Bitmap& b) {
  int n = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.at(x, y).r > 0.5f) ++n;
  return n;
}

struct TextWorld : RenderedWorld {
  GameObject* canvas = ui::canvas(world, "ui", 0);
  Text* label = ui::text(canvas, "label", "駅 12", 40, Color(1, 1, 1), {0, 0}, {300, 80});
  const RenderSystem::TextStats& stats() const { return render.textStats(); }
};

}  // namespace

// A text's layout is kept from frame to frame and made again only when its string, size or box
// changes; its colour is applied at drawing and needs none.
TEST(TextDrawing, LaidOutAgainOnlyWhenItsStringSizeOrBoxChanges) {
  struct Step {
    const char* name;
    std::function<void(Text&)> change;
    bool laidOut;
  } steps[] = {
      {"first frame", [](Text&) {}, true},
      {"nothing changed", [](Text&) {}, false},
      {"colour", [](Text& t) { t.setColor(Color(1, 0.6f, 0.6f)); }, false},
      {"string", [](Text& t) { t.setText("駅 13"); }, true},
      {"font size", [](Text& t) { t.setFontSize(44); }, true},
      {"box width while wrapping",
       [](Text& t) {
         t.gameObject().rectTransform()->setSizeDelta({120, 80});
       },
       true},
      {"wrapping off", [](Text& t) { t.setWrap(false); }, true},
      {"box width without wrapping",
       [](Text& t) {
         t.gameObject().rectTransform()->setSizeDelta({140, 80});
       },
       false},
  };
  TextWorld w;
  ASSERT_TRUE(w.opened);
  for (const Step& s : steps) {
    const auto before = w.stats().layoutsMade;
    s.change(*w.label);
    const Bitmap shot = w.shot();
    EXPECT_EQ(w.stats().layoutsMade - before, s.laidOut ? 1u : 0u) << s.name;
    EXPECT_GT(inkedPixels(shot), 50) << s.name;
  }
}

// A popup scaling 0 -> 1.2 -> 1 draws its text from the glyphs at scale 1 all the way: no font opens.
// A scale that then holds at another value is drawn at its own size, which opens that font once.
TEST(TextDrawing, AScaleInOpensNoFontAndAHeldScaleOpensOne) {
  TextWorld w;
  ASSERT_TRUE(w.opened);
  w.shot();
  const auto opened = w.stats().fontsOpened;
  std::vector<float> scales;
  for (int i = 0; i <= 12; ++i)
    scales.push_back(0.1f * static_cast<float>(i));
  for (int i = 1; i <= 4; ++i)
    scales.push_back(1.2f - 0.05f * static_cast<float>(i));
  for (float s : scales) {
    w.label->transform().setLocalScale(s);
    w.shot();
  }
  EXPECT_EQ(w.stats().fontsOpened, opened);
  w.label->transform().setLocalScale(0.5f);
  w.shot();
  EXPECT_EQ(w.stats().fontsOpened, opened);
  const int inkStretched = inkedPixels(w.shot());
  EXPECT_EQ(w.stats().fontsOpened, opened + 1);
  EXPECT_GT(inkStretched, 10);
}

// Many sizes keep only a bounded number of fonts open; a size closed to make room opens again.
TEST(TextDrawing, OpenFontsAreBoundedAndAClosedSizeOpensAgain) {
  TextWorld w;
  ASSERT_TRUE(w.opened);
  for (int size = 10; size < 40; ++size) {
    w.label->setFontSize(static_cast<float>(size));
    EXPECT_GT(inkedPixels(w.shot()), 0) << size;
    EXPECT_LE(w.stats().fontsOpen, 12u) << size;
  }
  w.label->setFontSize(10);
  const auto opened = w.stats().fontsOpened;
  EXPECT_GT(inkedPixels(w.shot()), 0);
  EXPECT_EQ(w.stats().fontsOpened, opened + 1);
}

// A text is drawn from one image of all its lines, runs and outlines, made again only when its
// string, size, colours or box change; its alpha is applied at drawing and needs none.
TEST(TextDrawing, ImageMadeAgainOnlyWhenItsStringSizeColourOrBoxChanges) {
  struct Step {
    const char* name;
    std::function<void(Text&)> change;
    bool made;
  } steps[] = {
      {"first frame", [](Text&) {}, true},
      {"nothing changed", [](Text&) {}, false},
      {"colour", [](Text& t) { t.setColor(Color(1, 0.6f, 0.6f)); }, true},
      {"alpha only", [](Text& t) { t.setColor(Color(1, 0.6f, 0.6f, 0.5f)); }, false},
      {"string", [](Text& t) { t.setText("駅 13"); }, true},
      {"font size", [](Text& t) { t.setFontSize(44); }, true},
      {"outline", [](Text& t) { t.setOutline(Color(0, 0, 1), 2); }, true},
      {"box", [](Text& t) { t.gameObject().rectTransform()->setSizeDelta({200, 80}); }, true},
      {"wrapping off", [](Text& t) { t.setWrap(false); }, true},
      {"moved", [](Text& t) { t.gameObject().rectTransform()->setAnchoredPosition({10, 20}); }, false},
  };
  TextWorld w;
  ASSERT_TRUE(w.opened);
  for (const Step& s : steps) {
    const auto before = w.stats().imagesMade;
    s.change(*w.label);
    const Bitmap shot = w.shot();
    EXPECT_EQ(w.stats().imagesMade - before, s.made ? 1u : 0u) << s.name;
    EXPECT_GT(inkedPixels(shot), 50) << s.name;
  }
}

// The image keeps each run's own colour and the outline under the glyphs; a fading text dims.
TEST(TextDrawing, ImageKeepsRunColoursAndOutline) {
  TextWorld w;
  ASSERT_TRUE(w.opened);
  w.label->setText("<color=#FF0000>赤赤</color>白白");
  w.label->setOutline(Color(0, 0, 1), 3);
  auto count = [](const Bitmap& b, int x0, int x1, auto&& is) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = x0; x < x1; ++x)
        if (is(b.at(x, y))) ++n;
    return n;
  };
  auto red = [](Color c) { return c.r > 0.8f && c.g < 0.3f && c.b < 0.3f; };
  auto white = [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
  auto blue = [](Color c) { return c.b > 0.8f && c.r < 0.3f && c.g < 0.3f; };
  const Bitmap shot = w.shot();
  const int mid = shot.width() / 2;
  EXPECT_GT(count(shot, 0, mid, red), 30);
  EXPECT_EQ(count(shot, mid, shot.width(), red), 0);
  EXPECT_GT(count(shot, mid, shot.width(), white), 30);
  EXPECT_EQ(count(shot, 0, mid, white), 0);
  EXPECT_GT(count(shot, 0, shot.width(), blue), 30);

  w.label->setColor(Color(1, 1, 1, 0.5f));
  const Bitmap faded = w.shot();
  EXPECT_EQ(count(faded, 0, faded.width(), white), 0);
  EXPECT_GT(count(faded, 0, faded.width(), [](Color c) { return c.r > 0.35f && c.g > 0.35f && c.b > 0.35f; }), 30);
}

// A text at its own size is copied pixel for pixel wherever it stands: at positions whose corners
// come out a last bit apart from its width, it is not squeezed into a pixel less.
TEST(TextDrawing, AtItsOwnSizeCopiedPixelForPixelAtAnyPosition) {
  TextWorld w;
  ASSERT_TRUE(w.opened);
  w.render.setDirectTextBlending(false);  // SDL's copy, which squeezed it
  w.label->setText("駅 1 レベル");
  w.label->setFontSize(18);
  const std::uint32_t clear = w.shot().pixels().front();
  // The inked block of a frame, row after row.
  auto inked = [&](const Bitmap& b) {
    const auto px = [&](int x, int y) { return b.pixels()[static_cast<std::size_t>(y) * b.width() + x]; };
    int x0 = b.width(), y0 = b.height(), x1 = 0, y1 = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x)
        if (px(x, y) != clear) {
          x0 = std::min(x0, x), y0 = std::min(y0, y);
          x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        }
    std::vector<std::vector<std::uint32_t>> rows;
    for (int y = y0; y < y1; ++y) {
      rows.emplace_back();
      for (int x = x0; x < x1; ++x)
        rows.back().push_back(px(x, y));
    }
    return rows;
  };
  w.label->gameObject().rectTransform()->setAnchoredPosition({-30, 220});
  const auto first = inked(w.shot());
  ASSERT_GT(first.size(), 4u);
  for (int k = 1; k <= 40; ++k) {
    const glm::vec2 at{-100.0f + 5.37f * static_cast<float>(k), 230.0f - 11.93f * static_cast<float>(k)};
    w.label->gameObject().rectTransform()->setAnchoredPosition(at);
    const auto block = inked(w.shot());
    ASSERT_EQ(block.size(), first.size()) << at.x << ", " << at.y;
    EXPECT_EQ(block.front().size(), first.front().size()) << at.x << ", " << at.y;
    EXPECT_TRUE(block == first) << at.x << ", " << at.y;
  }
}
