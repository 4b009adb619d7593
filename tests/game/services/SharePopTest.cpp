#include "services/SharePop.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "app/MainEngine.h"
#include "app/SceneController.h"
#include "app/TitleScene.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/UniWebAd.h"
#include "support/GameHarness.h"
#include "support/NetWait.h"

namespace {

namespace fs = std::filesystem;
using engine::PixelBlock;

TEST(SharePopGeometry, PhotoClipAndCardCropByScreen) {
  struct Case {
    int w, h;
    PixelBlock clip;  // the photo's part with the stage's proportions
    PixelBlock card;  // the card (440 x 440 at (0, 120) on the stage)
  };
  const Case cases[] = {
      {640, 1120, {0, 0, 640, 1120}, {100, 460, 440, 440}},
      {1080, 2340, {0, 225, 1080, 1890}, {169, 1001, 742, 742}},
      {1080, 1890, {0, 0, 1080, 1890}, {169, 776, 742, 742}},
      // Fitted by height: the position scales as the size does (2048 / 1120), not by 1536 / 640.
      {1536, 2048, {183, 0, 1170, 2048}, {366, 841, 804, 804}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SharePop::clipRect(c.w, c.h), c.clip) << c.w << "x" << c.h;
    EXPECT_EQ(SharePop::cardCrop(c.w, c.h, {0, 120}, {440, 440}), c.card) << c.w << "x" << c.h;
  }
  // A block reaching past the capture is kept inside it.
  EXPECT_EQ(SharePop::cardCrop(640, 1120, {600, -700}, {440, 440}), (PixelBlock{200, 0, 440, 440}));
  EXPECT_EQ(SharePop::cardCrop(640, 1120, {0, 0}, {900, 2000}), (PixelBlock{0, 0, 640, 1120}));
}

TEST(SharePopGeometry, PartIconFollowsTheLevel) {
  EXPECT_EQ(SharePop::partsIconName(7, 1), "パーツのアイコン7a");
  EXPECT_EQ(SharePop::partsIconName(7, 2), "パーツBのアイコン7a");
  EXPECT_EQ(SharePop::partsIconName(20, 3), "パーツCのアイコン20a");
}

std::string fileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The title scene drawn offscreen at a screen size, with its share popup.
struct ShareTitle {
  explicit ShareTitle(int w = 640, int h = 1120) : h(w, h) {
    opened = this->h.world().module<engine::RenderSystem>().open("share", w, h, true);
    this->h.until([] {
      auto* s = dynamic_cast<TitleScene*>(SceneController::Instance()->currentScene());
      return s && s->_startFlg;
    });
    title = dynamic_cast<TitleScene*>(SceneController::Instance()->currentScene());
    pop = title ? title->sharePop.get() : nullptr;
  }
  engine::Platform& platform() { return h.world().module<engine::Platform>(); }
  bool shared(std::size_t n) {
    return framesUntil(h.world(), [&] { return platform().shares().size() >= n; }, 20);
  }
  GameHarness h;
  bool opened = false;
  TitleScene* title = nullptr;
  SharePop* pop = nullptr;
};

// Sea blue (the card's top) against the frame's cream.
bool bluish(engine::Color c) {
  return c.b > c.r + 0.15f;
}

TEST(SharePop, TheCardIsCroppedWrittenAndSharedOncePerPress) {
  struct Case {
    int w, h;
    PixelBlock card;
  };
  for (const Case& c : {Case{640, 1120, {100, 460, 440, 440}}, Case{1080, 2340, {169, 1001, 742, 742}},
                        Case{1536, 2048, {366, 841, 804, 804}}}) {
    ShareTitle t(c.w, c.h);
    ASSERT_TRUE(t.opened && t.pop);
    t.pop->open_titleScene();
    t.h.seconds(0.5);
    // Two presses in the frame before the capture: one share.
    t.pop->share();
    t.pop->onButtonFlg |= 4;
    ASSERT_TRUE(t.shared(1)) << c.w << "x" << c.h;
    t.h.seconds(0.5);
    EXPECT_EQ(t.platform().shares().size(), 1u) << c.w << "x" << c.h;
    const auto& s = t.platform().shares().front();
    EXPECT_EQ(s.text, SharePop::shareMessage());
    EXPECT_EQ(s.url, "");
    EXPECT_EQ(s.imagePath, t.h.dataDir() + "/myImage.png");
    auto png = engine::Bitmap::loadPng(s.imagePath);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), c.card.width);
    EXPECT_EQ(png->height(), c.card.height);
    // The crop holds the card from its top edge: sea a few rows down, centre and both sides.
    const int row = png->height() / 30;
    for (int x : {png->width() / 6, png->width() / 2, png->width() * 5 / 6})
      EXPECT_TRUE(bluish(png->at(x, row))) << c.w << "x" << c.h << " at " << x;
    EXPECT_EQ(fileText(t.platform().shareDir() + "/share.txt"), SharePop::shareMessage() + "\n");
    EXPECT_EQ(fileText(t.platform().shareDir() + "/myImage.png"), fileText(s.imagePath));
    EXPECT_FALSE(fs::exists(s.imagePath + ".part"));
    EXPECT_TRUE(t.pop->gameObject().activeSelf()) << "the popup stays open after a share";
  }
}

