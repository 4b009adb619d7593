#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "RenderedWorld.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenLocator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;
using testing_render::colorNear;
using testing_render::expectKeptFramesMatchFresh;
using testing_render::RenderedWorld;

namespace {

char dominant(Color c) {
  if (c.r > c.g && c.r > c.b) return 'r';
  if (c.g > c.r && c.g > c.b) return 'g';
  if (c.b > c.r && c.b > c.g) return 'b';
  return '?';
}

const Color kRed(0.8f, 0.1f, 0.1f), kGreen(0.1f, 0.7f, 0.2f), kBlue(0.1f, 0.2f, 0.8f);

/// A magenta sheet over the whole screen, under the other canvases (what a frame must not leave
/// showing of the one before), and a canvas of two opaque bands over the screen's top and bottom.
struct PaintAndBands {
  GameObject* paint;
  GameObject* bands;
};
PaintAndBands paintAndEdgeBands(World& world) {
  GameObject* paint = ui::canvas(world, "paint", 0);
  ui::image(paint, "magenta", Color(1, 0, 1), {0, 0}, {4000, 4000});
  GameObject* bands = ui::canvas(world, "bands", 1);
  for (const float edge : {0.0f, 1.0f}) {
    RectTransform* band = ui::image(bands, "band", Color(0.1f, 0.3f, 0.4f), {0, 0}, {700, 150})
                              ->gameObject()
                              .rectTransform();
    band->setAnchorMin({0.5f, edge});
    band->setAnchorMax({0.5f, edge});
    band->setPivot({0.5f, edge});
  }
  return {paint, bands};
}

}  // namespace

TEST(WorldRenderer, ScreenshotOfColouredBoxesUnderALight) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  const Skybox sea{"sea", Color(0, 0.3f, 0.6f), Color(0.2f, 0.6f, 0.8f), Color(0, 0.1f, 0.2f)};
  r.world.module<SceneLook>().setSkybox(sea);
  Camera* camera = r.cameraLookingAt({0, 6, -10}, {0, 0, 0}, 40);
  r.light({90, 0, 0});  // straight down
  r.box({-1.6f, 0.5f, 0}, kRed);
  r.box({0, 0.5f, 0}, kGreen);
  r.box({1.6f, 0.5f, 0}, kBlue);
  const Bitmap shot = r.shot();
  ASSERT_EQ(shot.width(), 320);
  auto lit = [](float v) { return std::min(1.0f, v * 1.4f); };
  for (auto [x, color] : {std::pair{-1.6f, kRed}, {0.0f, kGreen}, {1.6f, kBlue}}) {
    // Top faces take ambient 0.4 plus the full light; front faces the ambient alone.
    const glm::ivec2 top = r.pixelOf({x, 1, 0});
    EXPECT_TRUE(colorNear(shot.at(top.x, top.y), Color(lit(color.r), lit(color.g), lit(color.b)))) << x;
    const glm::ivec2 front = r.pixelOf({x, 0.5f, -0.5f});
    EXPECT_TRUE(colorNear(shot.at(front.x, front.y), color * 0.4f)) << x;
  }
  // The sky at the top row's band follows the look's gradient by elevation.
  const Ray up = camera->screenPointToRay({160, 560 - 4});
  const Color sky = sea.colorAt(glm::degrees(std::asin(up.direction.y)));
  EXPECT_TRUE(colorNear(shot.at(160, 4), sky, 0.03f));
  EXPECT_EQ(r.stats().renderersDrawn, 3);
}

TEST(WorldRenderer, TheNearerObjectCoversTheFartherFromEverySide) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.light({50, 30, 0});
  r.add(meshes::box({2, 2, 2}), {0, 1, 0}, kRed);
  r.add(meshes::box({2, 2, 2}), {0, 1, 4}, kBlue);
  Camera* camera = r.camera({}, {});
  struct Case {
    const char* name;
    glm::vec3 position;
    char nearer;
    glm::vec3 nearerFace;  // a point on the nearer box's face towards the camera
  } cases[] = {
      {"in front", {0, 2, -10}, 'r', {0, 1, -1}},           {"behind", {0, 2, 14}, 'b', {0, 1, 5}},
      {"in front, high", {0, 12, -8}, 'r', {0, 1.5f, -1}},  {"behind, high", {0, 12, 12}, 'b', {0, 1.5f, 5}},
      {"behind, low", {0.5f, 0.5f, 12}, 'b', {0.4f, 1, 5}},
  };
  for (const Case& c : cases) {
    camera->transform().setPosition(c.position);
    camera->transform().lookAt({0, 1, 2});
    const Bitmap shot = r.shot();
    const glm::ivec2 p = r.pixelOf(c.nearerFace);
    EXPECT_EQ(dominant(shot.at(p.x, p.y)), c.nearer) << c.name;
  }
  // Frame by frame over the top, from the front to the back: always the nearer box on top.
  for (int step = 0; step <= 16; ++step) {
    const float a = glm::radians(5.0f + 170.0f * static_cast<float>(step) / 16.0f);
    camera->transform().setPosition(glm::vec3(0, 1, 2) + 14.0f * glm::vec3(0, std::sin(a), -std::cos(a)));
    camera->transform().lookAt({0, 1, 2});
    const Bitmap shot = r.shot();
    const bool redNearer = std::cos(a) > 0;
    const glm::vec3 centre = redNearer ? glm::vec3(0, 1, 0) : glm::vec3(0, 1, 4);
    const glm::vec3 towards = glm::normalize(camera->transform().position() - centre);
    const glm::ivec2 p = r.pixelOf(centre + towards);  // on the box's surface seen from the camera
    EXPECT_EQ(dominant(shot.at(p.x, p.y)), redNearer ? 'r' : 'b') << "step " << step;
  }
}

TEST(WorldRenderer, LowerDrawOrdersDrawFirstWhateverTheirDepth) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.cameraLookingAt({0, 10, -20}, {0, 0, 10});
  // One big ground triangle pair whose centre is nearer than the box standing on its far side.
  MeshRenderer* ground = r.add(meshes::plane({60, 60}), {0, 0, 10}, Color(0.6f, 0.5f, 0.3f));
  r.box({0, 1, 30}, kBlue, 2);
  Bitmap shot = r.shot();
  const glm::ivec2 p = r.pixelOf({0, 1, 29});
  EXPECT_NE(dominant(shot.at(p.x, p.y)), 'b');  // the depth sort alone draws the plane over it
  ground->material().drawOrder = -1;
  shot = r.shot();
  EXPECT_EQ(dominant(shot.at(p.x, p.y)), 'b');
}

TEST(WorldRenderer, DrawsOnlyFrontFaces) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.world.module<SceneLook>().setAmbientColor(Color(1, 1, 1));
  MeshRenderer* plane = r.add(meshes::plane({4, 4}), {0, 0, 0}, kGreen);
  Camera* camera = r.cameraLookingAt({0, 5, -0.01f}, {0, 0, 0});
  EXPECT_TRUE(colorNear(r.shot().at(160, 280), kGreen));
  camera->transform().setPosition({0, -5, -0.01f});
  camera->transform().lookAt({0, 0, 0});
  EXPECT_TRUE(colorNear(r.shot().at(160, 280), Color(0, 0, 0)));
  EXPECT_EQ(r.stats().triangles, 0);
  r.world.destroy(&plane->gameObject());
  r.box({0, 0, 0}, kRed, 1);
  struct Case {
    const char* name;
    glm::vec3 position;
    int triangles;
  } cases[] = {{"face on", {0, 0, -5}, 2}, {"edge on", {4, 0, -4}, 4}, {"corner on", {4, 4, -4}, 6}};
  for (const Case& c : cases) {
    camera->transform().setPosition(c.position);
    camera->transform().lookAt({0, 0, 0});
    r.shot();
    EXPECT_EQ(r.stats().triangles, c.triangles) << c.name;
  }
}

