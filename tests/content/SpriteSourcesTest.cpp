/*
 * Checks the sprite drawings in content/sprites from three sides: that the files parse and
 * rasterise, that names requested by real screens have a source, and that pictures shown enlarged
 * have enough pixels. The last two drive a board fixture at 1080 by 2340, opening screens and
 * letting time run so that their sprites are requested or laid out. SpriteCheck's record is shared
 * by the whole process, so the test that reads it clears it first.
 */
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/GashitsuSettingPop.h"
#include "app/SceneController.h"
#include "app/TitleScene.h"
#include "board/hud/DiceUI.h"
#include "board/hud/MapUI.h"
#include "board/events/BoardPop.h"
#include "board/events/ItemSetsumeiPop.h"
#include "board/events/KansyasaiMasPop.h"
#include "board/events/MiniGameMasPop.h"
#include "board/events/PenguinBankMasPop.h"
#include "board/events/RewardMasPop.h"
#include "board/events/WarpEventMasPop.h"
#include "board/hud/UILayerController.h"
#include "board/progression/MokuhyouList.h"
#include "data/Pro.h"
#include "engine/assets/SpriteCheck.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/VectorImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/board/BoardFixture.h"
#include "support/BuildPaths.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Every packaged sprite source is a well-formed document with a size that draws to its pixels.
TEST(SpriteSources, EveryPackagedSourceParsesAndDraws) {
  int count = 0;
  // Expects two levels, atlas folders with files in them; a loose file at the top level makes the
  // inner iterator throw.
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
  // Has to come before the fixture, whose start-up already opens the title popup and requests
  // sprites.
  engine::SpriteCheck::reset();
  BoardFixture b([](StatusManager& status) {
    auto* title = dynamic_cast<TitleScene*>(SceneController::Instance()->currentScene());
    // A failed assert here leaves only the lambda, not the test.
    ASSERT_NE(title, nullptr);
    for (int quality : {0, 1, 2}) {
      status.renderQuality = quality;
      title->gashitsuSettingPop->open();
    }
    status.kayaku = 0;
  }, 1080, 2340);
  // The returned sprites are not used; asking is what enters their names in the record.
  for (int item = 0; item <= 400; ++item)
    Pro::Instance()->getItemSprite(item);
  DiceUI& dice = *b.scene->diceUI;
  dice.open();
  b.seconds(1);
  // Each state is set and then followed by buttonUpdate, so the pictures for kayaku 5 and for
  // dice3SelectFlg are requested as well as those for kayaku 0.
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
  // An empty record would satisfy the check above, so a minimum of requests is required too.
  EXPECT_GT(engine::SpriteCheck::requested().size(), 30u);
}

// Shown more than half again as large as their native size (a map icon in a square's popup), the
// sprites are drawn dense enough for it, so no popup shows a blocky, blown-up picture.
TEST(SpriteSources, SpritesShownLargerThanNativeAreDrawnDenseEnough) {
  BoardFixture b({}, 1080, 2340);
  GameScene& s = *b.scene;
  const float stageScale = b.h.world().module<engine::UiSystem>().stage().scale;
  std::vector<std::string> blocky;
  const auto check = [&](engine::GameObject& root) {
    std::vector<engine::GameObject*> stack{&root};
    while (!stack.empty()) {
      engine::GameObject* g = stack.back();
      stack.pop_back();
      // Skipping before the children are pushed leaves out a hidden object's whole branch.
      if (!g->activeInHierarchy()) continue;
      for (const auto& child : g->children())
        stack.push_back(child.get());
      const auto* image = g->getComponent<engine::Image>();
      const engine::Sprite* sprite = image ? image->sprite() : nullptr;
      if (!sprite || sprite->source.empty() || sprite->border != glm::vec4(0) || !sprite->pixels()) continue;
      const engine::Rect r = g->rectTransform()->rect();
      const glm::vec3 scale = g->transform().lossyScale();
      const float shown = std::max(r.width * std::abs(scale.x), r.height * std::abs(scale.y));
      const float native = std::max(sprite->size.x, sprite->size.y);
      if (shown <= native * 1.5f) continue;
      // Pixels divided by the stage scale give stage units, the unit of shown. A sprite of native
      // size 100 shown at 200 is past the 150 limit and needs 150 units, which at a stage scale of
      // 2 is 300 pixels.
      const float drawn = static_cast<float>(std::max(sprite->width, sprite->height)) / stageScale;
      if (drawn < shown * 0.75f) blocky.push_back(g->name() + ": " + sprite->source);
    }
  };
  // The casts give the list one element type, which auto needs to deduce it.
  const auto pops = {static_cast<BoardPop*>(s.penguinBankMasPop.get()), static_cast<BoardPop*>(s.kansyasaiMasPop.get()),
                     static_cast<BoardPop*>(s.rewardMasPop.get()), static_cast<BoardPop*>(s.miniGameMasPop.get()),
                     static_cast<BoardPop*>(s.warpEventMasPop.get())};
  for (BoardPop* pop : pops) {
    ASSERT_NE(pop, nullptr);
    pop->open();
    b.seconds(0.5);
    check(pop->gameObject());
    pop->close();
    b.seconds(0.5);
  }
  for (int itemNo : {10, 120, 160, 210, 301, 311, 312, 313, 314, 315, 316, 317, 318, 331, 333, 335, 337}) {
    s.itemSetsumeiPop->open(itemNo);
    b.seconds(0.5);
    check(s.itemSetsumeiPop->gameObject());
    s.itemSetsumeiPop->close();
    b.seconds(0.5);
  }
  // unique drops only neighbouring duplicates, so the sort comes first; a sprite seen in several
  // popups under the same object name is then listed once.
  std::sort(blocky.begin(), blocky.end());
  blocky.erase(std::unique(blocky.begin(), blocky.end()), blocky.end());
  EXPECT_EQ(blocky, std::vector<std::string>{});
}

}  // namespace
