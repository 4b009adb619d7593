/*
 * Draws small SVG documents through the same path the engine uses: text files under a content
 * root, loaded by AssetManager into a SpriteAtlas whose sprites hold rasterised bitmaps. Some
 * tests call the vector_image functions directly on a string, to check what is read from the root
 * tag; the others build a World, set the roots, load an atlas and look at sizes and pixels. Two
 * measures run through them: a sprite's size, in stage units, which stays as the document gives
 * it, and its pixel width and height, which follow the stage scale and the document's own density.
 * The scale is set before the atlas is loaded wherever exact pixel counts are expected.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetManager.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteCheck.h"
#include "engine/assets/VectorImage.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "support/TempDir.h"

namespace {

using engine::AssetManager;
using engine::SpriteAtlas;
namespace vi = engine::vector_image;
using testing_support::TempDir;

// A red disc on a transparent square of the given stage size.
std::string disc(int w, int h) {
  // The viewBox equals the width and height, so one drawing unit is one stage unit. The radii are
  // half of each side, so the disc touches the four edges at their middles and leaves the corners
  // clear; 37 x 101 gives radii 18.5 and 50.5.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
         "\"><ellipse cx=\"" + std::to_string(w / 2.0) + "\" cy=\"" + std::to_string(h / 2.0) + "\" rx=\"" +
         std::to_string(w / 2.0) + "\" ry=\"" + std::to_string(h / 2.0) + "\" fill=\"#ff0000\"/></svg>";
}

// A content root with sprites/<atlas>/<name>.svg files.
struct SpriteRoot {
  // Each test declares its root before its World, so the directory object outlives the world that
  // loads from it.
  TempDir dir;
  void add(const std::string& atlas, const std::string& name, const std::string& text) const {
    // An existing directory is no error here, so several sprites can be added to one atlas in
    // turn.
    std::filesystem::create_directories(dir.path() + "/sprites/" + atlas);
    testing_support::writeBytes(dir.path() + "/sprites/" + atlas + "/" + name + ".svg", text);
  }
};

// Only the root's opening tag matters, so several cases have no closing tag. A percentage is no
// size and falls back to the viewBox, whose numbers may be split by spaces or commas. The
// stroke-width case guards against matching an attribute by the end of its name, which would give
// 3 instead of 8, and svgfoo against matching a tag by its beginning.
TEST(VectorImage, DocumentSizeComesFromWidthAndHeightElseTheViewBox) {
  struct Case {
    const char* svg;
    float w, h;  // 0: no size
  } cases[] = {
      {"<svg width=\"120\" height=\"36\"></svg>", 120, 36},
      {"<?xml version=\"1.0\"?><svg xmlns=\"x\" width=\"40px\" height='20px'>", 40, 20},
      {"<svg viewBox=\"0 0 64 32\"/>", 64, 32},
      {"<svg width=\"100%\" height=\"100%\" viewBox=\"0,0,10,5\">", 10, 5},
      {"<svg stroke-width=\"3\" viewBox=\"0 0 8 8\">", 8, 8},
      {"<svgfoo width=\"1\" height=\"1\">", 0, 0},
      {"<svg width=\"-4\" height=\"4\">", 0, 0},
      {"not an svg", 0, 0},
      {"<svg width=\"4\"", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.svg);
    const auto size = vi::documentSize(c.svg);
    // A zero width marks a case that must give no size at all; its height is not looked at.
    if (c.w == 0) {
      EXPECT_FALSE(size.has_value());
    } else {
      // Stops here on an empty optional, since the next lines dereference it.
      ASSERT_TRUE(size.has_value());
      EXPECT_FLOAT_EQ(size->x, c.w);
      EXPECT_FLOAT_EQ(size->y, c.h);
    }
  }
}

// The atlas draws each source at its stage size times the screen's stage scale: 640x1120 (1),
// 1080x2340 (1.6875) and 1536x2048 (1.828...).
TEST(VectorImage, BrokenDocumentsAreRefused) {
  // In order: text cut off inside an attribute, an element left open, a close with no open, a root
  // that is not svg, a second root, and a comment that never ends.
  const char* bad[] = {
      "<svg width=\"30\" height=\"30\"><path d=\"M0 0 L",
      "<svg width=\"30\" height=\"30\"><g></svg>",
      "<svg width=\"30\" height=\"30\"></g></svg>",
      "<html><svg width=\"30\" height=\"30\"/></html>",
      "<svg width=\"30\" height=\"30\"/><svg/>",
      "<svg width=\"30\" height=\"30\"><!-- open",
  };
  for (const char* svg : bad) {
    SCOPED_TRACE(svg);
    EXPECT_NE(vi::checkWellFormed(svg), "");
    // A fresh string for each document, so a message left by an earlier one cannot satisfy the
    // check.
    std::string error;
    EXPECT_EQ(vi::rasterise(svg, 30, 30, &error), nullptr);
    EXPECT_NE(error, "");
  }
  // An XML declaration and a comment before the root, self-closed elements and trailing white
  // space are all accepted; the empty string means no complaint.
  EXPECT_EQ(vi::checkWellFormed("<?xml version=\"1.0\"?>\n<!-- art --><svg width=\"2\" height=\"2\"><g><rect/>"
                                "</g></svg>\n"),
            "");
}

// At 1080x2340 the scale is 1.6875, so the 120 x 36 pill becomes 202.5 x 60.75 and is rounded to
// 203 x 61 pixels. The odd-sized 37 x 101 disc becomes 62 x 170. Each screen gets its own World,
// so the atlas is loaded anew at each scale.
TEST(VectorSprite, RasterisedAtTheStageSizeTimesTheStageScale) {
  SpriteRoot root;
  root.add("atlas", "pill", disc(120, 36));
  root.add("atlas", "tall", disc(37, 101));
  for (const auto& [w, h] : {std::pair{640, 1120}, std::pair{1080, 2340}, std::pair{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine::World world;
    const engine::StageMetrics m = engine::UiSystem::fit(w, h);
    // The stage is set before the atlas is loaded; the scale reaches the sprites from here, as
    // this test never calls setPixelScale.
    world.module<engine::UiSystem>().setStage(m);
    auto& assets = world.module<AssetManager>();
    assets.setRoots({root.dir.path()});
    SpriteAtlas* atlas = assets.loadAtlas("atlas");
    ASSERT_NE(atlas, nullptr);
    for (const auto& [name, sw, sh] : {std::tuple{"pill", 120, 36}, std::tuple{"tall", 37, 101}}) {
      const engine::Sprite* s = atlas->find(name);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->size, glm::vec2(sw, sh));
      ASSERT_NE(s->pixels(), nullptr);
      EXPECT_EQ(s->pixels()->width(), static_cast<int>(std::round(sw * m.scale)));
      EXPECT_EQ(s->pixels()->height(), static_cast<int>(std::round(sh * m.scale)));
      // The sprite's width counts pixels, unlike its size, which is in stage units.
      EXPECT_EQ(s->width, s->pixels()->width());
      // Drawn, not blank: the disc's centre is red and opaque, a corner clear.
      const engine::Color centre = s->pixels()->at(s->pixels()->width() / 2, s->pixels()->height() / 2);
      EXPECT_GT(centre.r, 0.9f);
      EXPECT_GT(centre.a, 0.9f);
      EXPECT_LT(s->pixels()->at(0, 0).a, 0.1f);
    }
  }
}

// Code that holds a Sprite pointer must survive a scale change, so the pointer taken before it is
// the one checked after.
TEST(VectorSprite, AScaleChangeDrawsTheSpritesAgainInPlace) {
  SpriteRoot root;
  root.add("atlas", "pill", disc(120, 36));
  engine::World world;
  auto& assets = world.module<AssetManager>();
  assets.setRoots({root.dir.path()});
  assets.setPixelScale(1);
  const engine::Sprite* s = assets.loadAtlas("atlas")->find("pill");
  ASSERT_EQ(s->pixels()->width(), 120);
  assets.setPixelScale(2.5f);
  // The new picture is looked for only after a frame has run, not straight after setPixelScale.
  world.frame(1.0f / 60);
  // The same sprite, its picture now 2.5 times as dense; its native size is unchanged.
  EXPECT_EQ(assets.atlas("atlas")->find("pill"), s);
  EXPECT_EQ(s->pixels()->width(), 300);
  EXPECT_EQ(s->pixels()->height(), 90);
  EXPECT_EQ(s->size, glm::vec2(120, 36));
}

TEST(VectorSprite, ASourceThatDoesNotParseIsAnErrorNamingTheFileAndShowsTheMissingMark) {
  SpriteRoot root;
  root.add("atlas", "good", disc(20, 20));
  // The path is cut short but the root tag is whole, so 30 x 30 can still be read from it; the
  // plain text below has no root to read.
  root.add("atlas", "broken", "<svg width=\"30\" height=\"30\"><path d=\"M0 0 L");
  root.add("atlas", "notsvg", "hello");
  // The capture is shared by the whole process: it is switched on and emptied before the load that
  // logs, and switched off at the end.
  engine::Log::setCapture(true);
  engine::Log::clearCaptured();
  engine::World world;
  auto& assets = world.module<AssetManager>();
  assets.setRoots({root.dir.path()});
  assets.setPixelScale(2);
  SpriteAtlas* atlas = assets.loadAtlas("atlas");
  ASSERT_NE(atlas, nullptr);
  // Two bad neighbours do not keep a good file out of the atlas.
  ASSERT_NE(atlas->find("good"), nullptr);
  // The broken file keeps the size its root gives; the other has none and takes the default.
  for (const auto& [name, size] : {std::pair{"broken", 30.0f}, std::pair{"notsvg", AssetManager::kMissingSpriteSize}}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(engine::Log::capturedContains(std::string(name) + ".svg does not parse"));
    const engine::Sprite* s = atlas->find(name);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->pixels(), nullptr);
    EXPECT_EQ(s->size, glm::vec2(size));
    EXPECT_EQ(s->pixels()->width(), 2 * size);
    // The mark: opaque magenta in the top-left cell.
    EXPECT_EQ(s->pixels()->at(s->pixels()->width() / 8, 0), engine::Color(1, 0, 1, 1));
  }
  engine::Log::setCapture(false);
}

// One number sets all four sides. Four are given as top, right, bottom, left but stored as left,
// bottom, right, top, so "1 2 3 4" becomes 4, 3, 2, 1. Two numbers, a negative one or no attribute
// give no border.
TEST(VectorImage, TheNinePartBorderIsReadFromTheRoot) {
  struct Case {
    const char* svg;
    glm::vec4 border;  // left, bottom, right, top
  } cases[] = {
      {"<svg width=\"9\" height=\"9\" data-border=\"24\">", glm::vec4(24)},
      {"<svg width=\"9\" height=\"9\" data-border=\"1 2 3 4\">", {4, 3, 2, 1}},
      {"<svg width=\"9\" height=\"9\" data-border=\"1 2\">", glm::vec4(0)},
      {"<svg width=\"9\" height=\"9\" data-border=\"-1\">", glm::vec4(0)},
      {"<svg width=\"9\" height=\"9\">", glm::vec4(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.svg);
    EXPECT_EQ(vi::documentBorder(c.svg), c.border);
  }
}

// `data-raster` draws a sprite that many times denser than its stage size (1 to 8); anything else
// leaves it at 1.
TEST(VectorImage, TheRasterDensityIsReadFromTheRoot) {
  // A value out of range is dropped, not clamped: 9 gives 1 rather than 8. Trailing text, as in
  // "4x", spoils the whole value.
  struct Case {
    const char* svg;
    float density;
  } cases[] = {
      {"<svg width=\"9\" height=\"9\" data-raster=\"4\">", 4},
      {"<svg width=\"9\" height=\"9\" data-raster=\"2.5\">", 2.5f},
      {"<svg width=\"9\" height=\"9\" data-raster=\"0.5\">", 1},
      {"<svg width=\"9\" height=\"9\" data-raster=\"9\">", 1},
      {"<svg width=\"9\" height=\"9\" data-raster=\"4x\">", 1},
      {"<svg width=\"9\" height=\"9\">", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.svg);
    EXPECT_FLOAT_EQ(vi::documentRasterScale(c.svg), c.density);
  }
}

// A small icon also shown much larger keeps its native size but is drawn denser, at every stage
// scale and again after a scale change.
TEST(VectorSprite, ADenserRasterKeepsTheNativeSizeAtEveryScale) {
  SpriteRoot root;
  std::string dense = disc(30, 30);
  // Five is the length of "<svg ", so the new attribute lands directly after the tag name, ahead
  // of the others.
  dense.insert(dense.find("<svg ") + 5, "data-raster=\"4\" ");
  root.add("atlas", "icon", dense);
  engine::World world;
  auto& assets = world.module<AssetManager>();
  assets.setRoots({root.dir.path()});
  assets.setPixelScale(1);
  const engine::Sprite* s = assets.loadAtlas("atlas")->find("icon");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->size, glm::vec2(30, 30));
  ASSERT_NE(s->pixels(), nullptr);
  // 30 units x scale 1 x density 4; after the change to scale 1.5 the same sum gives 180.
  EXPECT_EQ(s->pixels()->width(), 120);
  EXPECT_EQ(s->width, 120);
  assets.setPixelScale(1.5f);
  world.frame(1.0f / 60);
  EXPECT_EQ(s->pixels()->width(), 180);
  EXPECT_EQ(s->size, glm::vec2(30, 30));
}

// A bordered frame drawn far wider and taller than its source keeps its corners: the rim stays as
// thick as drawn, the middle is the fill.
TEST(VectorSprite, ABorderedSpriteKeepsItsCornersAtAnySize) {
  SpriteRoot root;
  // A 40 x 40 frame: a 6-unit blue rim around white, with a 12-unit border.
  root.add("atlas", "frame",
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" data-border=\"12\">"
           "<rect width=\"40\" height=\"40\" fill=\"#0000ff\"/>"
           "<rect x=\"6\" y=\"6\" width=\"28\" height=\"28\" fill=\"#ffffff\"/></svg>");
  engine::World world;
  // The screen and the render target share one size, and at 640x1120 the stage scale is 1, so
  // stage units can be read as pixels below.
  world.screen() = {640, 1120};
  engine::RenderSystem& render = world.module<engine::RenderSystem>();
  ASSERT_TRUE(render.open("sliced", 640, 1120, true));
  // Black passes neither the blue nor the white test, so a frame that was not drawn fails both.
  render.setClearColor(engine::Color(0, 0, 0, 1));
  auto& assets = world.module<AssetManager>();
  assets.setRoots({root.dir.path()});
  const engine::Sprite* frame = assets.loadAtlas("atlas")->find("frame");
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->sliced());
  engine::GameObject* canvas = engine::ui::canvas(world, "UILayer", 0);
  // 400 x 300 centred: pixels 120..520 across, 410..710 down.
  engine::ui::image(canvas, "frame", engine::Color(), {0, 0}, {400, 300}, frame);
  // The order matters: the frame runs the world, render draws it, and only then is there a picture
  // to capture.
  world.frame(1.0f / 60);
  render.render();
  const engine::Bitmap shot = render.capture();
  auto blue = [&](int x, int y) { return shot.at(x, y).b > 0.9f && shot.at(x, y).r < 0.1f; };
  // The point 130,420 lies 10 pixels in from the left and top edges: past the 6-pixel rim but
  // still within the 12-unit border, so it shows the corner's own white.
  auto white = [&](int x, int y) { return shot.at(x, y).r > 0.9f && shot.at(x, y).b > 0.9f; };
  // These points lie 3 pixels inside the edges, halfway through the 6-pixel rim: four corners,
  // then the middle of the top and of the left side.
  for (const auto& [x, y] : {std::pair{123, 413}, std::pair{517, 413}, std::pair{123, 707}, std::pair{517, 707},
                             std::pair{320, 413}, std::pair{123, 560}})
    EXPECT_TRUE(blue(x, y)) << x << "," << y;
  // Stretched plainly, the rim would be 6 x 10 = 60 pixels wide across: at 8 pixels in it is white.
  for (const auto& [x, y] : {std::pair{130, 420}, std::pair{510, 700}, std::pair{320, 560}, std::pair{200, 500}})
    EXPECT_TRUE(white(x, y)) << x << "," << y;
}

// Looking a name up is what records it, whether or not it is found. The record belongs to no
// World, so it is cleared before and after.
TEST(SpriteCheck, ListsEveryRequestedNameThatNoSourceProvides) {
  SpriteRoot root;
  root.add("atlas", "drawn", disc(20, 20));
  engine::SpriteCheck::reset();
  engine::World world;
  auto& assets = world.module<AssetManager>();
  assets.setRoots({root.dir.path()});
  AssetManager::registerAtlas("atlas", [](SpriteAtlas& a) {
    a.add("byCode", std::make_shared<engine::Bitmap>(4, 4));
    a.add("drawn", std::make_shared<engine::Bitmap>(4, 4));
  }, "test");
  SpriteAtlas* atlas = assets.loadAtlas("atlas");
  // Registration belongs to no World either, so a builder that adds nothing is registered under
  // the same names once the load is done. The atlas already loaded keeps its sprites.
  AssetManager::registerAtlas("atlas", [](SpriteAtlas&) {}, "test");
  ASSERT_NE(atlas, nullptr);
  // The source wins over the code's picture of the same name.
  ASSERT_NE(atlas->find("drawn"), nullptr);
  EXPECT_FALSE(atlas->find("drawn")->source.empty());
  EXPECT_NE(atlas->find("byCode"), nullptr);
  EXPECT_EQ(atlas->find("absent"), nullptr);
  // byCode was found but is listed all the same, because only code provides it. Both lists are
  // sorted, and drawn appears once in the second although it was looked up twice.
  EXPECT_EQ(engine::SpriteCheck::withoutSource(), (std::vector<std::string>{"atlas/absent", "atlas/byCode"}));
  EXPECT_EQ(engine::SpriteCheck::requested(),
            (std::vector<std::string>{"atlas/absent", "atlas/byCode", "atlas/drawn"}));
  engine::SpriteCheck::reset();
}

}  // namespace
