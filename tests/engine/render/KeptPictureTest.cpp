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

namespace {

// A still screen with no 3-D view that covers little of the screen: labels over the clear colour,
// a plate, and a small picture with a caption over it.
struct StillScreen {
  engine::World world;
  engine::RenderSystem& render;
  engine::SpriteAtlas atlas{"still"};
  std::shared_ptr<engine::Bitmap> badge = std::make_shared<engine::Bitmap>(24, 24);
  engine::Image* picture = nullptr;
  engine::Image* plate = nullptr;
  engine::Text* caption = nullptr;
  std::vector<engine::Text*> labels;

  StillScreen() : render(world.module<engine::RenderSystem>()) {
    world.screen() = {333, 587};
    EXPECT_TRUE(render.open("still", 333, 587, true));
    for (int y = 0; y < badge->height(); ++y)
      for (int x = 0; x < badge->width(); ++x)
        badge->set(x, y, Color(x / 24.0f, 0.5f, y / 24.0f, (x + y) % 5 == 0 ? 0.4f : 1));
    GameObject* ui = engine::ui::canvas(world, "UILayer", 0);
    plate = engine::ui::image(ui, "plate", Color(0.1f, 0.2f, 0.5f, 0.8f), {0, 300}, {300, 60});
    for (int i = 0; i < 6; ++i)
      labels.push_back(engine::ui::text(ui, "label", "駅 " + std::to_string(i) + " レベル", 24, Color(1, 1, 1),
                                        {-150.0f + 60.0f * static_cast<float>(i), 100.0f - 40.0f * i}, {150, 30}));
    picture = engine::ui::image(ui, "badge", Color(1, 1, 1), {0, -300}, {96, 96}, atlas.add("badge", badge));
    caption = engine::ui::text(ui, "caption", "ペンギン", 30, Color::rgb255(255, 226, 120), {0, -300}, {160, 40});
  }
  engine::Bitmap shot() {
    world.frame(1.0f / 60);
    render.render();
    engine::Bitmap out = render.capture();
    render.present();
    return out;
  }
};

}  // namespace

