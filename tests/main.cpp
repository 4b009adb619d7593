#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Every test runs without a screen or a sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
