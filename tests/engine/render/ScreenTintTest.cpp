#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "RenderedWorld.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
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

// A headless screen of every shade: the world drawer lays colour ramps across and down it (each
// channel through all its values), a label and a picture on a canvas, then a fade's curtain, a
// plain colour, on a higher canvas.
struct CurtainScreen {
  engine::World world;
  engine::RenderSystem& render;
  GameObject* group = nullptr;
  engine::Image* curtain = nullptr;

  CurtainScreen(int w, int h) : render(world.module<engine::RenderSystem>()) {
    world.screen() = {w, h};
    EXPECT_TRUE(render.open("curtain", w, h, true));
    render.setWorldDrawer([](engine::RenderSystem& r) {
      const glm::ivec2 size = r.worldViewSize();
      const float x1 = static_cast<float>(size.x), y1 = static_cast<float>(size.y), ym = y1 * 0.5f;
      const Color a(0, 0, 1), b(1, 0.5f, 0), c(0, 1, 0.3f), d(1, 1, 1), e(0.2f, 0, 0.6f);
      const engine::RenderSystem::Vertex v[] = {{0, 0, a}, {x1, 0, b}, {x1, ym, d}, {0, 0, a}, {x1, ym, d}, {0, ym, c},
                                                {0, ym, e}, {x1, ym, a}, {x1, y1, c}, {0, ym, e}, {x1, y1, c}, {0, y1, d}};
      r.drawTriangles(v, 12, nullptr, false);
    });
    GameObject* hud = engine::ui::canvas(world, "UILayer", 0);
    engine::ui::text(hud, "label", "よみこみちゅう", 30, Color(1, 1, 1), {0, 300}, {300, 60});
    engine::ui::image(hud, "panel", Color(0.9f, 0.5f, 0.2f, 0.6f), {0, -100}, {400, 200});
    GameObject* overlay = engine::ui::canvas(world, "Loading", 1000);
    group = engine::ui::fill(overlay, "group");
    group->addComponent<engine::CanvasGroup>();
    curtain = engine::ui::image(group, "bg", Color::rgb255(8, 40, 66), {0, 0}, {0, 0});
    curtain->gameObject().rectTransform()->stretch();
  }
  engine::Bitmap shot() {
    world.frame(1.0f / 60);
    render.render();
    return render.capture();
  }
};

}  // namespace

// A plain colour over the whole screen is laid over it in one pass, and the picture is exactly the
// one SDL draws, whatever its colour, its opacity and its reach past the screen; one that does not
// cover all of the screen, or lies turned or cut by a mask, is left to SDL, with the same picture.
TEST(ScreenTint, ACurtainOverTheScreenIsExactlySdlsBlend) {
  struct Case {
    const char* name;
    std::function<void(CurtainScreen&)> change;
    bool inOnePass;
  };
  const Case cases[] = {
      {"the fade's curtain, half up", [](CurtainScreen& s) { s.group->getComponent<engine::CanvasGroup>()->setAlpha(0.5f); },
       true},
      {"nearly clear", [](CurtainScreen& s) { s.group->getComponent<engine::CanvasGroup>()->setAlpha(0.02f); }, true},
      {"nearly opaque", [](CurtainScreen& s) { s.group->getComponent<engine::CanvasGroup>()->setAlpha(0.97f); }, true},
      {"opaque", [](CurtainScreen&) {}, true},
      {"light and see-through", [](CurtainScreen& s) { s.curtain->setColor(Color(1, 0.9f, 0.2f, 0.37f)); }, true},
      {"far past the screen",
       [](CurtainScreen& s) {
         s.curtain->gameObject().rectTransform()->setSizeDelta({4000, 4000});
         s.curtain->setColor(Color(0.3f, 0.1f, 0.9f, 0.61f));
       },
       true},
      {"flipped",
       [](CurtainScreen& s) {
         s.curtain->gameObject().transform().setLocalScale({-1, 1, 1});
         s.curtain->setAlpha(0.7f);
       },
       true},
      {"short of the top and bottom",
       [](CurtainScreen& s) {
         s.curtain->gameObject().rectTransform()->setSizeDelta({0, -8});
         s.curtain->setAlpha(0.5f);
       },
       false},
      {"turned",
       [](CurtainScreen& s) {
         s.curtain->gameObject().rectTransform()->setSizeDelta({2000, 2000});
         s.curtain->gameObject().transform().setLocalEulerAngles({0, 0, 10});
         s.curtain->setAlpha(0.5f);
       },
       false},
      {"cut by a mask",
       [](CurtainScreen& s) {
         s.group->rectTransform()->setSizeDelta({-100, -100});
         s.group->addComponent<engine::RectMask>();
         s.curtain->setAlpha(0.5f);
       },
       false},
  };
  for (const auto& [w, h] : {std::pair{320, 560}, std::pair{333, 587}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(w) + "x" + std::to_string(h));
      CurtainScreen fast(w, h), bySdl(w, h);
      ASSERT_TRUE(fast.render.directTextBlending());
      bySdl.render.setDirectTextBlending(false);
      c.change(fast);
      c.change(bySdl);
      const engine::Bitmap a = fast.shot(), b = bySdl.shot();
      EXPECT_EQ(fast.render.textStats().screensTinted, c.inOnePass ? 1u : 0u);
      EXPECT_EQ(bySdl.render.textStats().screensTinted, 0u);
      EXPECT_EQ(testing_render::differingPixels(a, b), 0);
    }
  }
}

// A fade draws a new opacity every frame: each frame's picture is SDL's, and texts drawn over the
// curtain land on it, not under it.
TEST(ScreenTint, EveryFrameOfAFadeAndTheTextsOverIt) {
  CurtainScreen fast(320, 560), bySdl(320, 560);
  for (CurtainScreen* s : {&fast, &bySdl})
    engine::ui::text(s->group, "over", "よみこみちゅう", 26, Color(0.9f, 1, 1), {0, -200}, {280, 50});
  bySdl.render.setDirectTextBlending(false);
  for (int frame = 0; frame <= 10; ++frame) {
    SCOPED_TRACE(frame);
    for (CurtainScreen* s : {&fast, &bySdl})
      s->group->getComponent<engine::CanvasGroup>()->setAlpha(1 - frame / 10.0f);
    const engine::Bitmap a = fast.shot(), b = bySdl.shot();
    EXPECT_TRUE(a.pixels() == b.pixels());
  }
  // The frames of alpha 0 draw no curtain at all.
  EXPECT_EQ(fast.render.textStats().screensTinted, 10u);
}
