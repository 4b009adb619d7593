#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCover.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::Color;
using engine::GameObject;

// A headless screen whose lower canvas holds texts at their size and scaled, and a picture, under
// an opaque cover of the whole screen (a loading curtain) on a higher canvas.
struct CurtainedBoard {
  engine::World world;
  engine::RenderSystem& render;
  engine::SpriteAtlas atlas{"test"};
  GameObject* hud = nullptr;
  GameObject* cover = nullptr;
  GameObject* scaled = nullptr;
  engine::Text* counter = nullptr;

  explicit CurtainedBoard(bool warm) : render(world.module<engine::RenderSystem>()) {
    world.screen() = {320, 560};
    EXPECT_TRUE(render.open("curtain", 320, 560, true));
    render.setWarmUnderCover(warm);
    auto bitmap = std::make_shared<engine::Bitmap>(8, 8, Color(0.2f, 0.7f, 0.4f, 1));
    bitmap->set(3, 3, Color(1, 0, 0, 1));
    const engine::Sprite* sprite = atlas.add("badge", bitmap);
    hud = engine::ui::canvas(world, "UILayer", 0);
    engine::ui::image(hud, "badge", Color(1, 1, 1), {-100, 200}, {80, 80}, sprite);
    counter = engine::ui::text(hud, "counter", "1,234", 36, Color(1, 1, 0.6f), {0, 100}, {300, 60});
    engine::ui::text(hud, "caption", "駅 12\nレベル 5", 24, Color(1, 1, 1), {0, 0}, {300, 80});
    scaled = engine::ui::node(hud, "scaled", {0, -150}, {300, 60});
    scaled->transform().setLocalScale(0.7f);
    engine::ui::text(scaled, "small", "縮んだ文字", 30, Color(0.8f, 0.9f, 1), {0, 0}, {300, 60});
    GameObject* overlay = engine::ui::canvas(world, "Loading", 1000);
    engine::Image* bg = engine::ui::image(overlay, "bg", Color::rgb255(8, 40, 66), {0, 0}, {0, 0});
    bg->gameObject().rectTransform()->stretch();
    bg->gameObject().addComponent<engine::ScreenCover>();
    engine::ui::text(overlay, "label", "よみこみちゅう", 30, Color::rgb255(220, 244, 255), {0, -400}, {300, 60});
    cover = &bg->gameObject();
  }
  engine::Bitmap shot() {
    world.frame(1.0f / 60);
    render.render();
    return render.capture();
  }
};

}  // namespace

// The canvases a cover hides are readied out of sight: the frame the cover lifts on makes no text,
// and every frame, covered or not, is the picture drawn without the readying, through texts whose
// scale changed under the cover and one first shown at a scale of its own (drawn from its glyphs
// at scale 1 first, then at its size, as ever).
TEST(CoverWarmUp, TheFrameTheCoverLiftsOnIsReadyAndUnchanged) {
  struct Case {
    const char* name;
    bool shownBefore;  // the lower canvas shows for two frames before the cover comes
    float scaleUnder;  // the scaled text's scale while covered
  };
  const Case cases[] = {
      {"first shown when the cover lifts", false, 0.7f},
      {"shown, then covered", true, 0.7f},
      {"shown, then rescaled under the cover", true, 0.85f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurtainedBoard warm(true), cold(false);
    for (CurtainedBoard* b : {&warm, &cold}) {
      b->cover->setActive(!c.shownBefore);
      if (c.shownBefore) {
        b->shot();
        b->shot();
        b->cover->setActive(true);
      }
      b->scaled->transform().setLocalScale(c.scaleUnder);
      b->counter->setText("2,345");
    }
    for (int frame = 0; frame < 3; ++frame) {
      SCOPED_TRACE(frame);
      const engine::Bitmap a = warm.shot(), b = cold.shot();
      EXPECT_TRUE(a.pixels() == b.pixels());
    }
    for (CurtainedBoard* b : {&warm, &cold})
      b->cover->setActive(false);
    const auto made = warm.render.textStats().imagesMade;
    for (int frame = 0; frame < 3; ++frame) {
      SCOPED_TRACE(frame + 3);
      const engine::Bitmap a = warm.shot(), b = cold.shot();
      EXPECT_TRUE(a.pixels() == b.pixels());
      // The lifting frame finds every text made; the scaled one is made at its size a frame later.
      if (frame == 0) {
        EXPECT_EQ(warm.render.textStats().imagesMade, made);
      }
    }
  }
}
