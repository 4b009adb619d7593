#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/GashitsuSettingPop.h"
#include "app/SceneController.h"
#include "app/TitleScene.h"
#include "board/hud/DiceUI.h"
#include "board/hud/MapUI.h"
#include "board/hud/UILayerController.h"
#include "board/progression/MokuhyouList.h"
#include "data/Pro.h"
#include "engine/assets/SpriteCheck.h"
#include "engine/assets/VectorImage.h"
#include "game/board/BoardFixture.h"
#include "support/BuildPaths.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Every packaged sprite source is a well-formed document with a size that draws to its pixels.
TEST(SpriteSources, EveryPackagedSourceParsesAndDraws) {
  int count = 0;
  for (const auto& atlas : fs::directory_iterator(build_paths::sourceDir() + "/content/sprites")) {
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

// The checker: the title, its popups, the board, its dice controls in every look and the map ask
// for their sprites; each name must have a source in content/sprites.
TEST(SpriteSources, EverySpriteTheScreensAskForHasASource) {
  engine::SpriteCheck::reset();
  BoardFixture b([](StatusManager& status) {
    auto* title = dynamic_cast<TitleScene*>(SceneController::Instance()->currentScene());
    ASSERT_NE(title, nullptr);
    for (int quality : {0, 1, 2}) {
      status.renderQuality = quality;
      title->gashitsuSettingPop->open();
    }
    status.kayaku = 0;
  }, 1080, 2340);
  for (int item = 0; item <= 400; ++item)
    Pro::Instance()->getItemSprite(item);
  DiceUI& dice = *b.scene->diceUI;
  dice.open();
  b.seconds(1);
  StatusManager::Instance()->kayaku = 5;
  dice.buttonUpdate();
  dice.dice3SelectFlg = true;
  dice.buttonUpdate();
  b.scene->mapUI->open();
  b.seconds(2);
  StatusManager::Instance()->mokuhyouTasseiJoukyous[1] = 999;  // a claimable row and the others
  b.scene->uiLayerController->mokuhyouList->open();
  b.seconds(1);
  EXPECT_EQ(engine::SpriteCheck::withoutSource(), std::vector<std::string>{});
  EXPECT_GT(engine::SpriteCheck::requested().size(), 30u);
}

}  // namespace
