/*
 * Checks how the UiSystem fits the stage to a screen, orders and filters hits, selects on a press
 * and clips to masks, and how RectTransform relates anchors to positions. Most tests use a 640 by
 * 1120 screen, where the scale is 1, so stage point (0, 0) is pixel (320, 560). Layout is run by
 * hand before raycasting, or by a world frame when pointer input is involved.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

TEST(UiSystem, FitsTheStageWholeAndCentred) {
  struct Case {
    int w, h;
    float scale, dw, dh;
  } cases[] = {
      {640, 1120, 1, 640, 1120}, {1080, 2340, 1.6875f, 640, 1386.667f}, {1536, 2048, 1.828571f, 840, 1120}};
  for (const auto& c : cases) {
    const StageMetrics m = UiSystem::fit(c.w, c.h);
    EXPECT_NEAR(m.scale, c.scale, 1e-4f);
    EXPECT_NEAR(m.displayWidth, c.dw, 1e-2f);
    EXPECT_NEAR(m.displayHeight, c.dh, 1e-2f);
  }
}

TEST(UiSystem, HitsComeFrontToBackAndHonourGroupsAndTargets) {
  World world;
  world.screen() = {640, 1120};
  UiSystem& ui = world.module<UiSystem>();
  GameObject* back = ui::canvas(world, "back", 0);
  GameObject* front = ui::canvas(world, "front", 10);
  ui::image(back, "bg", Color(), {0, 0}, {640, 1120});
  Image* top = ui::image(front, "top", Color(), {0, 0}, {100, 100});
  Image* decoration = ui::image(front, "decoration", Color(), {0, 0}, {50, 50});
  decoration->setRaycastTarget(false);
  ui.layout();
  const glm::vec2 centre(320, 560);
  auto names = [&] {
    std::vector<std::string> out;
    for (const auto& h : ui.raycastAll(centre))
      out.push_back(h.object->name());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"top", "bg"}));
  // The group is added to a graphic that was already hit, and the next raycast must respect it
  // without another layout.
  top->gameObject().addComponent<CanvasGroup>()->setBlocksRaycasts(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"bg"}));
  EXPECT_TRUE(ui.raycastAll({320 + 60, 560}).size() == 1);
}

TEST(UiSystem, PressSelectsTheInteractableControlUnderTheFinger) {
  World world;
  world.screen() = {640, 1120};
  world.module<Input>();
  UiSystem& ui = world.module<UiSystem>();
  GameObject* c = ui::canvas(world, "c", 0);
  Button* b = ui::button(c, "b", Color(), {0, 0}, {200, 200});
  Input& input = world.module<Input>();
  input.pointerDown(0, {320, 560});
  // The frame is what turns the recorded pointer event into a press, so selection and pressed
  // state are read only after it.
  world.frame(0.016f);
  EXPECT_EQ(ui.currentSelected(), &b->gameObject());
  EXPECT_TRUE(b->pressed());
  input.pointerUp(0, {320, 560});
  world.frame(0.016f);
  EXPECT_FALSE(b->pressed());
  b->setInteractable(false);
  input.pointerDown(0, {320, 560});
  world.frame(0.016f);
  // Pressing a control that is not interactable clears the earlier selection instead of leaving b
  // selected.
  EXPECT_EQ(ui.currentSelected(), nullptr);
}

TEST(RectTransform, AnchoredPositionAndLocalPositionAgree) {
  World world;
  GameObject* parent = world.createUIObject("p");
  parent->rectTransform()->setSizeDelta({640, 1120});
  GameObject* child = world.createUIObject("c", parent);
  RectTransform* r = child->rectTransform();
  r->setAnchors({0.5f, 1}, {0.5f, 1});  // top edge
  r->setAnchoredPosition({0, -100});
  // The parent's top edge is 560 above its centre, so 100 below that edge is 460.
  EXPECT_FLOAT_EQ(r->localPosition().y, 560 - 100);
  r->setLocalPosition({10, 0, 0});
  EXPECT_FLOAT_EQ(r->anchoredPosition().y, -560);
  // The first and third insets take 10 + 30 from the width of 640, the second and fourth 20 + 40
  // from the height of 1120.
  r->stretch(10, 20, 30, 40);
  EXPECT_FLOAT_EQ(r->size().x, 600);
  EXPECT_FLOAT_EQ(r->size().y, 1060);
}

TEST(UiSystem, MasksClipHitsToTheirRectangle) {
  World world;
  world.screen() = {640, 1120};
  UiSystem& ui = world.module<UiSystem>();
  GameObject* c = ui::canvas(world, "c", 0);
  GameObject* viewport = ui::node(c, "viewport", {0, 0}, {200, 200});
  viewport->addComponent<RectMask>();
  ui::image(viewport, "row", Color(), {0, 100}, {200, 100});  // stage y 50..150: half above the mask
  ui.layout();
  EXPECT_EQ(ui.raycastAll({320, 560 + 75}).size(), 1u) << "the part inside the mask is hit";
  EXPECT_TRUE(ui.raycastAll({320, 560 + 125}).empty()) << "the part outside is not";
  const auto items = ui.drawList(*c->getComponent<Canvas>());
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(items[0].clipped);
  // The clip is the mask's full rectangle, not the 50 units of overlap with the row.
  EXPECT_FLOAT_EQ(items[0].clip.height, 200);
}