TEST(SharePop, APhotoIsClippedScaledShownAndShared) {
  ShareTitle t(1080, 2340);
  ASSERT_TRUE(t.opened && t.pop);
  engine::GameObject* controls = t.h.world().createUIObject("photoControls");
  t.pop->photoControls = engine::Ref<engine::GameObject>(controls);
  t.pop->open_cameraUI();
  t.pop->open_cameraUI();  // ignored while the capture runs
  EXPECT_TRUE(t.pop->isRecording);
  t.h.frames(2);
  EXPECT_FALSE(t.pop->isRecording);
  EXPECT_TRUE(controls->activeSelf());
  ASSERT_TRUE(t.pop->screenShot1_2 && t.pop->screenShot1_3);
  EXPECT_EQ(t.pop->screenShot1_1->height(), 1890) << "only the photo's rows are read back";
  EXPECT_EQ(t.pop->screenShot1_2->width(), 1080);
  EXPECT_EQ(t.pop->screenShot1_2->height(), 1890);
  EXPECT_EQ(t.pop->screenShot1_3->width(), 640);
  EXPECT_EQ(t.pop->screenShot1_3->height(), 1120);
  EXPECT_EQ(t.pop->shareImage2->getComponent<engine::Image>()->sprite(), t.pop->texture_sprite.get());
  EXPECT_FALSE(t.pop->frameSquare->activeSelf());
  EXPECT_TRUE(t.pop->frameLong->activeSelf());
  t.h.seconds(0.5);
  EXPECT_FLOAT_EQ(t.pop->waku->transform().localScale().x, 1);
  t.pop->share();
  ASSERT_TRUE(t.shared(1));
  auto png = engine::Bitmap::loadPng(t.platform().shares().front().imagePath);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), 640);
  EXPECT_EQ(png->height(), 1120);
  EXPECT_FALSE(t.pop->shareRecordFrameImage->activeSelf());
}

TEST(SharePop, AFailedWriteSharesNothingNotEvenTheOldPicture) {
  ShareTitle t;
  ASSERT_TRUE(t.opened && t.pop);
  // An earlier share left its picture; now the file's place is taken by a folder.
  fs::create_directories(t.platform().shareDir());
  std::ofstream(t.platform().shareDir() + "/myImage.png") << "old";
  fs::create_directories(t.h.dataDir() + "/myImage.png/in-the-way");
  t.pop->open_titleScene();
  t.h.seconds(0.5);
  t.pop->share();
  ASSERT_TRUE(framesUntil(t.h.world(), [] { return GameHarness::logCount("シェア画像を書き出せませんでした") > 0; }, 20));
  t.h.frames(5);
  EXPECT_TRUE(t.platform().shares().empty());
  EXPECT_EQ(fileText(t.platform().shareDir() + "/myImage.png"), "old");
  EXPECT_FALSE(fs::exists(t.h.dataDir() + "/myImage.png.part"));
  EXPECT_FALSE(t.pop->isRecording);
}

TEST(SharePop, CardsOfTheOccasionsAndTheRectangleSlot) {
  ShareTitle t;
  ASSERT_TRUE(t.pop);
  Pro::Instance()->spriteAtlasLoad();  // the board's, the depot's and the minigame's atlas
  StatusManager::Instance()->items[StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + 5] = 2;
  UniWebAd* rect = MainEngine::Instance()->ad600x500;
  struct Case {
    const char* what;
    std::function<void(SharePop&)> open;
    const char* card;
    const char* icon;  // nullptr: hidden
    glm::vec2 iconAt;
    bool stopsRectangle;
  };
  const Case cases[] = {
      {"title", [](SharePop& p) { p.open_titleScene(); }, "シェア_5", nullptr, {}, false},
      {"menu", [](SharePop& p) { p.open_menuPop(); }, "シェア_5", nullptr, {}, false},
      {"station", [](SharePop& p) { p.open_stationKaihouKanryouEnsyutsu(12); }, "シェア_3", "各駅のアイコン12a", {0, 38}, true},
      {"animal", [](SharePop& p) { p.open_animalGetKanryouEnsyutsu(3); }, "シェア_4", "海底の仲間_3a", {8, 14}, true},
      {"part", [](SharePop& p) { p.open_partsKanseiKanryouEnsyutsu(5); }, "シェア_2", "パーツBのアイコン5a", {0, 0}, true},
      {"minigame", [](SharePop& p) { p.open_penguinGetResultEnsyutsu(); }, "シェア_1", nullptr, {}, true},
      {"ending", [](SharePop& p) { p.open_endingEnsyutsu(); }, "シェア_6", nullptr, {}, true},
  };
  for (const Case& c : cases) {
    rect->_start(nullptr);
    c.open(*t.pop);
    EXPECT_EQ(rect->is_start(), !c.stopsRectangle) << c.what;
    const engine::Sprite* card = t.pop->shareImage1->getComponent<engine::Image>()->sprite();
    ASSERT_NE(card, nullptr) << c.what;
    EXPECT_EQ(card->name, c.card) << c.what;
    EXPECT_EQ(t.pop->shareImageCenter->activeSelf(), c.icon != nullptr) << c.what;
    if (c.icon) {
      const engine::Sprite* icon = t.pop->shareImageCenter->getComponent<engine::Image>()->sprite();
      ASSERT_NE(icon, nullptr) << c.what;
      EXPECT_EQ(icon->name, c.icon) << c.what;
      EXPECT_EQ(t.pop->shareImageCenter->rectTransform()->anchoredPosition(), c.iconAt) << c.what;
    }
    t.h.seconds(0.5);
    // Closing starts the slot again only over a presentation still shown.
    for (bool behind : {false, true}) {
      rect->_stop();
      t.pop->rectangleBehind = [behind] { return behind; };
      t.pop->close();
      EXPECT_EQ(rect->is_start(), behind) << c.what;
    }
    t.h.seconds(0.5);
    EXPECT_FALSE(t.pop->gameObject().activeSelf()) << c.what;
  }
}

}  // namespace
