#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "RenderedWorld.h"
#include "engine/render/ShelfPacker.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;
using testing_render::RenderedWorld;

namespace {

/// Texts of many sizes, colours and outlines over stripes, one fading, one whose scale moves, one
/// cut by a mask and one too large for the shared texture, all drawn by SDL's copy (not blended
/// straight in), from the shared texture or from textures of their own.
struct AtlasScreen : RenderedWorld {
  GameObject* canvas = ui::canvas(world, "ui", 0);
  std::vector<Text*> texts;
  Text* fading = nullptr;
  Text* large = nullptr;
  GameObject* growing = nullptr;

  explicit AtlasScreen(bool atlas) {
    render.setDirectTextBlending(false);
    render.setTextAtlas(atlas);
    for (int i = 0; i < 6; ++i)
      ui::image(canvas, "stripe", Color(0.1f * i, 1 - 0.15f * i, 0.5f), {-135.0f + 54 * i, 0}, {54, 560});
    for (int i = 0; i < 18; ++i) {
      Text* t = ui::text(canvas, "label", "駅 " + std::to_string(i) + " レベル", 12.0f + 3 * (i % 6),
                         Color(1, 1 - 0.05f * i, 0.3f), {-110.0f + 110 * (i % 3) + 0.3f * i, 240.0f - 28 * (i / 3)},
                         {150, 40}, static_cast<TextAnchor>(i % 9));
      if (i % 4 == 0) t->setOutline(Color(0.1f, 0.1f, 0.6f), 2);
      texts.push_back(t);
    }
    fading = ui::text(canvas, "fading", "半分の濃さ", 26, Color(1, 1, 1, 0.5f), {0, -40}, {220, 40});
    growing = ui::node(canvas, "growing", {40, -100}, {200, 40});
    ui::text(growing, "pop", "拡大中", 28, Color(1, 1, 1), {0, 0}, {200, 40});
    GameObject* masked = ui::node(canvas, "masked", {20, -150}, {90, 30});
    masked->addComponent<RectMask>();
    ui::text(masked, "clipped", "マスクの中の長い文字", 24, Color(1, 1, 0.5f), {0, 0}, {260, 50});
    large = ui::text(canvas, "large", "大きな文字", 150, Color(0.9f, 0.9f, 1), {0, -220}, {320, 170});
  }
  Bitmap shot() {
    world.frame(1.0f / 60);
    render.render();
    world.endFrame();
    return render.capture();
  }
};

int differing(const Bitmap& a, const Bitmap& b) {
  if (a.pixels().size() != b.pixels().size()) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i)
    if (a.pixels()[i] != b.pixels()[i]) ++n;
  return n;
}

}  // namespace

// Drawn from the shared texture, texts show exactly the pixels they show from textures of their
// own, frame after frame, as strings, colours, scales and alphas change and images are made again
// into the room others left.
TEST(TextAtlas, TextsDrawTheSamePixelsFromTheSharedTexture) {
  struct Step {
    const char* name;
    std::function<void(AtlasScreen&)> change;
  } steps[] = {
      {"first frame", [](AtlasScreen&) {}},
      {"strings longer and shorter",
       [](AtlasScreen& s) {
         s.texts[4]->setText("駅 4 レベルアップしました");
         s.texts[7]->setText("7");
       }},
      {"a colour and a size",
       [](AtlasScreen& s) {
         s.texts[2]->setColor(Color(0.3f, 0.9f, 1));
         s.texts[9]->setFontSize(30);
       }},
      {"scaling", [](AtlasScreen& s) { s.growing->transform().setLocalScale(0.8f); }},
      {"scaled further", [](AtlasScreen& s) { s.growing->transform().setLocalScale(1.15f); }},
      {"the fade goes on", [](AtlasScreen& s) { s.fading->setColor(Color(1, 1, 1, 0.8f)); }},
      {"hidden and a new one in its room",
       [](AtlasScreen& s) {
         s.texts[3]->gameObject().setActive(false);
         s.texts[4]->setText("新");
       }},
      {"the large one changes", [](AtlasScreen& s) { s.large->setText("大"); }},
  };
  AtlasScreen shared(true), own(false);
  ASSERT_TRUE(shared.opened && own.opened);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(shared);
    step.change(own);
    EXPECT_EQ(differing(shared.shot(), own.shot()), 0);
  }
  EXPECT_GT(shared.render.textStats().imagesInAtlas, 18u);
  EXPECT_LT(shared.render.textStats().imagesInAtlas, shared.render.textStats().imagesMade);  // the large one
  EXPECT_EQ(own.render.textStats().imagesInAtlas, 0u);
}

