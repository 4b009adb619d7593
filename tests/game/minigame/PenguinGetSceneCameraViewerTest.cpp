#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/vcam/VirtualCamera.h"
#include "game/minigame/MinigameFixture.h"
#include "minigame/PenguinGetLayout.h"
#include "minigame/PenguinGetSceneCameraViewer.h"

namespace {

using Rig = PenguinGetSceneCameraViewer;

// The pan area is a disc: beyond 39 the pivot is pulled back (0.189 a frame at 42), a step that
// would leave 44 is not taken.
TEST(PenguinGetSceneCameraViewer, PanStaysInsideTheDisc) {
  MinigameFixture m;
  Rig& rig = *m.scene->penguinGetSceneCameraViewer;
  rig.cameraControlFlg = false;
  engine::Transform& pivot = rig.cameraViewChild->transform();
  struct Case {
    glm::vec3 from;
    glm::vec3 velocity;
    glm::vec3 to;
  };
  const Case cases[] = {{{42, 0, 0}, {0, 0, 0}, {42 - 0.189f, 0, 0}},
                        {{0, 0, 39}, {0, 0, 0}, {0, 0, 39}},
                        {{30, 0, 0}, {1, 0, 0}, {30.88f, 0, 0}}};
  for (const Case& c : cases) {
    pivot.setLocalPosition(c.from);
    rig.cameraPositionControl = c.velocity;
    m.frame();
    EXPECT_NEAR(pivot.localPosition().x, c.to.x, 1e-4f);
    EXPECT_NEAR(pivot.localPosition().z, c.to.z, 1e-4f);
  }
  // With a finger down the pull waits, and a step past 44 leaves the pivot where it is.
  m.down({600, 600});
  pivot.setLocalPosition({43.9f, 0, 0});
  rig.cameraPositionControl = {0.5f, 0, 0};
  m.frame();
  EXPECT_FLOAT_EQ(pivot.localPosition().x, 43.9f);
  m.up({600, 600});
}

// The distance is clamped to 10..210 at once and springs back towards 20..200 by 10 % a frame.
TEST(PenguinGetSceneCameraViewer, DistanceClampsAndSpringsBack) {
  MinigameFixture m;
  Rig& rig = *m.scene->penguinGetSceneCameraViewer;
  engine::VirtualCamera& cam = *rig.virtualCameras[0];
  struct Case {
    float from;
    float first;
    float second;
  };
  for (const Case c : {Case{215, 210, 209}, Case{5, 10, 11}, Case{150, 150, 150}}) {
    SCOPED_TRACE(c.from);
    cam.setCameraDistance(c.from);
    rig.cameraDistanceControl = 0;
    m.frame();
    EXPECT_NEAR(rig.getCameraDistance(), c.first, 1e-4f);
    m.frame();
    EXPECT_NEAR(rig.getCameraDistance(), c.second, 1e-4f);
  }
}

// The mouse wheel zooms in and out, but not while a lure is held.
TEST(PenguinGetSceneCameraViewer, TheWheelZoomsUnlessALureIsHeld) {
  MinigameFixture m;
  Rig& rig = *m.scene->penguinGetSceneCameraViewer;
  const float start = rig.getCameraDistance();
  m.input().wheel(3);
  m.frame(90);  // the zoom's inertia has died away
  const float closer = rig.getCameraDistance();
  EXPECT_LT(closer, start - 10);
  m.scene->catchNo = 1;
  m.input().wheel(-3);
  m.frame(20);
  EXPECT_NEAR(rig.getCameraDistance(), closer, 0.05f);
}

// A drag on the field pans the view; while a lure is held nothing moves the camera.
TEST(PenguinGetSceneCameraViewer, NoControlWhileALureIsHeld) {
  MinigameFixture m;
  Rig& rig = *m.scene->penguinGetSceneCameraViewer;
  engine::Transform& pivot = rig.cameraViewChild->transform();
  const auto drag = [&] {
    const glm::vec3 before = pivot.localPosition();
    m.down({320, 600});
    m.frame();
    for (int i = 1; i <= 10; ++i) {
      m.move({320 + 10.0f * static_cast<float>(i), 600});
      m.frame();
    }
    m.up({420, 600});
    m.frame(10);
    return glm::length(pivot.localPosition() - before);
  };
  EXPECT_GT(drag(), 0.5f);
  m.scene->catchNo = 1;
  EXPECT_FALSE(rig.getCameraControlEnable());
  rig.cameraPositionControl = glm::vec3(0);
  EXPECT_LT(drag(), 1e-5f);
}


// However tall or wide the screen, the whole ice field and its four rocks lie between the screen's
// sides at the start's framing; screens of the stage's proportions or wider keep the base field of
// view.
TEST(PenguinGetSceneCameraViewer, TheIceFieldFitsBetweenTheSidesOfAnyScreen) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{640, 1120}, Case{1080, 2340}, Case{540, 1170}, Case{1536, 2048}, Case{2048, 1536}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    MinigameFixture m({}, c.width, c.height);
    m.seconds(0.5);
    const engine::Camera& cam = *m.scene->penguinGetSceneCameraViewer->mainCamera;
    if (c.width * 1120 >= c.height * 640) {
      EXPECT_NEAR(cam.fieldOfView(), Rig::FIELD_OF_VIEW, 1e-3f);
    }
    const glm::vec3 centre = m.scene->nankyoku_tairiku->transform().position();
    float left = 1e9f, right = -1e9f;
    for (int i = 0; i < 72; ++i) {
      const float a = glm::radians(5.0f * static_cast<float>(i));
      // The shelf under the ice is a little wider than its top.
      const float r = PenguinGetLayout::TAIRIKU_HANKEI + 1.5f;
      const glm::vec3 px = cam.worldToScreenPoint(centre + glm::vec3(r * std::cos(a), -1, r * std::sin(a)));
      left = std::min(left, px.x), right = std::max(right, px.x);
    }
    for (const auto* rock : {&m.scene->nankyoku_tairiku_rock, &m.scene->nankyoku_tairiku_rock2,
                             &m.scene->nankyoku_tairiku_rock3, &m.scene->nankyoku_tairiku_rock4})
      for (float dx : {-3.0f, 3.0f}) {
        const glm::vec3 px = cam.worldToScreenPoint((*rock)->transform().position() + glm::vec3(dx, 0, 0));
        left = std::min(left, px.x), right = std::max(right, px.x);
      }
    EXPECT_GE(left, 0);
    EXPECT_LE(right, static_cast<float>(c.width));
  }
}

}  // namespace