TEST(WorldRenderer, CutsTrianglesAtTheNearPlane) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.world.module<SceneLook>().setAmbientColor(Color(1, 1, 1));
  // A floor reaching far behind the camera, which stands on it looking level.
  r.add(meshes::plane({400, 400}), {0, 0, 0}, kGreen);
  r.camera({0, 1, 0}, {0, 0, 0});
  const Bitmap shot = r.shot();
  EXPECT_TRUE(colorNear(shot.at(160, 550), kGreen));
  EXPECT_TRUE(colorNear(shot.at(160, 10), Color(0, 0, 0)));  // nothing folds over the sky
  EXPECT_TRUE(colorNear(shot.at(5, 300), kGreen));
  EXPECT_GE(r.stats().triangles, 2);
}

TEST(WorldRenderer, SkipsRenderersOutsideTheView) {
  const float edge = std::tan(glm::radians(30.0f)) * 320.0f / 560.0f * 10;  // right edge at depth 10
  struct Case {
    const char* name;
    glm::vec3 position;
    bool drawn;
  } cases[] = {
      {"ahead", {0, 0, 10}, true},
      {"behind", {0, 0, -10}, false},
      {"far right", {50, 0, 10}, false},
      {"above", {0, 40, 10}, false},
      {"past the far plane", {0, 0, 200}, false},
      {"straddling the right edge", {edge + 0.4f, 0, 10}, true},
  };
  for (const Case& c : cases) {
    RenderedWorld r;
    ASSERT_TRUE(r.opened);
    r.camera({}, {})->setClipPlanes(0.3f, 100);
    r.box(c.position, kRed);
    r.shot();
    EXPECT_EQ(r.stats().renderersDrawn, c.drawn ? 1 : 0) << c.name;
    EXPECT_EQ(r.stats().renderersCulled, c.drawn ? 0 : 1) << c.name;
  }
}

TEST(WorldRenderer, RenderScaleShrinksTheWorldTargetButNotTheCanvases) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.world.module<SceneLook>().setAmbientColor(Color(1, 1, 1));
  r.camera({0, 0, -10}, {0, 0, 0});
  r.box({0, 2, 0}, kRed, 4);
  GameObject* canvas = ui::canvas(r.world, "ui", 0);
  ui::image(canvas, "panel", Color(1, 1, 1), {0, -400}, {200, 200});  // pixels 110..210 by 430..530
  int fullLeftEdge = -1;
  for (float scale : {1.0f, 0.8f, 0.6f}) {
    r.render.setWorldRenderScale(scale);
    const glm::ivec2 size = r.render.worldViewSize();
    EXPECT_EQ(size.x, static_cast<int>(320 * scale + 0.5f));
    EXPECT_EQ(size.y, static_cast<int>(560 * scale + 0.5f));
    const Bitmap shot = r.shot();
    const glm::ivec2 centre = r.pixelOf({0, 2, -2});
    EXPECT_TRUE(colorNear(shot.at(centre.x, centre.y), kRed, 0.03f)) << scale;
    // Canvases stay pixel-sharp at any scale.
    EXPECT_TRUE(colorNear(shot.at(110, 480), Color(1, 1, 1))) << scale;
    EXPECT_TRUE(colorNear(shot.at(109, 480), Color(0, 0, 0))) << scale;
    // The stretched world keeps its place on screen.
    int left = 0;
    while (left < 320 && shot.at(left, centre.y).r < 0.4f)
      ++left;
    if (fullLeftEdge < 0) fullLeftEdge = left;
    EXPECT_NEAR(left, fullLeftEdge, 2) << scale;
  }
  Log::setCapture(true);
  Log::clearCaptured();
  r.render.setWorldRenderScale(0);
  r.render.setWorldRenderScale(1.5f);
  EXPECT_TRUE(Log::capturedContains("render scale"));
  Log::setCapture(false);
  EXPECT_FLOAT_EQ(r.render.worldRenderScale(), 0.6f);
}

// The scaled view is copied over the screen without clearing it first: nothing of the frame
// before may show through, at any scale and after switching back to full size.
TEST(WorldRenderer, EveryRenderScaleCoversTheLastFrame) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.world.module<SceneLook>().setAmbientColor(Color(1, 1, 1));
  r.camera({0, 0, -10}, {0, 0, 0});
  r.box({0, 0, 0}, kGreen, 3);
  const Color magenta(1, 0, 1);
  GameObject* canvas = ui::canvas(r.world, "ui", 0);
  ui::image(canvas, "paint", magenta, {0, 0}, {4000, 4000});
  for (float scale : {0.6f, 1.0f, 0.8f, 0.37f, 1.0f}) {
    r.render.setWorldRenderScale(scale);
    canvas->setActive(true);
    const Bitmap painted = r.shot();
    ASSERT_TRUE(colorNear(painted.at(319, 559), magenta)) << scale;
    canvas->setActive(false);
    const Bitmap shot = r.shot();
    int left = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        left += colorNear(shot.at(x, y), magenta, 0.1f) ? 1 : 0;
    EXPECT_EQ(left, 0) << scale;
    const glm::ivec2 centre = r.pixelOf({0, 0, -1.5f});
    EXPECT_TRUE(colorNear(shot.at(centre.x, centre.y), kGreen, 0.03f)) << scale;
  }
}

// The sky is the view's backdrop, so the view is not cleared under it: with a header and a footer
// band over the screen's edges or without, at full size and scaled, the frame is the one drawn over
// the clear, and nothing of the frame before shows through.
TEST(WorldRenderer, TheSkyLeavesTheClearOutAndCoversTheFrameBefore) {
  RenderedWorld r(320, 560);
  ASSERT_TRUE(r.opened);
  r.world.module<SceneLook>().setSkybox(
      {"dusk", Color(0.1f, 0.2f, 0.5f), Color(0.8f, 0.5f, 0.3f), Color(0.2f, 0.3f, 0.2f)});
  r.camera({0, 2, -10}, {8, 0, 0});
  r.box({0, 0, 0}, kGreen, 3);
  r.render.setClearColor(Color(1, 1, 0));
  const PaintAndBands canvases = paintAndEdgeBands(r.world);
  GameObject* const paint = canvases.paint;
  GameObject* const bands = canvases.bands;
  const RenderSystem::WorldDrawer sky = r.render.worldDrawer();
  // A triangle without area drawn first has the clear made before the sky.
  const RenderSystem::WorldDrawer clearedFirst = [&](RenderSystem& render) {
    const RenderSystem::Vertex nothing[3] = {{-4, -4, Color(0, 0, 0)}, {-4, -4, Color(0, 0, 0)},
                                             {-4, -4, Color(0, 0, 0)}};
    render.drawTriangles(nothing, 3, nullptr, false);
    sky(render);
  };
  auto frameAfterPaint = [&](const RenderSystem::WorldDrawer& drawer) {
    r.render.setWorldDrawer(drawer);
    paint->setActive(true);
    r.shot();
    paint->setActive(false);
    return r.shot();
  };
  for (const float scale : {1.0f, 0.8f})
    for (const bool banded : {false, true}) {
      r.render.setWorldRenderScale(scale);
      bands->setActive(banded);
      const Bitmap cleared = frameAfterPaint(clearedFirst);
      const Bitmap left = frameAfterPaint(sky);
      EXPECT_EQ(testing_render::differingPixels(left, cleared), 0) << scale << (banded ? " banded" : "");
      int magenta = 0;
      for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
          magenta += colorNear(left.at(x, y), Color(1, 0, 1), 0.1f) ? 1 : 0;
      EXPECT_EQ(magenta, 0) << scale;
      const glm::ivec2 box = r.pixelOf({0, 0, -1.5f});
      EXPECT_EQ(dominant(left.at(box.x, box.y)), 'g') << scale;
    }
  r.render.setWorldDrawer(sky);
}

