#include <gtest/gtest.h>

#include "engine/core/World.h"

TEST(World, Creates) {
  engine::World w;
  EXPECT_NE(w.createObject("a"), nullptr);
}
