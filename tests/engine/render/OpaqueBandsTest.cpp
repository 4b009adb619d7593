#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/render/OpaqueBands.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::OpaqueRect;
using engine::RowSpan;

TEST(OpaqueBands, RowsLeftShowingByFullWidthBandsAtTheEdges) {
  constexpr int W = 100, H = 200;
  struct Case {
    const char* name;
    std::vector<OpaqueRect> rects;
    RowSpan rows;
  };
  const Case cases[] = {
      {"none", {}, {0, H}},
      // A row is left out when its centre lies a pixel inside the band.
      {"a band from above the top", {{-5, -10, W + 5, 40}}, {39, H}},
      {"a band ending mid-row", {{0, 0, W, 40.4f}}, {39, H}},
      {"short of the left edge", {{0.5f, -10, W + 5, 40}}, {0, H}},
      {"short of the right edge", {{-5, -10, W - 0.5f, 40}}, {0, H}},
      {"not reaching the top", {{0, 0.5f, W, 40}}, {0, H}},
      {"two touching bands stack", {{0, 40, W, 90}, {0, -1, W, 40}}, {89, H}},
      {"a gap between bands stops the stack", {{0, -1, W, 40}, {0, 40.5f, W, 90}}, {39, H}},
      {"a band inside another adds nothing", {{0, -1, W, 40}, {0, 10, W, 20}}, {39, H}},
      {"a band at the bottom", {{0, 150.2f, W, H + 3}}, {0, 151}},
      {"both edges", {{0, -1, W, 40}, {0, 150, W, H}}, {39, 151}},
      {"a band in the middle is no edge band", {{0, 50, W, 80}}, {0, H}},
      // Nothing shows: the span is empty.
      {"the whole screen", {{-1, -1, W + 1, H + 1}}, {H, H}},
      {"bands meeting in the middle", {{0, -1, W, 120}, {0, 100, W, H}}, {199, 199}},
  };
  for (const Case& c : cases) {
    std::vector<OpaqueRect> rects = c.rects;
    EXPECT_EQ(engine::openRows(rects, W, H), c.rows) << c.name;
  }
}

TEST(OpaqueBands, TheViewRowsAStretchShowsCoverTheScreenRowsAndAPixelMore) {
  EXPECT_EQ(engine::viewRowsShowing({0, 1120}, 1120, 672), (RowSpan{0, 672}));
  EXPECT_EQ(engine::viewRowsShowing({5, 5}, 1120, 672), (RowSpan{0, 0}));
  // Screen rows 100..999 sample view rows 60..599 at 0.6.
  EXPECT_EQ(engine::viewRowsShowing({100, 1000}, 1120, 672), (RowSpan{59, 601}));
  EXPECT_EQ(engine::viewRowsShowing({1, 1119}, 1120, 672), (RowSpan{0, 672}));
}

// A headless screen whose world drawer paints stripes over its whole view and notes the rows it was
// told show, with a header and a footer band over the top and bottom edges on a canvas.
struct BandedScreen {
  engine::World world;
  engine::RenderSystem& render;
  engine::SpriteAtlas atlas{"bands"};
  GameObject* hud = nullptr;
  engine::Image* header = nullptr;
  engine::Image* footer = nullptr;
  glm::ivec2 rowsShown{-1, -1};

  BandedScreen(int w, int h) : render(world.module<engine::RenderSystem>()) {
    world.screen() = {w, h};
    EXPECT_TRUE(render.open("bands", w, h, true));
    render.setWorldDrawer([this](engine::RenderSystem& r) {
      rowsShown = r.worldRowsShown();
      const glm::ivec2 size = r.worldViewSize();
      for (int y = 0; y < size.y; y += 6) {
        const float y0 = static_cast<float>(y), y1 = y0 + 3, x1 = static_cast<float>(size.x);
        const Color c((y / 6) % 4 / 3.0f, 0.4f, 0.8f, 1);
        const engine::RenderSystem::Vertex v[] = {{0, y0, c}, {x1, y0, c}, {x1, y1, c},
                                                  {0, y0, c}, {x1, y1, c}, {0, y1, c}};
        r.drawTriangles(v, 6, nullptr, false);
      }
    });
    hud = engine::ui::canvas(world, "UILayer", 0);
    // Past the screen's top and bottom edges by 10 stage units: on the 640 x 1120 stage the header
    // lies over rows -10..90, the footer over rows 1000..1130.
    header = engine::ui::image(hud, "header", Color::rgb255(14, 58, 96), {0, 0}, {700, 100});
    footer = engine::ui::image(hud, "footer", Color::rgb255(18, 72, 116), {0, 0}, {700, 130});
    for (auto [image, edge] : {std::pair{header, 1.0f}, std::pair{footer, 0.0f}}) {
      engine::RectTransform* r = image->gameObject().rectTransform();
      r->setAnchorMin({0.5f, edge});
      r->setAnchorMax({0.5f, edge});
      r->setPivot({0.5f, edge});
      r->setAnchoredPosition({0, edge > 0 ? 10.0f : -10.0f});
    }
    engine::ui::image(hud, "button", Color(1, 0.6f, 0.2f, 0.8f), {0, 0}, {200, 80});
  }
  /// A sprite of 8 x 4 opaque pixels, `change` applied to its bitmap.
  const engine::Sprite* sprite(const std::function<void(engine::Bitmap&)>& change, glm::vec4 border = glm::vec4(0)) {
    auto bitmap = std::make_shared<engine::Bitmap>(8, 4, Color(0.3f, 0.5f, 0.7f, 1));
    change(*bitmap);
    return atlas.add("band" + std::to_string(++sprites), bitmap, {8, 4}, "", border);
  }
  engine::Bitmap shot() {
    world.frame(1.0f / 60);
    render.render();
    return render.capture();
  }
  int sprites = 0;
};