// A still screen is laid from its kept picture, or left as the last frame left it, whatever little
// it covers; every frame is the picture SDL draws, whatever changes on the screen or is drawn
// over it between frames.
TEST(KeptPicture, AStillScreenDrawsWhatSdlDraws) {
  // Frames 0 and 1 draw everything (the texts settle at their scale), 2 keeps it and 3 to 5 are
  // drawn from it. A change at 6 has 6 draw it all (the still items before the change cover too
  // little to keep), 7 keep again and 8 to 12 be drawn from the kept picture; a change of what
  // the whole screen is drawn over has 7 draw it all too.
  struct Case {
    const char* name;
    std::function<void(StillScreen&)> change;  // at frame 6
    std::function<void(StillScreen&)> undo;    // at frame 7, if any
    unsigned kept;
  };
  const Case cases[] = {
      {"nothing", [](StillScreen&) {}, nullptr, 10},
      {"a label moved", [](StillScreen& s) { s.labels[2]->gameObject().rectTransform()->setAnchoredX(12); },
       nullptr, 8},
      {"a label recoloured", [](StillScreen& s) { s.labels[3]->setColor(Color(1, 0.4f, 0.4f)); }, nullptr, 8},
      {"a label hidden", [](StillScreen& s) { s.labels[0]->gameObject().setActive(false); }, nullptr, 8},
      // The items left are all still: 6 keeps them.
      {"the last label hidden", [](StillScreen& s) { s.caption->gameObject().setActive(false); }, nullptr, 9},
      {"labels re-ordered", [](StillScreen& s) { s.labels[4]->gameObject().setAsFirstSibling(); }, nullptr, 8},
      {"a label's string", [](StillScreen& s) { s.labels[5]->setText("駅 99"); }, nullptr, 8},
      {"the picture's pixels under its caption", [](StillScreen& s) { s.badge->set(3, 3, Color(1, 0, 0, 1)); },
       nullptr, 8},
      {"the clear colour", [](StillScreen& s) { s.render.setClearColor(Color(0.3f, 0.1f, 0.1f)); }, nullptr, 8},
      // Shown for one frame and taken away: the screen it was drawn on is drawn again.
      {"a 3-D view for a frame",
       [](StillScreen& s) {
         s.render.setWorldDrawer([](engine::RenderSystem& r) {
           const Color c(0.9f, 0.9f, 0.2f, 1);
           const engine::RenderSystem::Vertex v[] = {{0, 0, c}, {200, 0, c}, {200, 500, c}};
           r.drawTriangles(v, 3, nullptr, false);
         });
       },
       [](StillScreen& s) { s.render.setWorldDrawer(nullptr); }, 7},
      // Triangles drawn over the screen after a frame are wiped out by the next.
      {"triangles drawn between frames",
       [](StillScreen& s) {
         const Color c(0.9f, 0.2f, 0.2f, 1);
         const engine::RenderSystem::Vertex v[] = {{0, 0, c}, {300, 0, c}, {300, 580, c}};
         s.render.drawTriangles(v, 3, nullptr, false);
       },
       nullptr, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StillScreen kept, bySdl;
    bySdl.render.setDirectTextBlending(false);
    for (int frame = 0; frame <= 12; ++frame) {
      SCOPED_TRACE(frame);
      if (frame == 6) {
        c.change(kept);
        c.change(bySdl);
      }
      if (frame == 7 && c.undo) {
        c.undo(kept);
        c.undo(bySdl);
      }
      const engine::Bitmap a = kept.shot(), b = bySdl.shot();
      ASSERT_EQ(a.width(), b.width());
      EXPECT_TRUE(a.pixels() == b.pixels());
    }
    EXPECT_EQ(kept.render.textStats().picturesKept, c.kept);
    EXPECT_EQ(bySdl.render.textStats().picturesKept, 0u);
  }
}

// A screen of labels with one counting in the middle: the labels before it, a good share of the
// screen, are laid from their kept picture and the rest drawn over it (the next frame lays again
// only the rows the texts were blended into, where nothing else was drawn), every frame as SDL
// draws it.
TEST(KeptPicture, ALabelCountingOverStillOnesDrawsWhatSdlDraws) {
  struct Labels {
    engine::World world;
    engine::RenderSystem& render = world.module<engine::RenderSystem>();
    std::vector<engine::Text*> texts;
    engine::Image* badge = nullptr;
    Labels() {
      world.screen() = {333, 587};
      EXPECT_TRUE(render.open("labels", 333, 587, true));
      GameObject* ui = engine::ui::canvas(world, "UILayer", 0);
      engine::ui::image(ui, "plate", Color(0.2f, 0.3f, 0.1f, 0.6f), {0, 0}, {500, 900});
      for (int i = 0; i < 60; ++i)
        texts.push_back(engine::ui::text(ui, "label", "駅 " + std::to_string(i) + " レベル", 20, Color(1, 1, 1),
                                         {-240.0f + 160.0f * static_cast<float>(i % 4), 520.0f - 70.0f * (i / 4)},
                                         {150, 60}));
      badge = engine::ui::image(ui, "badge", Color(0.9f, 0.5f, 0.1f, 0.7f), {200, -500}, {60, 60});
      badge->gameObject().setActive(false);
    }
  };
  // Each frame's change; all of them have the counting label change too.
  struct Case {
    const char* name;
    std::function<void(Labels&, int)> change;
  };
  const Case cases[] = {
      {"texts alone after it", [](Labels&, int) {}},
      {"it moves down the screen",
       [](Labels& l, int frame) { l.texts[30]->gameObject().rectTransform()->setAnchoredY(300.0f - 60.0f * frame); }},
      {"a picture after it", [](Labels& l, int) { l.badge->gameObject().setActive(true); }},
      {"a translucent text after it", [](Labels& l, int) { l.texts[59]->setAlpha(0.5f); }},
      {"a text after it changing width", [](Labels& l, int frame) { l.texts[58]->setText(frame % 2 ? "駅" : "駅駅駅駅駅駅"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Labels kept, bySdl;
    bySdl.render.setDirectTextBlending(false);
    for (int frame = 0; frame <= 8; ++frame) {
      SCOPED_TRACE(frame);
      for (Labels* l : {&kept, &bySdl}) {
        l->texts[30]->setText("駅 " + std::to_string(100 + frame));
        c.change(*l, frame);
        l->world.frame(1.0f / 60);
        l->render.render();
      }
      EXPECT_TRUE(kept.render.capture().pixels() == bySdl.render.capture().pixels());
      kept.render.present();
      bySdl.render.present();
    }
    // Laid from frame 2 on: the plate alone kept at 1, before the texts settle, and the labels
    // before the counting one with it at 2.
    EXPECT_EQ(kept.render.textStats().picturesKept, 7u);
    EXPECT_EQ(bySdl.render.textStats().picturesKept, 0u);
  }
}