// Where the still renderers' opaque triangles cover whole rows, the sky is left out under them. A
// ground of plates, each its own renderer meeting its neighbours at exact seams, seen from several
// poses, at full size and scaled, with bands over the screen's edges or without: the frame drawn
// from the kept triangles is the view's first frame, which draws the sky everywhere, and nothing of
// the frame before shows through. Returns the poses where rows were left out.
static int checkSkyLeftOutUnderTheGround(RenderedWorld& r) {
  r.world.module<SceneLook>().setSkybox(
      {"dusk", Color(0.1f, 0.2f, 0.5f), Color(0.8f, 0.5f, 0.3f), Color(0.2f, 0.3f, 0.2f)});
  r.light({50, -30, 0});
  for (int i = -12; i <= 12; ++i)
    for (int j = -12; j <= 12; ++j)
      r.add(meshes::box({10, 0.2f, 10}), {static_cast<float>(i) * 10, 0, static_cast<float>(j) * 10},
            Color(0.3f + 0.015f * static_cast<float>(i + 12), 0.5f, 0.3f + 0.015f * static_cast<float>(j + 12)));
  Camera* camera = r.camera({0, 6, -40}, {10, 0, 0});
  const PaintAndBands canvases = paintAndEdgeBands(r.world);
  GameObject* const paint = canvases.paint;
  GameObject* const bands = canvases.bands;
  paint->setActive(false);
  struct Pose {
    glm::vec3 position, euler;
  };
  const Pose poses[] = {
      {{0, 6, -40}, {10, 0, 0}},     // the horizon across the middle
      {{5, 3, -20}, {4, 20, 0}},     // low, turned
      {{0, 30, -30}, {35, -10, 8}},  // high and rolled: the far edge slants across the rows
      {{-10, 2, 10}, {-5, 130, 0}},  // looking up past the ground's edge
  };
  int poseCovered = 0;
  for (const float scale : {1.0f, 0.6f})
    for (const bool banded : {false, true})
      for (const Pose& pose : poses) {
        r.render.setWorldRenderScale(scale);
        bands->setActive(banded);
        camera->transform().setPosition(pose.position);
        camera->transform().setLocalEulerAngles(pose.euler);
        const Bitmap fresh = r.shot();
        EXPECT_EQ(r.stats().skyRowsCovered, 0);
        paint->setActive(true);
        r.shot();
        paint->setActive(false);
        const Bitmap kept = r.shot();
        EXPECT_EQ(testing_render::differingPixels(kept, fresh), 0)
            << scale << (banded ? " banded " : " ") << pose.euler.x << " " << pose.euler.y;
        poseCovered += r.stats().skyRowsCovered > 0 ? 1 : 0;
      }
  return poseCovered;
}

TEST(WorldRenderer, TheSkyIsLeftOutOnlyUnderRowsTheStillGroundCovers) {
  RenderedWorld r(320, 560);
  ASSERT_TRUE(r.opened);
  // Most poses look over the ground.
  EXPECT_GE(checkSkyLeftOutUnderTheGround(r), 8);
}

// The same with the accelerated renderer, which colours the pixels whose centres lie inside a
// triangle and rounds the corners to its sub-pixel grid. It needs a display (under Xvfb, Mesa
// draws): without one it checks nothing.
TEST(WorldRenderer, TheSkyIsLeftOutOnlyUnderRowsTheStillGroundCoversWhenAccelerated) {
  if (!std::getenv("DISPLAY")) return;
  RenderedWorld r(320, 560, false);
  if (!r.opened || !r.render.accelerated()) return;
  EXPECT_GE(checkSkyLeftOutUnderTheGround(r), 8);
}

TEST(WorldRenderer, LookSwapsCompareAndShowAtOnce) {
  const Skybox day = Skybox::solid("day", Color(0.2f, 0.6f, 0.8f));
  const Skybox showroom = Skybox::solid("showroom", Color(0.9f, 0.9f, 0.9f));
  Skybox dayCopy = day;
  EXPECT_TRUE(dayCopy == day);
  EXPECT_FALSE(showroom == day);
  dayCopy.top = Color(0, 0, 0);
  EXPECT_FALSE(dayCopy == day);
  Skybox renamed = day;
  renamed.name = "other";
  EXPECT_FALSE(renamed == day);

  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.camera({}, {});
  SceneLook& look = r.world.module<SceneLook>();
  look.setSkybox(day);
  EXPECT_TRUE(colorNear(r.shot().at(160, 100), day.top));
  if (!(look.skybox() == showroom)) look.setSkybox(showroom);
  EXPECT_TRUE(look.skybox() == showroom);
  EXPECT_TRUE(colorNear(r.shot().at(160, 100), showroom.top));
}

TEST(WorldRenderer, FogBlendsByDepth) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  SceneLook& look = r.world.module<SceneLook>();
  look.setAmbientColor(Color(1, 1, 1));
  const Color fog = Color::rgb255(26, 161, 192);
  look.setFogColor(fog);
  look.setFogRange(10, 30);
  r.camera({}, {}, 20);
  r.box({-0.4f, -0.4f, 5.5f}, kRed);  // front face at depth 5: before the fog starts
  r.box({1, 0, 20.5f}, kRed);         // front face at 20: half way
  r.box({0, 1.5f, 40.5f}, kRed);      // beyond the end: all fog
  look.setFogEnabled(false);
  Bitmap shot = r.shot();
  EXPECT_TRUE(colorNear(shot.at(r.pixelOf({1, 0, 20}).x, r.pixelOf({1, 0, 20}).y), kRed));
  look.setFogEnabled(true);
  shot = r.shot();
  auto at = [&](glm::vec3 p) { return shot.at(r.pixelOf(p).x, r.pixelOf(p).y); };
  EXPECT_TRUE(colorNear(at({-0.4f, -0.4f, 5}), kRed));
  EXPECT_TRUE(colorNear(at({1, 0, 20}), kRed * 0.5f + fog * 0.5f));
  EXPECT_TRUE(colorNear(at({0, 1.5f, 40}), fog));
  EXPECT_FLOAT_EQ(look.fogAmount(20), 0.5f);
  Log::setCapture(true);
  look.setFogRange(30, 10);
  EXPECT_TRUE(Log::capturedContains("fog range"));
  Log::setCapture(false);
  EXPECT_FLOAT_EQ(look.fogEnd(), 30);
}

