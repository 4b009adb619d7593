#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/VectorImage.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Every packaged sprite source is a well-formed document with a size that draws to its pixels.
TEST(SpriteSources, EveryPackagedSourceParsesAndDraws) {
  int count = 0;
  for (const auto& atlas : fs::directory_iterator(std::string(DORVALIN_SOURCE_DIR) + "/content/sprites")) {
    for (const auto& file : fs::directory_iterator(atlas.path())) {
      SCOPED_TRACE(file.path().string());
      ASSERT_EQ(file.path().extension(), ".svg");
      const std::string text = testing_support::readBytes(file.path().string());
      EXPECT_EQ(engine::vector_image::checkWellFormed(text), "");
      const auto size = engine::vector_image::documentSize(text);
      ASSERT_TRUE(size.has_value());
      const glm::ivec2 px = engine::vector_image::pixelSize(*size, 1);
      std::string error;
      const auto bmp = engine::vector_image::rasterise(text, px.x, px.y, &error);
      ASSERT_NE(bmp, nullptr) << error;
      ++count;
    }
  }
  EXPECT_GT(count, 0);
}

}  // namespace
