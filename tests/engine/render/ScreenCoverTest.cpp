#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCover.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::Color;
using engine::GameObject;

// A headless screen whose world drawer paints stripes and counts its calls, a lower canvas with a
// label, and a cover candidate on a higher canvas.
struct CoveredScreen {
  engine::World world;
  engine::RenderSystem& render;
  int worldDraws = 0;
  GameObject* popLayer = nullptr;
  engine::Image* cover = nullptr;

  CoveredScreen(int w, int h) : render(world.module<engine::RenderSystem>()) {
    world.screen() = {w, h};
    EXPECT_TRUE(render.open("cover", w, h, true));
    // The world's draws count covers alone, not the rows an opaque image hides anyway.
    render.setHiddenRowsLeftOut(false);
    // The labels made count what is drawn on the screen, not what is readied out of sight.
    render.setWarmUnderCover(false);
    render.setWorldDrawer([this](engine::RenderSystem& r) {
      ++worldDraws;
      const glm::ivec2 size = r.worldViewSize();
      for (int y = 0; y < size.y; y += 40) {
        const float y0 = static_cast<float>(y), y1 = y0 + 20, x1 = static_cast<float>(size.x);
        const Color c((y / 40) % 3 / 2.0f, 0.4f, 0.8f, 1);
        const engine::RenderSystem::Vertex v[] = {{0, y0, c}, {x1, y0, c}, {x1, y1, c},
                                                  {0, y0, c}, {x1, y1, c}, {0, y1, c}};
        r.drawTriangles(v, 6, nullptr, false);
      }
    });
    GameObject* hud = engine::ui::canvas(world, "UILayer", 0);
    engine::ui::text(hud, "label", "いちばん下", 30, Color(1, 1, 1), {0, 300}, {300, 60});
    popLayer = engine::ui::canvas(world, "popLayer", 10);
    GameObject* list = engine::ui::node(popLayer, "list", {0, 0}, {640, 1120});
    list->addComponent<engine::CanvasGroup>();
    cover = engine::ui::image(list, "background", Color::rgb255(230, 244, 250), {0, 0}, {4000, 4000});
    cover->gameObject().addComponent<engine::ScreenCover>();
    engine::ui::image(list, "row", Color(0.9f, 0.5f, 0.2f, 0.6f), {0, 100}, {600, 140});
  }
  engine::Bitmap shot() {
    world.frame(1.0f / 60);
    render.render();
    return render.capture();
  }
  std::uint64_t labelsDrawn() const { return render.textStats().imagesMade; }
};

// A cover that is hidden, see-through, clipped, textured or short of an edge leaves the world drawn;
// one opaque over the whole screen (turned or not) draws neither the world nor the canvases below.
TEST(ScreenCover, OnlyAnOpaqueCoverOfTheWholeScreenLeavesTheWorldOut) {
  engine::SpriteAtlas atlas("test");
  const engine::Sprite* sprite = atlas.add("white", std::make_shared<engine::Bitmap>(4, 4, Color(1, 1, 1, 1)));
  struct Case {
    const char* name;
    std::function<void(CoveredScreen&)> change;
    bool covered;
  };
  const Case cases[] = {
      {"opaque, whole screen", [](CoveredScreen&) {}, true},
      {"turned, still over every corner",
       [](CoveredScreen& s) { s.cover->transform().setLocalEulerAngles({0, 0, 10}); }, true},
      {"its colour a little see-through", [](CoveredScreen& s) { s.cover->setAlpha(0.99f); }, false},
      {"its group fading",
       [](CoveredScreen& s) { s.cover->gameObject().parent()->getComponent<engine::CanvasGroup>()->setAlpha(0.9f); },
       false},
      {"hidden", [](CoveredScreen& s) { s.cover->gameObject().setActive(false); }, false},
      {"the image turned off", [](CoveredScreen& s) { s.cover->setEnabled(false); }, false},
      {"the mark turned off",
       [](CoveredScreen& s) { s.cover->gameObject().getComponent<engine::ScreenCover>()->setEnabled(false); }, false},
      {"a picture, not a colour", [&](CoveredScreen& s) { s.cover->setSprite(sprite); }, false},
      {"under a mask over the whole screen",
       [](CoveredScreen& s) {
         GameObject* list = s.cover->gameObject().parent();
         list->rectTransform()->setSizeDelta({700, 1200});
         list->addComponent<engine::RectMask>();
       },
       true},
      {"clipped by a mask",
       [](CoveredScreen& s) {
         GameObject* list = s.cover->gameObject().parent();
         list->rectTransform()->setSizeDelta({600, 1000});
         list->addComponent<engine::RectMask>();
       },
       false},
      {"a pixel short of the top and bottom",
       [](CoveredScreen& s) { s.cover->gameObject().rectTransform()->setSizeDelta({4000, 1118}); }, false},
  };
  for (const Case& c : cases) {
    CoveredScreen s(640, 1120);
    c.change(s);
    s.shot();
    s.shot();
    EXPECT_EQ(s.worldDraws == 0, c.covered) << c.name;
    EXPECT_EQ(s.labelsDrawn() == 0, c.covered) << c.name;
  }
}

// Leaving out what lies under a cover changes no pixel of the frame, on the stage's screen and on a
// taller one.
TEST(ScreenCover, TheCoveredFrameIsThePictureOfTheFullDrawing) {
  for (const auto& [w, h] : {std::pair{640, 1120}, std::pair{1080, 2340}}) {
    CoveredScreen s(w, h);
    const engine::Bitmap covered = s.shot();
    EXPECT_EQ(s.worldDraws, 0) << w << "x" << h;
    s.cover->gameObject().getComponent<engine::ScreenCover>()->setEnabled(false);
    const engine::Bitmap full = s.shot();
    EXPECT_EQ(s.worldDraws, 1) << w << "x" << h;
    ASSERT_EQ(covered.width(), full.width());
    EXPECT_TRUE(covered.pixels() == full.pixels()) << w << "x" << h;
  }
}

}  // namespace