TEST(WorldRenderer, FacesAreShadedByLightColourIntensityAndAngle) {
  struct Case {
    const char* name;
    Color light;
    float intensity;
    float tilt;  // degrees between the light and straight down
    Color top;   // base 0.5 grey, ambient 0.2
  } cases[] = {
      {"white", Color(1, 1, 1), 1, 0, Color(0.6f, 0.6f, 0.6f)},
      {"orange, twice as strong", Color::rgb255(255, 127, 61), 2, 0, Color(1, 0.598f, 0.339f)},
      {"white at 60 degrees", Color(1, 1, 1), 1, 60, Color(0.35f, 0.35f, 0.35f)},
      {"half strength", Color(1, 1, 1), 0.5f, 0, Color(0.35f, 0.35f, 0.35f)},
  };
  for (const Case& c : cases) {
    RenderedWorld r;
    ASSERT_TRUE(r.opened);
    r.world.module<SceneLook>().setAmbientColor(Color(0.2f, 0.2f, 0.2f));
    r.cameraLookingAt({0, 10, -0.01f}, {0, 0, 0});
    r.light({90 - c.tilt, 0, 0}, c.light, c.intensity);
    r.box({0, 0, 0}, Color(0.5f, 0.5f, 0.5f), 2);
    EXPECT_TRUE(colorNear(r.shot().at(160, 280), c.top)) << c.name;
  }
}

TEST(WorldRenderer, RenderersDrawTheirOwnMaterialCopyAndCanBeSwitchedOff) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.world.module<SceneLook>().setAmbientColor(Color(1, 1, 1));
  r.camera({0, 0, -10}, {0, 0, 0});
  auto shared = std::make_shared<Material>();
  shared->color = kGreen;
  MeshRenderer* left = r.add(meshes::box(glm::vec3(2)), {-2, 0, 0}, kGreen);
  MeshRenderer* right = r.add(meshes::box(glm::vec3(2)), {2, 0, 0}, kGreen);
  left->setSharedMaterial(shared);
  right->setSharedMaterial(shared);
  auto colourAt = [&](MeshRenderer* m) {
    const Bitmap shot = r.shot();
    const glm::ivec2 p = r.pixelOf(m->transform().position() - glm::vec3(0, 0, 1));
    return shot.at(p.x, p.y);
  };
  right->material().color = kRed;  // a copy of its own
  EXPECT_TRUE(colorNear(colourAt(left), kGreen));
  EXPECT_TRUE(colorNear(colourAt(right), kRed));
  EXPECT_EQ(right->materials().size(), 1u);
  shared->color = kBlue;
  EXPECT_TRUE(colorNear(colourAt(left), kBlue));
  EXPECT_TRUE(colorNear(colourAt(right), kRed));
  // A template copy draws what the original draws but owns no copy.
  GameObject* copy = r.world.instantiate(right->gameObject());
  copy->transform().setPosition({0, 3, 0});
  MeshRenderer* copied = copy->getComponent<MeshRenderer>();
  EXPECT_TRUE(copied->materials().empty());
  EXPECT_TRUE(colorNear(colourAt(copied), kRed));
  copied->material().color = kGreen;
  EXPECT_TRUE(colorNear(colourAt(right), kRed));
  right->releaseMaterials();
  EXPECT_TRUE(colorNear(colourAt(right), kBlue));
  // Switched off or inactive, nothing is drawn.
  right->setEnabled(false);
  EXPECT_TRUE(colorNear(colourAt(right), Color(0, 0, 0)));
  right->setEnabled(true);
  right->gameObject().setActive(false);
  EXPECT_TRUE(colorNear(colourAt(right), Color(0, 0, 0)));
}

TEST(WorldRenderer, TranslucentMaterialsBlendOverWhatLiesBehind) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.world.module<SceneLook>().setAmbientColor(Color(1, 1, 1));
  r.camera({0, 0, -10}, {0, 0, 0});
  r.box({0, 0, 5}, kBlue, 4);
  r.box({0, 0, 0}, Color(1, 0, 0, 0.5f), 1);
  EXPECT_TRUE(colorNear(r.shot().at(160, 280), Color(1, 0, 0) * 0.5f + kBlue * 0.5f, 0.03f));
}

TEST(WorldRenderer, TellsTheScriptRunnerWhereObjectsShow) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  MeshRenderer* box = r.box({2, 1, 10}, kRed);
  glm::vec2 pixel;
  EXPECT_FALSE(ScreenLocator::locate(r.world, box->gameObject(), pixel));  // no camera yet
  Camera* camera = r.camera({0, 0, 0}, {0, 0, 0});
  ASSERT_TRUE(ScreenLocator::locate(r.world, box->gameObject(), pixel));
  const glm::vec3 s = camera->worldToScreenPoint({2, 1, 10});
  EXPECT_NEAR(pixel.x, s.x, 1e-3f);
  EXPECT_NEAR(pixel.y, 560 - s.y, 1e-3f);
  camera->transform().setLocalEulerAngles({0, 180, 0});
  EXPECT_FALSE(ScreenLocator::locate(r.world, box->gameObject(), pixel));
}

TEST(WorldRenderer, VertexColoursTintTheMaterialAndMirroredObjectsStillShowTheirFront) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.world.module<SceneLook>().setAmbientColor(Color(1, 1, 1));
  r.camera({0, 0, -10}, {0, 0, 0});
  // A square facing the camera (-z), its four corners tinted yellow.
  const Color yellow(1, 1, 0);
  auto square = std::make_shared<const Mesh>(
      "square", std::vector<glm::vec3>{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
      std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}, std::vector<Color>{yellow, yellow, yellow, yellow});
  MeshRenderer* tinted = r.add(square, {0, 0, 0}, Color(0.5f, 0.8f, 1));
  EXPECT_TRUE(colorNear(r.shot().at(160, 280), Color(0.5f, 0.8f, 0)));
  r.world.destroy(&tinted->gameObject());
  MeshRenderer* mirrored = r.box({0, 0, 0}, kRed, 2);
  mirrored->transform().setLocalScale({-1, 1, 1});
  EXPECT_TRUE(colorNear(r.shot().at(160, 280), kRed));
  EXPECT_EQ(r.stats().triangles, 2);
}

// Coplanar renderers tie on depth, so the one shown last covers the others: the draw order is the
// order they were shown, through hides, shows and a compaction of the list after many removals.
TEST(WorldRenderer, RenderersAtOneDepthDrawInTheOrderTheyWereShown) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.cameraLookingAt({0, 10, 0.001f}, {0, 0, 0});
  std::vector<MeshRenderer*> behind;
  auto addFillers = [&] {
    for (int i = 0; i < 100; ++i)
      behind.push_back(r.box({0, 50, 0}, kRed));  // above the camera: culled
  };
  addFillers();
  MeshRenderer* red = r.add(meshes::plane({4, 4}), {0, 0, 0}, kRed);
  addFillers();
  r.add(meshes::plane({4, 4}), {0, 0, 0}, kGreen);
  addFillers();
  MeshRenderer* blue = r.add(meshes::plane({4, 4}), {0, 0, 0}, kBlue);
  const glm::ivec2 p = r.pixelOf({0, 0, 0});
  EXPECT_EQ(dominant(r.shot().at(p.x, p.y)), 'b');
  for (MeshRenderer* m : behind)
    r.world.destroy(&m->gameObject());
  EXPECT_EQ(dominant(r.shot().at(p.x, p.y)), 'b');
  EXPECT_EQ(r.stats().renderersDrawn, 3);
  EXPECT_EQ(r.stats().renderersCulled, 0);
  blue->setEnabled(false);
  EXPECT_EQ(dominant(r.shot().at(p.x, p.y)), 'g');
  blue->setEnabled(true);
  EXPECT_EQ(dominant(r.shot().at(p.x, p.y)), 'b');
  red->gameObject().setActive(false);
  red->gameObject().setActive(true);
  EXPECT_EQ(dominant(r.shot().at(p.x, p.y)), 'r');
  r.world.destroy(&red->gameObject());
  EXPECT_EQ(dominant(r.shot().at(p.x, p.y)), 'b');
  blue->setEnabled(false);
  EXPECT_EQ(dominant(r.shot().at(p.x, p.y)), 'g');
}

