#include <gtest/gtest.h>

#include "board/world/MasCoin.h"
#include "board/world/MasIcon.h"
#include "board/world/MasMark.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kDt = 1.0f / 60;

// The pickup model and the reachable-square mark turn 4 degrees a frame and bob down and back up
// a second each way while shown; the icon keeps only the camera's yaw.
TEST(MarkerMotion, SpinsBobsAndFacesTheCamera) {
  engine::World world;
  engine::GameObject* coin = world.createObject("coin");
  coin->transform().setLocalY(3);
  coin->addComponent<MasCoin>();
  engine::GameObject* mark = world.createObject("masMark");
  mark->addComponent<MasMark>();
  struct Case {
    engine::GameObject* object;
    float top, bottom;
  } cases[] = {{coin, 3, 2.5f}, {mark, 2, 1}};
  for (int i = 0; i < 60; ++i)
    world.frame(kDt);
  for (const Case& c : cases) {
    EXPECT_NEAR(c.object->transform().localPosition().y, c.bottom, 0.05f) << c.object->name();
    EXPECT_NEAR(c.object->transform().localEulerAngles().y, 240, 0.5f) << "60 frames of 4 degrees";
  }
  for (int i = 0; i < 60; ++i)
    world.frame(kDt);
  for (const Case& c : cases)
    EXPECT_NEAR(c.object->transform().localPosition().y, c.top, 0.05f) << c.object->name();
  // Hidden, the bob stops; shown again, it starts from the rest height.
  mark->setActive(false);
  mark->setActive(true);
  EXPECT_FLOAT_EQ(mark->transform().localPosition().y, 2);

  engine::GameObject* cam = world.createObject("camera");
  cam->addComponent<engine::Camera>();
  cam->transform().setLocalEulerAngles({50, 30, 0});
  engine::GameObject* icon = world.createObject("icon");
  icon->addComponent<MasIcon>();
  world.frame(kDt);
  const glm::vec3 e = icon->transform().localEulerAngles();
  EXPECT_NEAR(e.x, 0, 1e-3f);
  EXPECT_NEAR(e.z, 0, 1e-3f);
  EXPECT_NEAR(std::remainder(e.y - 210, 360.0f), 0, 0.1f) << "turned to face back along the view";
}

}  // namespace
