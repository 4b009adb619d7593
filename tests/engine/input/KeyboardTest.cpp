/*
 * Feeds key events to the Keyboard module of a World and reads back its state after each frame.
 * Events are only collected when they arrive; world.frame turns them into the state that key,
 * keyDown and axis report, so a check made before the next frame still sees the old state.
 */
#include "engine/input/Keyboard.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

using engine::Keyboard;

TEST(Keyboard, KeysHoldUntilReleasedAndGoDownForOneFrame) {
  engine::World world;
  Keyboard& keys = world.module<Keyboard>();
  keys.keyEvent("escape", true);
  EXPECT_FALSE(keys.key("escape")) << "events take effect at the next frame";
  world.frame(1.0f / 60);
  EXPECT_TRUE(keys.key("escape"));
  EXPECT_TRUE(keys.keyDown("escape"));
  world.frame(1.0f / 60);
  EXPECT_TRUE(keys.key("escape"));
  EXPECT_FALSE(keys.keyDown("escape"));

  // Down and up within one frame still shows the press for that frame.
  keys.keyEvent("w", true);
  // The press and the release reach the same frame, so keyDown is true while key is already false;
  // code that polls only key would miss the tap.
  keys.keyEvent("w", false);
  keys.keyEvent("escape", false);
  world.frame(1.0f / 60);
  EXPECT_TRUE(keys.keyDown("w"));
  EXPECT_FALSE(keys.key("w"));
  EXPECT_FALSE(keys.key("escape"));
}

TEST(Keyboard, AxesFollowTheLettersAndTheArrows) {
  // Opposite keys cancel out to 0, and two keys for the same direction still give 1, not 2. Keys
  // without a direction leave both axes alone.
  const struct {
    std::vector<const char*> held;
    float horizontal, vertical;
  } cases[] = {
      {{}, 0, 0},
      {{"d"}, 1, 0},
      {{"left"}, -1, 0},
      {{"a", "d"}, 0, 0},
      {{"w"}, 0, 1},
      {{"down"}, 0, -1},
      {{"up", "right"}, 1, 1},
      {{"w", "up"}, 0, 1},
      {{"left shift", "q"}, 0, 0},
  };
  for (const auto& c : cases) {
    engine::World world;
    Keyboard& keys = world.module<Keyboard>();
    for (const char* k : c.held)
      keys.keyEvent(k, true);
    world.frame(1.0f / 60);
    EXPECT_EQ(keys.axis("Horizontal"), c.horizontal) << c.held.size();
    EXPECT_EQ(keys.axis("Vertical"), c.vertical) << c.held.size();
    // This axis isn't driven by keys and reads 0 whatever is held.
    EXPECT_EQ(keys.axis("Mouse X"), 0);
  }
}

TEST(Keyboard, LosingTheFocusReleasesEveryKeyEvenOnePressedThisFrame) {
  engine::World world;
  Keyboard& keys = world.module<Keyboard>();
  keys.keyEvent("w", true);
  world.frame(1.0f / 60);
  keys.keyEvent("left shift", true);
  // Has to drop the press still waiting for the next frame as well as the key already held;
  // otherwise "left shift" would go down after the focus was lost and no release might follow.
  keys.releaseAll();
  world.frame(1.0f / 60);
  EXPECT_FALSE(keys.key("w"));
  EXPECT_FALSE(keys.key("left shift"));
  EXPECT_EQ(keys.axis("Vertical"), 0);
}

}  // namespace