// The culling sphere is cached with the world pose: moving the object, or a parent above it,
// moves what is drawn.
TEST(WorldRenderer, CullingFollowsTheObjectAndItsParents) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.camera({}, {})->setClipPlanes(0.3f, 100);
  GameObject* parent = r.world.createObject("parent");
  MeshRenderer* box = r.box({0, 0, 10}, kRed);
  box->gameObject().setParent(parent, false);
  struct Step {
    const char* name;
    std::function<void()> change;
    bool drawn;
  } steps[] = {
      {"ahead", [] {}, true},
      {"moved behind",
       [&] {
         box->transform().setLocalPosition({0, 0, -10});
       },
       false},
      {"parent moved forward",
       [&] {
         parent->transform().setLocalPosition({0, 0, 20});
       },
       true},
      {"parent raised out of the view",
       [&] {
         parent->transform().setLocalPosition({0, 100, 20});
       },
       false},
      {"parent back and turned round",
       [&] {
         parent->transform().setLocalPosition({0, 0, 0});
         parent->transform().setLocalEulerAngles({0, 180, 0});
       },
       true},
      {"mesh swapped for an empty one", [&] { box->setMesh(std::make_shared<Mesh>()); }, false},
  };
  for (const Step& s : steps) {
    s.change();
    r.shot();
    EXPECT_EQ(r.stats().renderersDrawn, s.drawn ? 1 : 0) << s.name;
  }
}

// The painter's order is carried from frame to frame while the view holds; whether little or much
// moved, each frame must show exactly what a renderer drawing it for the first time shows.
TEST(WorldRenderer, AFrameDrawsAsIfSortedAfreshWhateverMovedSinceTheLast) {
  struct Pose {
    glm::vec3 camera{0, 6, -14};
    std::vector<glm::vec3> boxes;
  };
  auto build = [](RenderedWorld& r, const Pose& pose, std::vector<MeshRenderer*>& boxes) {
    Camera* camera = r.cameraLookingAt(pose.camera, {0, 0, 0});
    r.light({50, -30, 0});
    const Color colors[] = {kRed, kGreen, kBlue};
    for (std::size_t i = 0; i < pose.boxes.size(); ++i)
      boxes.push_back(r.box(pose.boxes[i], colors[i % 3], 1.5f));
    return camera;
  };
  Pose pose;
  for (int i = 0; i < 40; ++i)
    pose.boxes.push_back({static_cast<float>(i % 7) - 3.0f, 0.2f * static_cast<float>(i % 3),
                          static_cast<float>(i / 7) - 3.0f});
  RenderedWorld kept;
  ASSERT_TRUE(kept.opened);
  std::vector<MeshRenderer*> keptBoxes;
  Camera* keptCamera = build(kept, pose, keptBoxes);
  const std::function<void(Pose&)> steps[] = {
      [](Pose&) {},                            // nothing moved
      [](Pose& p) { p.boxes[3].y += 0.3f; },   // one object moved
      [](Pose& p) { p.boxes[10].x -= 2.5f; },  // one object moved far
      [](Pose& p) { p.camera.x += 0.2f; },     // the view shifted a little
      [](Pose& p) {
        p.camera = {12, 8, 3};
      },  // the view turned round
      [](Pose& p) {
        for (glm::vec3& b : p.boxes)
          b.z += 0.37f * b.x;
      },
  };
  for (std::size_t s = 0; s < std::size(steps); ++s) {
    steps[s](pose);
    keptCamera->transform().setPosition(pose.camera);
    keptCamera->transform().lookAt({0, 0, 0});
    for (std::size_t i = 0; i < keptBoxes.size(); ++i)
      keptBoxes[i]->transform().setPosition(pose.boxes[i]);
    RenderedWorld fresh;
    std::vector<MeshRenderer*> freshBoxes;
    build(fresh, pose, freshBoxes);
    const Bitmap a = kept.shot(), b = fresh.shot();
    EXPECT_TRUE(a.pixels() == b.pixels()) << "step " << s;
  }
}

// A renderer's triangles are kept from frame to frame while nothing they hang on changes; after
// each change below the frame must show exactly what a renderer drawing it for the first time shows.
TEST(WorldRenderer, KeptTrianglesFollowEveryChangeTheyHangOn) {
  struct State {
    glm::vec3 parentPosition{0, 0, 0};
    float parentYaw = 0;
    bool parentActive = true;
    bool childUnderOther = false;
    Color childColor = kRed;
    int childOrder = 0;
    bool childSphere = false;
    glm::vec3 lightEuler{50, -30, 0};
    bool fog = false;
  };
  struct Built {
    GameObject* parent = nullptr;
    GameObject* other = nullptr;
    MeshRenderer* child = nullptr;
    Light* light = nullptr;
  };
  auto build = [](RenderedWorld& r, const State& s) {
    Built b;
    r.cameraLookingAt({0, 7, -12}, {0, 0, 0});
    b.light = r.light(s.lightEuler);
    r.world.module<SceneLook>().setFogRange(5, 30);
    r.world.module<SceneLook>().setFogColor(Color(0.3f, 0.3f, 0.3f));
    r.world.module<SceneLook>().setFogEnabled(s.fog);
    r.box({0, 0, 0.5f}, kGreen, 3);  // behind the child, of the same order
    b.parent = r.world.createObject("parent");
    b.other = r.world.createObject("other");
    b.other->transform().setLocalPosition({-3, 0, 2});
    b.parent->transform().setLocalPosition(s.parentPosition);
    b.parent->transform().setLocalEulerAngles({0, s.parentYaw, 0});
    b.child = r.add(s.childSphere ? meshes::sphere(1, 8, 6) : meshes::box(glm::vec3(1.5f)), {0, 0, 0}, s.childColor);
    b.child->material().drawOrder = s.childOrder;
    b.child->gameObject().setParent(s.childUnderOther ? b.other : b.parent, false);
    b.child->transform().setLocalPosition({1, 1, -1});
    for (int i = 0; i < 3; ++i)
      r.box({static_cast<float>(i) - 1, 0, -1}, kBlue, 0.8f)->gameObject().setParent(b.parent, false);
    b.parent->setActive(s.parentActive);
    return b;
  };
  struct Step {
    const char* name;
    std::function<void(State&, Built&)> change;
  } steps[] = {
      {"nothing", [](State&, Built&) {}},
      {"parent moved",
       [](State& s, Built& b) {
         s.parentPosition = {0.5f, 0.2f, 0};
         b.parent->transform().setLocalPosition(s.parentPosition);
       }},
      {"parent turned",
       [](State& s, Built& b) {
         s.parentYaw = 25;
         b.parent->transform().setLocalEulerAngles({0, s.parentYaw, 0});
       }},
      {"child reparented",
       [](State& s, Built& b) {
         s.childUnderOther = true;
         b.child->gameObject().setParent(b.other, false);
       }},
      {"its new parent moved",
       [](State&, Built& b) { b.other->transform().setLocalPosition({-3, 0, 2}); }},
      {"child recoloured",
       [](State& s, Built& b) {
         s.childColor = Color(0.9f, 0.8f, 0.1f, 0.6f);
         b.child->material().color = s.childColor;
       }},
      {"child drawn first",
       [](State& s, Built& b) {
         s.childOrder = -1;
         b.child->material().drawOrder = s.childOrder;
       }},
      {"child's mesh swapped",
       [](State& s, Built& b) {
         s.childSphere = true;
         b.child->setMesh(meshes::sphere(1, 8, 6));
       }},
      {"light turned",
       [](State& s, Built& b) {
         s.lightEuler = {30, 60, 0};
         b.light->transform().setLocalEulerAngles(s.lightEuler);
       }},
      {"fog on", [](State& s, Built& b) {
         s.fog = true;
         b.parent->world().module<SceneLook>().setFogEnabled(true);
       }},
      {"parent deactivated",
       [](State& s, Built& b) {
         s.parentActive = false;
         b.parent->setActive(false);
       }},
      {"parent moved while inactive, then shown",
       [](State& s, Built& b) {
         s.parentPosition = {-1, 0, 1};
         b.parent->transform().setLocalPosition(s.parentPosition);
         s.parentActive = true;
         b.parent->setActive(true);
       }},
  };
  State state;
  RenderedWorld kept;
  ASSERT_TRUE(kept.opened);
  Built built = build(kept, state);
  kept.shot();
  for (const Step& step : steps) {
    step.change(state, built);
    expectKeptFramesMatchFresh(kept, [&](RenderedWorld& r) { build(r, state); }, step.name);
  }
}

