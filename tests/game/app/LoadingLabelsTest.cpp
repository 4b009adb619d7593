#include <string>

#include <gtest/gtest.h>

#include "app/FadeManager.h"
#include "app/LoadingCoverImage.h"
#include "app/MyLoading.h"
#include "app/SceneController.h"
#include "app/TitleScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/GameHarness.h"

namespace {

// How opaque an object is drawn: 0 when it or a parent is inactive, else the product of the
// opacity groups on it and above it.
float shownAlpha(const engine::GameObject* g) {
  if (!g || !g->activeInHierarchy()) return 0;
  float a = 1;
  for (const engine::GameObject* p = g; p; p = p->parent())
    if (const auto* group = p->getComponent<engine::CanvasGroup>()) a *= group->alpha();
  return a;
}

const engine::GameObject* label(const engine::GameObject* root) {
  return root ? root->find("loadingPanel/loadingTextImage") : nullptr;
}

// From boot until the title stands alone, frame by frame: the overlay's "よみこみちゅう" and the
// title cover's never show together, the cover hops its dots like the overlay, and both panels
// sit in one place.
TEST(LoadingLabels, TheOverlaysAndTheCoversNeverShowTogether) {
  GameHarness h(1080, 2340);
  int overlayFrames = 0, coverFrames = 0;
  bool coverChecked = false;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    h.frames(1);
    const engine::GameObject* overlay = label(FadeManager::loading());
    auto* title = dynamic_cast<TitleScene*>(SceneController::Instance()->currentScene());
    const engine::GameObject* cover =
        title && title->loadingCoverImage ? label(&title->loadingCoverImage->gameObject()) : nullptr;
    const bool overlayShown = shownAlpha(overlay) > 0.01f;
    const bool coverShown = shownAlpha(cover) > 0.01f;
    ASSERT_FALSE(overlayShown && coverShown) << "frame " << frame;
    overlayFrames += overlayShown;
    coverFrames += coverShown;
    if (cover && overlay && !coverChecked) {
      coverChecked = true;
      const auto* coverPanel = cover->parent();
      const auto* overlayPanel = overlay->parent();
      EXPECT_EQ(coverPanel->rectTransform()->worldCorners(), overlayPanel->rectTransform()->worldCorners());
      EXPECT_NE(coverPanel->getComponent<MyLoading>(), nullptr);
      EXPECT_EQ(title->loadingCoverImage->loading.get(), coverPanel->getComponent<MyLoading>());
    }
  }
  EXPECT_TRUE(coverChecked);
  EXPECT_GT(overlayFrames, 0);
  EXPECT_GT(coverFrames, 0);
}

}  // namespace

#include "app/MainEngine.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SharePop.h"

namespace {

// The title's share popup: the picture "シェア_5" from its source, and the share text byte for byte,
// broken only at its own line feeds.
TEST(TitleShare, ThePictureAndTheTextAsTheTitleFormHasThem) {
  GameHarness h;
  ASSERT_TRUE(h.until([] {
    auto* s = dynamic_cast<TitleScene*>(SceneController::Instance()->currentScene());
    return s && s->_startFlg;
  }));
  auto* title = dynamic_cast<TitleScene*>(SceneController::Instance()->currentScene());
  SharePop& pop = *title->sharePop;
  pop.open_titleScene();
  const std::string expected =
      "★Dorvalin★\nアプリ→http://" + MainEngine::domain + "/qz-dorvalin\n#Dorvalin #Quillmont";
  EXPECT_EQ(SharePop::shareMessage(), expected);
  auto* text = pop.shareText->getComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), expected);
  EXPECT_FALSE(text->wrap());
  const engine::Sprite* picture = pop.shareImage1->getComponent<engine::Image>()->sprite();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->name, "シェア_5");
  EXPECT_NE(picture->source.find("content/sprites/ui_sprite_atlas_main_footer/シェア_5.svg"), std::string::npos);
}

}  // namespace