// A label made again every frame, and labels of many sizes shown and hidden in turn, reuse the
// room their old images leave: thousands of images later every one still goes to the shared
// texture, and the screen is still right.
TEST(TextAtlas, RoomLeftByOldImagesIsUsedAgain) {
  AtlasScreen shared(true), own(false);
  ASSERT_TRUE(shared.opened && own.opened);
  for (int frame = 0; frame < 1500; ++frame) {
    for (AtlasScreen* s : {&shared, &own}) {
      s->texts[0]->setText(std::to_string(frame * 7919 % 100000));
      Text* t = s->texts[1 + frame % 17];
      t->setFontSize(10.0f + static_cast<float>(frame % 23));
      t->setText("駅 " + std::to_string(frame) + " レベル");
    }
    shared.render.render();
    if (frame % 100 == 0) own.render.render();
  }
  const auto& stats = shared.render.textStats();
  EXPECT_GT(stats.imagesMade, 3000u);
  EXPECT_EQ(stats.imagesInAtlas + 1, stats.imagesMade);  // all but the large one
  EXPECT_EQ(differing(shared.shot(), own.shot()), 0);
}

// With the software renderer, texts whose images are made again while a frame is queued (a counter
// after labels SDL copies from the shared texture) leave the screen as the last frame showed it:
// nothing of the new frame is drawn until it is shown, and then it is the picture drawn from
// textures of its own. The screen's pixels as they stand are read, without drawing what is
// queued, from the surface of the window opened last.
TEST(TextAtlas, ImagesMadeAgainDrawNothingBeforeTheFrameIsShown) {
  struct Screen : RenderedWorld {
    MeshRenderer* wall;
    Text* counter;
    explicit Screen(bool atlas) : wall(nullptr), counter(nullptr) {
      render.setTextAtlas(atlas);
      camera({0, 0, -10}, {0, 0, 0});
      light({50, 30, 0});
      wall = box({0, 0, 0}, Color(0.8f, 0.2f, 0.2f), 30);
      GameObject* canvas = ui::canvas(world, "ui", 0);
      for (int i = 0; i < 4; ++i)
        ui::text(canvas, "label", "駅 " + std::to_string(i), 20, Color(1, 1, 1), {-80.0f + 50 * i, 200}, {120, 40});
      ui::image(canvas, "bar", Color(0.1f, 0.1f, 0.5f), {0, 150}, {300, 20});
      counter = ui::text(canvas, "counter", "0", 24, Color(1, 1, 0.4f), {0, 100}, {200, 40});
      ui::image(canvas, "bar", Color(0.1f, 0.5f, 0.1f), {0, 60}, {300, 20});
    }
  };
  Screen own(false), shared(true);
  ASSERT_TRUE(own.opened && shared.opened);
  SDL_Window* probe = SDL_CreateWindow("probe", 0, 0, 8, 8, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(probe);
  SDL_Window* window = SDL_GetWindowFromID(SDL_GetWindowID(probe) - 1);
  SDL_DestroyWindow(probe);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  ASSERT_TRUE(surface);
  auto shownNow = [&] {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                               static_cast<std::ptrdiff_t>(y) * surface->pitch);
      pixels.insert(pixels.end(), row, row + surface->w);
    }
    return pixels;
  };
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE(frame);
    for (Screen* s : {&own, &shared}) {
      s->counter->setText(std::to_string(frame * 7919));
      s->wall->material().color = Color(0.2f * static_cast<float>(frame % 5), 0.2f, 0.8f);
      s->world.frame(1.0f / 60);
    }
    own.render.render();
    const Bitmap expected = own.render.capture();
    own.render.present();
    const std::vector<std::uint32_t> before = shownNow();
    shared.render.render();
    EXPECT_TRUE(shownNow() == before);
    EXPECT_EQ(differing(shared.render.capture(), expected), 0);
    shared.render.present();
  }
  EXPECT_GT(shared.render.textStats().imagesInAtlas, 6u);
}