// Triangles wholly off the target are left out of what goes to the screen; the ones that reach
// into it, however little, still colour the border pixels.
TEST(WorldRenderer, ObjectsAcrossTheTargetsEdgesColourEveryBorderPixel) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.camera({}, {});
  for (int x = -6; x <= 6; ++x)
    for (int y = -8; y <= 8; ++y)
      r.box({static_cast<float>(x), static_cast<float>(y), 10}, (x + y) % 2 ? kRed : kGreen, 1.2f);
  const Bitmap shot = r.shot();
  const Color sky(0, 0, 0);
  int blank = 0;
  for (int x = 0; x < shot.width(); ++x)
    blank += colorNear(shot.at(x, 0), sky) + colorNear(shot.at(x, shot.height() - 1), sky);
  for (int y = 0; y < shot.height(); ++y)
    blank += colorNear(shot.at(0, y), sky) + colorNear(shot.at(shot.width() - 1, y), sky);
  EXPECT_EQ(blank, 0);
}

// A jointed figure whose joints turn every frame is culled as a whole while it is wholly outside the
// view, without its matrices being made; each frame must still show exactly what a renderer that
// made every matrix shows, and the joints turned off screen show where they are when they come back.
TEST(WorldRenderer, AFigureCulledWholeShowsItsJointsWhereTheyAreWhenItComesBack) {
  struct State {
    glm::vec3 root{0, 0, 12};
    float rootYaw = 0;
    float shoulder = 0, elbow = 0;  // degrees about z and y
    float arm = 2;                  // the upper arm's length
    float scale = 1;
    float hand = 0.4f;  // the hand's radius
  };
  struct Figure {
    GameObject* root = nullptr;
    GameObject* shoulder = nullptr;
    GameObject* elbow = nullptr;
    MeshRenderer* hand = nullptr;
    float handRadius = 0;
  };
  auto pose = [](const State& s, Figure& f) {
    if (f.handRadius != s.hand) {
      f.hand->setMesh(meshes::sphere(s.hand, 8, 6));
      f.handRadius = s.hand;
    }
    f.root->transform().setLocalPosition(s.root);
    f.root->transform().setLocalEulerAngles({0, s.rootYaw, 0});
    f.root->transform().setLocalScale(s.scale);
    f.shoulder->transform().setLocalEulerAngles({0, 0, s.shoulder});
    f.elbow->transform().setLocalPosition({s.arm, 0, 0});
    f.elbow->transform().setLocalEulerAngles({0, s.elbow, 0});
  };
  auto build = [&](RenderedWorld& r, const State& s) {
    r.camera({}, {});
    r.light({50, -30, 0});
    r.box({0, -3, 14}, kGreen, 2);  // a still neighbour, always in view
    Figure f;
    f.root = &r.box({0, 0, 0}, kBlue)->gameObject();
    f.shoulder = r.world.createObject("shoulder");
    f.shoulder->setParent(f.root, false);
    f.shoulder->transform().setLocalPosition({0, 1, 0});
    f.elbow = &r.box({0, 0, 0}, kRed, 0.6f)->gameObject();
    f.elbow->setParent(f.shoulder, false);
    f.hand = r.add(meshes::sphere(0.4f, 8, 6), {0, 0, 0}, kGreen);
    f.handRadius = 0.4f;
    f.hand->gameObject().setParent(f.elbow, false);
    f.hand->transform().setLocalPosition({1.5f, 0, 0});
    pose(s, f);
    return f;
  };
  struct Step {
    const char* name;
    std::function<void(State&)> change;
    int frames;  // frames the joints turn for, a step each
    bool reachesIn = false;
  } steps[] = {
      {"in view", [](State&) {}, 1},
      {"walked out to the right",
       [](State& s) {
         s.root = {40, 0, 12};
       },
       1},
      {"joints turning outside", [](State&) {}, 30},
      {"arm stretched outside", [](State& s) { s.arm = 5; }, 3},
      {"arm reaching into the view from outside",
       [](State& s) {
         s.root = {9, 0, 12};
         s.rootYaw = 180;
         s.shoulder = s.elbow = 0;
       },
       4, true},
      {"behind the camera, shrunk",
       [](State& s) {
         s.root = {0, 0, -20};
         s.scale = 0.5f;
       },
       10},
      {"back in view",
       [](State& s) {
         s.root = {0, 0, 12};
         s.rootYaw = 30;
       },
       1},
      {"grown above the view, then back",
       [](State& s) {
         s.root = {0, 60, 12};
         s.scale = 2;
       },
       5},
      {"back again",
       [](State& s) {
         s.root = {-1, 0, 14};
       },
       2},
      {"just outside on the right",
       [](State& s) {
         s.root = {12, 0, 12};
       },
       3},
      {"its hand grown there, reaching into the view", [](State& s) { s.hand = 14; }, 3, true},
  };
  State state;
  RenderedWorld kept;
  ASSERT_TRUE(kept.opened);
  Figure figure = build(kept, state);
  for (const Step& step : steps) {
    step.change(state);
    for (int i = 0; i < step.frames; ++i) {
      state.shoulder += 7;
      state.elbow -= 11;
      pose(state, figure);
      const Bitmap shot = kept.shot();
      const int drawn = kept.stats().renderersDrawn;
      // The reference makes every matrix before drawing, so nothing is culled but on its own sphere.
      RenderedWorld fresh;
      const Figure f = build(fresh, state);
      std::function<void(const GameObject&)> make = [&](const GameObject& g) {
        g.transform().localToWorld();
        for (const auto& child : g.children())
          make(*child);
      };
      make(*f.root);
      EXPECT_TRUE(shot.pixels() == fresh.shot().pixels()) << step.name << ", frame " << i;
      EXPECT_EQ(drawn, fresh.stats().renderersDrawn) << step.name << ", frame " << i;
      if (step.reachesIn) {
        EXPECT_GT(drawn, 1) << step.name << ", frame " << i;  // the arm, its root culled
      }
      const glm::vec3 hand = figure.elbow->transform().transformPoint({1.5f, 0, 0});
      EXPECT_LT(glm::distance(hand, f.elbow->transform().transformPoint({1.5f, 0, 0})), 1e-4f) << step.name;
    }
  }
}