// Which bands leave rows out, and that leaving them out changes no pixel: the frame is the picture of
// the 3-D view drawn under every row, on two screens and at full and lowered render scales.
TEST(OpaqueBands, OnlyOpaqueUprightWholeBandsHideRowsAndTheFrameStaysTheSame) {
  struct Case {
    const char* name;
    std::function<void(BandedScreen&)> change;
    bool top, bottom;  // whether rows are left out at the top and the bottom of the screen
  };
  auto seeThroughRow = [](engine::Bitmap& b) { b.set(3, 3, Color(0.3f, 0.5f, 0.7f, 0.5f)); };
  const Case cases[] = {
      {"plain opaque bands", [](BandedScreen&) {}, true, true},
      {"no bands", [](BandedScreen& s) {
         s.header->gameObject().setActive(false);
         s.footer->gameObject().setActive(false);
       }, false, false},
      {"a header a little see-through", [](BandedScreen& s) { s.header->setAlpha(0.99f); }, false, true},
      {"a header under a fading group",
       [](BandedScreen& s) {
         GameObject* group = engine::ui::node(s.hud, "group", {0, 0}, {640, 1120});
         group->addComponent<engine::CanvasGroup>()->setAlpha(0.9f);
         s.header->gameObject().setParent(group, true);
       },
       false, true},
      {"a header short of the left edge",
       [](BandedScreen& s) { s.header->gameObject().rectTransform()->setAnchoredPosition({331, 10}); }, false, true},
      {"a turned header", [](BandedScreen& s) { s.header->transform().setLocalEulerAngles({0, 0, 3}); }, false, true},
      {"a header clipped by a mask",
       [](BandedScreen& s) {
         GameObject* mask = engine::ui::node(s.hud, "mask", {0, 500}, {640, 100});
         mask->addComponent<engine::RectMask>();
         s.header->gameObject().setParent(mask, true);
       },
       false, true},
      {"a part-filled header",
       [](BandedScreen& s) {
         s.header->setFilled(true);
         s.header->setFillAmount(0.99f);
       },
       false, true},
      {"an opaque sprite", [](BandedScreen& s) { s.header->setSprite(s.sprite([](engine::Bitmap&) {})); }, true, true},
      {"a sprite whose bottom row is see-through",
       [&](BandedScreen& s) { s.header->setSprite(s.sprite(seeThroughRow)); }, true, true},
      {"that sprite upside down, its see-through row at the top",
       [&](BandedScreen& s) {
         s.header->setSprite(s.sprite(seeThroughRow));
         s.header->transform().setLocalScale({1, -1, 1});
       },
       false, true},
      {"a sprite with a see-through column",
       [](BandedScreen& s) {
         s.header->setSprite(s.sprite([](engine::Bitmap& b) {
           for (int y = 0; y < 4; ++y)
             b.set(7, y, Color(0.3f, 0.5f, 0.7f, 0.9f));
         }));
       },
       false, true},
      {"an opaque sprite in nine parts",
       [](BandedScreen& s) { s.header->setSprite(s.sprite([](engine::Bitmap&) {}, glm::vec4(2, 1, 2, 1))); }, true,
       true},
      {"a see-through row in nine parts",
       [&](BandedScreen& s) { s.header->setSprite(s.sprite(seeThroughRow, glm::vec4(2, 1, 2, 1))); }, false, true},
  };
  for (const auto& [w, h] : {std::pair{640, 1120}, std::pair{1080, 2340}}) {
    for (const float scale : {1.0f, 0.6f}) {
      for (const Case& c : cases) {
        BandedScreen s(w, h);
        s.render.setWorldRenderScale(scale);
        c.change(s);
        const engine::Bitmap banded = s.shot();
        const int viewHeight = scale < 1 ? static_cast<int>(h * scale + 0.5f) : h;
        EXPECT_EQ(s.rowsShown.x > 0, c.top) << c.name << " " << w << " " << scale;
        EXPECT_EQ(s.rowsShown.y < viewHeight, c.bottom) << c.name << " " << w << " " << scale;
        s.render.setHiddenRowsLeftOut(false);
        const engine::Bitmap full = s.shot();
        EXPECT_EQ(s.rowsShown, glm::ivec2(0, viewHeight)) << c.name;
        ASSERT_EQ(banded.width(), full.width());
        EXPECT_TRUE(banded.pixels() == full.pixels()) << c.name << " " << w << "x" << h << " at " << scale;
      }
    }
  }
}

// Rows start at the header's edge: the last hidden row lies a pixel inside it on the 640 x 1120 stage.
TEST(OpaqueBands, TheWorldIsToldExactlyWhichRowsShow) {
  BandedScreen s(640, 1120);
  s.shot();
  EXPECT_EQ(s.rowsShown, glm::ivec2(89, 1001));
  s.render.setWorldRenderScale(0.5f);
  s.shot();
  EXPECT_EQ(s.rowsShown, glm::ivec2(43, 502));
}

}  // namespace
