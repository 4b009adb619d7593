#include <gtest/gtest.h>

#include "board/world/StageLight.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace {

// The board's light: travelling down, forward (+z) and to the left.
const glm::vec3 kBoardEuler{40, -35, 0};

struct Rig {
  engine::World world;
  engine::Light* light = nullptr;
  engine::GameObject* camera = nullptr;
  Rig() {
    engine::GameObject* sun = world.createObject("directionalLight");
    sun->transform().setLocalEulerAngles(kBoardEuler);
    light = sun->addComponent<engine::Light>();
    sun->addComponent<StageLight>();
    camera = world.createObject("mainCamera");
    camera->addComponent<engine::Camera>();
  }
  // The light's direction seen from the camera placed at this height and heading.
  glm::vec3 seen(float height, float yaw) {
    camera->transform().setPosition({0, height, -300});
    camera->transform().setEulerAngles({10, yaw, 0});
    world.frame(1.0f / 60);
    return glm::inverse(camera->transform().rotation()) * light->direction();
  }
};

}  // namespace

// Up at a stage the light keeps, whatever the camera's heading, the direction it has relative to
// the camera looking at the board with heading 0 (so a stage's front is lit as the board is);
// down at the board it keeps its own direction for every heading.
TEST(StageLight, AtTheStagesTheLightFollowsTheCamerasHeadingAndAtTheBoardItStays) {
  Rig rig;
  const glm::vec3 board = rig.seen(100, 0);
  const glm::vec3 boardDirection = rig.light->direction();
  for (float yaw : {0.0f, 25.0f, 71.0f, -120.0f, 180.0f}) {
    SCOPED_TRACE(yaw);
    const glm::vec3 atStage = rig.seen(2000, yaw);
    EXPECT_NEAR(atStage.x, board.x, 1e-3f);
    EXPECT_NEAR(atStage.y, board.y, 1e-3f);
    EXPECT_NEAR(atStage.z, board.z, 1e-3f);
    // A face turned to the camera is lit there as on the board.
    EXPECT_GT(-glm::dot(glm::vec3(0, 0, -1), atStage), 0.5f);
    rig.seen(300, yaw);
    const glm::vec3 d = rig.light->direction();
    EXPECT_NEAR(d.x, boardDirection.x, 1e-4f);
    EXPECT_NEAR(d.y, boardDirection.y, 1e-4f);
    EXPECT_NEAR(d.z, boardDirection.z, 1e-4f);
  }
}