// While the view holds, the still renderers' painter's order is carried from the last frame and
// the moving ones are sorted and merged in: each frame must show exactly what a renderer drawing it
// for the first time shows, ties on depth (coplanar copies) and translucent runs included.
TEST(WorldRenderer, StillAndMovingRenderersMergeAsIfSortedTogether) {
  struct Box {
    glm::vec3 position;
    Color color;
    bool moves;
  };
  const Color glass(0.9f, 0.9f, 0.2f, 0.5f);
  const std::vector<Box> boxes = {
      {{0, 0, 0}, kRed, true},     {{0, 0, 0}, kGreen, false},  // the mover first: the still one covers it
      {{2, 0, 1}, kBlue, false},   {{2, 0, 1}, kRed, true},     // the still one first: the mover covers it
      {{-2, 0, 1}, glass, false},  {{-2, 0, 2}, kGreen, true},  {{1, 1, -1}, glass, true},
      {{-1, -1, 3}, kBlue, false}, {{3, 1, 2}, kGreen, false},
  };
  // The movers sway and come back to where they started every fourth frame.
  auto at = [&](std::size_t i, int frame) {
    const float sway = static_cast<float>(frame % 4) * 0.45f;
    return boxes[i].moves ? boxes[i].position + glm::vec3(sway, 0.3f * sway, -sway) : boxes[i].position;
  };
  auto build = [&](RenderedWorld& r, int frame) {
    r.cameraLookingAt({1, 5, -9}, {0, 0, 1});
    r.light({50, -30, 0});
    std::vector<MeshRenderer*> made;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      made.push_back(r.box(at(i, frame), boxes[i].color, 1.5f));
    return made;
  };
  RenderedWorld kept;
  ASSERT_TRUE(kept.opened);
  std::vector<MeshRenderer*> made = build(kept, 0);
  for (int frame = 0; frame < 10; ++frame) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
      made[i]->transform().setPosition(at(i, frame));
    const Bitmap shot = kept.shot();
    RenderedWorld fresh;
    build(fresh, frame);
    EXPECT_TRUE(shot.pixels() == fresh.shot().pixels()) << "frame " << frame;
  }
}

// The rows an opaque band of the canvases hides are left out of the view's triangles, kept ones
// included; when the band goes, grows or comes back over a view that holds, the kept triangles must
// show in exactly the rows that show, as in a view drawn for the first time under the same band.
TEST(WorldRenderer, KeptTrianglesFollowTheRowsTheCanvasesLeaveShowing) {
  struct Band {
    bool shown;
    float height;  // stage units over the top edge
  };
  auto build = [](RenderedWorld& r, const Band& band) {
    r.cameraLookingAt({0, 8, -2}, {0, 0, 5});
    r.light({50, -30, 0});
    for (int x = -6; x <= 6; ++x)
      for (int z = -1; z <= 14; ++z)
        r.box({static_cast<float>(x) * 1.3f, 0, static_cast<float>(z) * 1.3f}, (x + z) % 3 ? kRed : kBlue, 1);
    GameObject* hud = ui::canvas(r.world, "UILayer", 0);
    Image* header = ui::image(hud, "header", Color(0.2f, 0.4f, 0.6f), {0, 0}, {700, band.height});
    RectTransform* rect = header->gameObject().rectTransform();
    rect->setAnchorMin({0.5f, 1});
    rect->setAnchorMax({0.5f, 1});
    rect->setPivot({0.5f, 1});
    header->gameObject().setActive(band.shown);
    return header;
  };
  const Band bands[] = {{true, 300}, {false, 300}, {true, 300}, {true, 600}, {true, 150}};
  RenderedWorld kept;
  ASSERT_TRUE(kept.opened);
  Image* header = build(kept, bands[0]);
  for (const Band& band : bands) {
    header->gameObject().setActive(band.shown);
    header->gameObject().rectTransform()->setSizeDelta({700, band.height});
    const std::string what =
        std::string(band.shown ? "shown, " : "hidden, ") + std::to_string(static_cast<int>(band.height));
    expectKeptFramesMatchFresh(kept, [&](RenderedWorld& r) { build(r, band); }, what);
  }
}

// A renderer given no material draws plain white, and its shared material, once asked for, is its
// own: changing it changes no other renderer. A template copy shares its original's, asked for
// before the copy or after.
TEST(WorldRenderer, ARendererWithoutAMaterialSetDrawsWhiteAndSharesOnlyWithItsCopies) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.world.module<SceneLook>().setAmbientColor(Color(1, 1, 1));
  r.camera({0, 0, -10}, {0, 0, 0});
  const auto makeBox = [&](glm::vec3 at) {
    GameObject* g = r.world.createObject("plain");
    g->transform().setPosition(at);
    MeshRenderer* m = g->addComponent<MeshRenderer>();
    m->setMesh(meshes::box(glm::vec3(1.5f)));
    return m;
  };
  MeshRenderer* asked = makeBox({-2.5f, 0, 0});
  MeshRenderer* unasked = makeBox({0, 0, 0});
  MeshRenderer* other = makeBox({2.5f, 0, 0});
  const auto colourAt = [&](const Bitmap& shot, MeshRenderer* m) {
    const glm::ivec2 p = r.pixelOf(m->transform().position() - glm::vec3(0, 0, 0.75f));
    return shot.at(p.x, p.y);
  };
  Bitmap shot = r.shot();
  for (MeshRenderer* m : {asked, unasked, other})
    EXPECT_TRUE(colorNear(colourAt(shot, m), Color(1, 1, 1)));

  const std::shared_ptr<Material> before = asked->sharedMaterial();
  GameObject* copyOfAsked = r.world.instantiate(asked->gameObject());
  GameObject* copyOfUnasked = r.world.instantiate(unasked->gameObject());
  copyOfAsked->transform().setPosition({-2.5f, 2.5f, 0});
  copyOfUnasked->transform().setPosition({0, 2.5f, 0});
  MeshRenderer* askedCopy = copyOfAsked->getComponent<MeshRenderer>();
  MeshRenderer* unaskedCopy = copyOfUnasked->getComponent<MeshRenderer>();
  EXPECT_EQ(askedCopy->sharedMaterial(), before);
  EXPECT_EQ(unaskedCopy->sharedMaterial(), unasked->sharedMaterial());
  EXPECT_NE(unasked->sharedMaterial(), other->sharedMaterial());
  EXPECT_NE(asked->sharedMaterial(), other->sharedMaterial());

  asked->sharedMaterial()->color = kRed;
  unaskedCopy->sharedMaterial()->color = kBlue;
  shot = r.shot();
  EXPECT_TRUE(colorNear(colourAt(shot, asked), kRed));
  EXPECT_TRUE(colorNear(colourAt(shot, askedCopy), kRed));
  EXPECT_TRUE(colorNear(colourAt(shot, unasked), kBlue));
  EXPECT_TRUE(colorNear(colourAt(shot, unaskedCopy), kBlue));
  EXPECT_TRUE(colorNear(colourAt(shot, other), Color(1, 1, 1)));
}