// The packer never lays two rectangles over each other or past the page, gives back the room of
// those taken out (the page fills again as often as it is emptied), and refuses what cannot fit.
TEST(TextAtlas, PackerKeepsRectanglesApartAndReusesTheirRoom) {
  struct Live {
    ShelfPacker::Place at;
    int w, h;
  };
  ShelfPacker packer(256, 128);
  std::vector<Live> live;
  std::mt19937 random(7);
  int placed = 0;
  auto overlaps = [](const Live& a, const Live& b) {
    return a.at.x < b.at.x + b.w && b.at.x < a.at.x + a.w && a.at.y < b.at.y + b.h && b.at.y < a.at.y + a.h;
  };
  for (int step = 0; step < 20000; ++step) {
    if (!live.empty() && (random() % 100 < 45 || live.size() > 60)) {
      const std::size_t k = random() % live.size();
      packer.release(live[k].at, live[k].w);
      live.erase(live.begin() + static_cast<long>(k));
      continue;
    }
    const int w = 1 + static_cast<int>(random() % 60), h = 1 + static_cast<int>(random() % 30);
    ShelfPacker::Place at;
    if (!packer.place(w, h, at)) {
      continue;
    }
    ++placed;
    const Live l{at, w, h};
    ASSERT_GE(at.x, 0);
    ASSERT_GE(at.y, 0);
    ASSERT_LE(at.x + w, 256);
    ASSERT_LE(at.y + h, 128);
    for (const Live& other : live)
      ASSERT_FALSE(overlaps(l, other)) << "step " << step;
    live.push_back(l);
  }
  EXPECT_GT(placed, 5000);  // a page holds a few dozen at once
  // Emptied, the page takes a full-page rectangle again, and nothing larger.
  for (const Live& l : live)
    packer.release(l.at, l.w);
  ShelfPacker::Place at;
  EXPECT_FALSE(packer.place(257, 8, at));
  EXPECT_FALSE(packer.place(8, 129, at));
  EXPECT_FALSE(packer.place(0, 8, at));
  EXPECT_TRUE(packer.place(256, 128, at));
  EXPECT_EQ(at.x, 0);
  EXPECT_EQ(at.y, 0);
  EXPECT_FALSE(packer.place(1, 1, at));
}

// With the accelerated renderer, texts drawn from the shared texture show the pixels they show from
// textures of their own. It needs a display (under Xvfb, Mesa draws): without one it checks nothing.
TEST(TextAtlas, AcceleratedRendererDrawsTheSamePixelsFromTheSharedTexture) {
  if (!std::getenv("DISPLAY")) return;
  auto drawn = [](bool atlas) {
    World world;
    RenderSystem& render = world.module<RenderSystem>();
    if (!render.open("atlas", 320, 560, false) || !render.accelerated()) return Bitmap();
    render.setTextAtlas(atlas);
    GameObject* canvas = ui::canvas(world, "ui", 0);
    ui::image(canvas, "back", Color(0.1f, 0.3f, 0.45f), {0, 0}, {320, 560});
    for (int i = 0; i < 40; ++i) {
      Text* t = ui::text(canvas, "label", "駅 " + std::to_string(i) + " レベル", 12.0f + 2 * (i % 7),
                         Color(1, 1 - 0.02f * i, 0.4f, i % 5 == 0 ? 0.6f : 1.0f),
                         {-110.0f + 110 * (i % 3) + 0.3f * i, 250.0f - 36 * (i / 3)}, {150, 40});
      if (i % 4 == 0) t->setOutline(Color(0.1f, 0.1f, 0.6f), 2);
    }
    GameObject* growing = ui::node(canvas, "growing", {40, -240}, {200, 40});
    ui::text(growing, "pop", "拡大中", 28, Color(1, 1, 1), {0, 0}, {200, 40});
    Bitmap last;
    for (const float scale : {1.0f, 0.7f, 1.2f}) {
      growing->transform().setLocalScale(scale);
      world.frame(1.0f / 60);
      render.render();
      last = render.capture();
      render.present();
    }
    return last;
  };
  const Bitmap shared = drawn(true), own = drawn(false);
  if (shared.width() == 0 || own.width() == 0) return;  // no accelerated renderer on this display
  EXPECT_EQ(differing(shared, own), 0);
}
