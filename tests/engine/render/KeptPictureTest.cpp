#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::Color;
using engine::GameObject;

// A title-like screen with no 3-D view: a picture over the whole screen, a plate, texts and a
// small picture on a canvas, and a fade's curtain over them all on a higher canvas.
struct FadingTitle {
  engine::World world;
  engine::RenderSystem& render;
  engine::SpriteAtlas atlas{"test"};
  std::shared_ptr<engine::Bitmap> seabed = std::make_shared<engine::Bitmap>(64, 112);
  GameObject* group = nullptr;
  engine::Image* picture = nullptr;
  engine::Image* plate = nullptr;
  engine::Image* bubble = nullptr;
  engine::Text* prompt = nullptr;

  FadingTitle() : render(world.module<engine::RenderSystem>()) {
    world.screen() = {333, 587};
    EXPECT_TRUE(render.open("title", 333, 587, true));
    for (int y = 0; y < seabed->height(); ++y)
      for (int x = 0; x < seabed->width(); ++x)
        seabed->set(x, y, Color(x / 64.0f, 0.3f + y / 200.0f, 1 - y / 112.0f, 1));
    GameObject* ui = engine::ui::canvas(world, "UILayer", 0);
    picture = engine::ui::image(ui, "seabed", Color(1, 1, 1), {0, 0}, {900, 1600}, atlas.add("seabed", seabed));
    plate = engine::ui::image(ui, "plate", Color(0.1f, 0.2f, 0.5f, 0.8f), {0, -250}, {440, 76});
    prompt = engine::ui::text(ui, "label", "タップしてスタート", 38, Color(1, 1, 1), {0, -250}, {440, 76});
    engine::ui::text(ui, "logo", "ドルヴァリン", 66, Color::rgb255(255, 226, 120), {0, 320}, {440, 90})
        ->setOutline(Color::rgb255(120, 60, 10), 3);
    auto dot = std::make_shared<engine::Bitmap>(8, 8, Color(0.8f, 0.9f, 1, 0.7f));
    bubble = engine::ui::image(ui, "bubble", Color(1, 1, 1), {60, 100}, {20, 20}, atlas.add("bubble", dot));
    GameObject* overlay = engine::ui::canvas(world, "Loading", 1000);
    group = engine::ui::fill(overlay, "group");
    group->addComponent<engine::CanvasGroup>();
    engine::Image* bg = engine::ui::image(group, "bg", Color::rgb255(8, 40, 66), {0, 0}, {0, 0});
    bg->gameObject().rectTransform()->stretch();
    engine::ui::text(group, "loading", "よみこみちゅう", 30, Color::rgb255(220, 244, 255), {0, -470}, {300, 80});
  }
  engine::Bitmap shot(float alpha) {
    group->getComponent<engine::CanvasGroup>()->setAlpha(alpha);
    world.frame(1.0f / 60);
    render.render();
    return render.capture();
  }
};

}  // namespace

// While the picture under a fade's curtain stands still, each frame lays the curtain over a copy
// of it; every frame is the picture SDL draws, and a change under the curtain, whatever it is, is
// drawn again.
TEST(KeptPicture, AFadeOverAStillPictureDrawsWhatSdlDraws) {
  // Frame 0 draws everything and frame 1 keeps what stood still since; a change at 6 has 6 draw
  // from it on and 7 keep again, but a change of the picture at the bottom has 6 and 7 draw it all.
  struct Case {
    const char* name;
    std::function<void(FadingTitle&)> change;
    unsigned kept;
  };
  const Case cases[] = {
      {"nothing", [](FadingTitle&) {}, 11},
      {"a text's string", [](FadingTitle& t) { t.prompt->setText("タップして"); }, 10},
      {"a text's colour", [](FadingTitle& t) { t.prompt->setColor(Color(1, 0.5f, 0.5f)); }, 10},
      {"a picture moved", [](FadingTitle& t) { t.bubble->gameObject().rectTransform()->setAnchoredY(104); }, 10},
      {"a picture's pixels", [](FadingTitle& t) { t.seabed->set(10, 10, Color(1, 0, 0, 1)); }, 9},
      {"a plate's opacity", [](FadingTitle& t) { t.plate->setAlpha(0.5f); }, 10},
      {"a text grown", [](FadingTitle& t) { t.prompt->gameObject().transform().setLocalScale(1.1f); }, 10},
      {"a picture hidden", [](FadingTitle& t) { t.bubble->gameObject().setActive(false); }, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FadingTitle kept, bySdl;
    bySdl.render.setDirectTextBlending(false);
    for (int frame = 0; frame <= 12; ++frame) {
      SCOPED_TRACE(frame);
      if (frame == 6) {
        c.change(kept);
        c.change(bySdl);
      }
      const float alpha = frame / 12.0f;
      const engine::Bitmap a = kept.shot(alpha), b = bySdl.shot(alpha);
      ASSERT_EQ(a.width(), b.width());
      EXPECT_TRUE(a.pixels() == b.pixels());
    }
    EXPECT_EQ(kept.render.textStats().picturesKept, c.kept);
    EXPECT_EQ(bySdl.render.textStats().picturesKept, 0u);
  }
}

// A 3-D view showing under the curtain is never taken for a still picture.
TEST(KeptPicture, AWorldDrawnUnderTheCurtainIsDrawnEveryFrame) {
  FadingTitle kept;
  kept.picture->gameObject().setActive(false);
  int draws = 0;
  kept.render.setWorldDrawer([&](engine::RenderSystem& r) {
    ++draws;
    const Color c(0.5f, 0.5f, 0.5f, 1);
    const engine::RenderSystem::Vertex v[] = {{0, 0, c}, {40, 0, c}, {40, 40, c}};
    r.drawTriangles(v, 3, nullptr, false);
  });
  for (int frame = 0; frame < 5; ++frame)
    kept.shot(0.5f);
  EXPECT_EQ(draws, 5);
  EXPECT_EQ(kept.render.textStats().picturesKept, 0u);
}