// Renderers shown after many were hidden or destroyed (the list compacted as they are shown, or
// at the next drawing) draw over those shown before them at the same depth.
TEST(WorldRenderer, RenderersShownAfterManyRemovalsDrawLast) {
  for (const bool drawnBetween : {false, true}) {
    SCOPED_TRACE(drawnBetween ? "drawn between" : "not drawn between");
    RenderedWorld r;
    ASSERT_TRUE(r.opened);
    r.cameraLookingAt({0, 10, 0.001f}, {0, 0, 0});
    std::vector<MeshRenderer*> fillers;
    for (int i = 0; i < 200; ++i)
      fillers.push_back(r.box({0, 50, 0}, kRed));  // above the camera: culled
    r.add(meshes::plane({4, 4}), {0, 0, 0}, kRed);
    for (int i = 0; i < 200; ++i)
      fillers.push_back(r.box({0, 50, 0}, kRed));
    MeshRenderer* green = r.add(meshes::plane({4, 4}), {0, 0, 0}, kGreen);
    const glm::ivec2 p = r.pixelOf({0, 0, 0});
    EXPECT_EQ(dominant(r.shot().at(p.x, p.y)), 'g');
    for (std::size_t i = 0; i < fillers.size(); ++i) {
      if (i % 2)
        r.world.destroy(&fillers[i]->gameObject());
      else
        fillers[i]->setEnabled(false);
    }
    r.world.frame(1.0f / 60);
    if (drawnBetween) {
      EXPECT_EQ(dominant(r.shot().at(p.x, p.y)), 'g');
    }
    MeshRenderer* blue = r.add(meshes::plane({4, 4}), {0, 0, 0}, kBlue);
    EXPECT_EQ(dominant(r.shot().at(p.x, p.y)), 'b');
    EXPECT_EQ(r.stats().renderersDrawn, 3);
    blue->setEnabled(false);
    EXPECT_EQ(dominant(r.shot().at(p.x, p.y)), 'g');
    green->gameObject().setActive(false);
    EXPECT_EQ(dominant(r.shot().at(p.x, p.y)), 'r');
    for (std::size_t i = 0; i < fillers.size(); i += 2)
      fillers[i]->setEnabled(true);
    blue->setEnabled(true);
    EXPECT_EQ(dominant(r.shot().at(p.x, p.y)), 'b');
    EXPECT_EQ(r.stats().renderersDrawn, 2);
    EXPECT_EQ(r.stats().renderersCulled, 200);
  }
}

// The sky follows every change it hangs on, frame after frame: each frame, and the one after it, is
// the one a world drawing its sky for the first time shows.
TEST(WorldRenderer, TheSkyFollowsEveryChangeItHangsOn) {
  struct State {
    float pitch = 20;
    glm::vec3 position{0, 2, -8};
    float fov = 60;
    Color top{0, 0.3f, 0.6f}, horizon{0.2f, 0.6f, 0.8f}, bottom{0, 0.1f, 0.2f};
    float scale = 1;
    bool camera = true;
  };
  auto build = [](RenderedWorld& r, const State& s) {
    r.world.module<SceneLook>().setSkybox({"sea", s.top, s.horizon, s.bottom});
    r.render.setWorldRenderScale(s.scale);
    Camera* camera = s.camera ? r.camera(s.position, {s.pitch, 10, 0}, s.fov) : nullptr;
    r.light({50, -30, 0});
    r.box({0, 0, 0}, kRed, 1.5f);
    r.world.module<WorldRenderer>();
    return camera;
  };
  struct Step {
    const char* name;
    std::function<void(State&, RenderedWorld&, Camera*)> change;
  } steps[] = {
      {"nothing", [](State&, RenderedWorld&, Camera*) {}},
      {"camera pitched",
       [](State& s, RenderedWorld&, Camera* c) {
         s.pitch = -35;
         c->transform().setLocalEulerAngles({s.pitch, 10, 0});
       }},
      {"camera moved alone",
       [](State& s, RenderedWorld&, Camera* c) {
         s.position = {1, 5, -6};
         c->transform().setPosition(s.position);
       }},
      {"field of view widened",
       [](State& s, RenderedWorld&, Camera* c) {
         s.fov = 80;
         c->setFieldOfView(s.fov);
       }},
      {"colours changed under the same name",
       [](State& s, RenderedWorld& r, Camera*) {
         s.horizon = Color(0.9f, 0.5f, 0.1f);
         r.world.module<SceneLook>().setSkybox({"sea", s.top, s.horizon, s.bottom});
       }},
      {"one colour all round",
       [](State& s, RenderedWorld& r, Camera*) {
         s.top = s.bottom = s.horizon;
         r.world.module<SceneLook>().setSkybox({"sea", s.top, s.horizon, s.bottom});
       }},
      {"a gradient again",
       [](State& s, RenderedWorld& r, Camera*) {
         s.top = Color(0.1f, 0.1f, 0.9f);
         r.world.module<SceneLook>().setSkybox({"sea", s.top, s.horizon, s.bottom});
       }},
      {"a lowered render scale",
       [](State& s, RenderedWorld& r, Camera*) {
         s.scale = 0.6f;
         r.render.setWorldRenderScale(s.scale);
       }},
      {"the camera gone",
       [](State& s, RenderedWorld&, Camera* c) {
         s.camera = false;
         c->gameObject().setActive(false);
       }},
  };
  State state;
  RenderedWorld kept;
  ASSERT_TRUE(kept.opened);
  Camera* camera = build(kept, state);
  kept.shot();
  for (const Step& step : steps) {
    step.change(state, kept, camera);
    expectKeptFramesMatchFresh(kept, [&](RenderedWorld& r) { build(r, state); }, step.name);
  }
}

// Frame after frame of a large figure moving in front of still ones, stopping a while and moving
// again, the still ones' kept triangles (drawn from where the frames before left their vertices, or
// copied in again when the leftovers are cleared out) and the moving one's fresh ones make the
// frame a world drawing them all for the first time shows.
TEST(WorldRenderer, KeptTrianglesStayRightOverManyFramesOfAMovingFigure) {
  const auto at = [](int frame) {
    const float t = static_cast<float>(frame < 16 ? frame : frame < 22 ? 16 : frame - 6);
    return glm::vec3(std::sin(0.4f * t) * 4, 0.5f, std::cos(0.3f * t) * 3);
  };
  auto build = [&](RenderedWorld& r, int frame) {
    r.cameraLookingAt({0, 6, -12}, {0, 0, 0});
    r.light({50, -30, 0});
    for (int i = 0; i < 6; ++i)
      r.box({static_cast<float>(i) * 1.6f - 4, 0, 2}, i % 2 ? kBlue : kGreen, 1.2f);
    r.box({0, -1, 3}, Color(0.8f, 0.7f, 0.3f, 0.5f), 4);  // see-through, behind the figure at times
    MeshRenderer* ball = r.add(meshes::sphere(1.5f, 96, 64), {0, 0, 0}, kRed, "ball");
    ball->transform().setPosition(at(frame));
    return ball;
  };
  RenderedWorld kept;
  ASSERT_TRUE(kept.opened);
  MeshRenderer* ball = build(kept, 0);
  for (int frame = 0; frame < 30; ++frame) {
    ball->transform().setPosition(at(frame));
    const Bitmap shot = kept.shot();
    RenderedWorld fresh;
    build(fresh, frame);
    EXPECT_TRUE(shot.pixels() == fresh.shot().pixels()) << "frame " << frame;
  }
}
