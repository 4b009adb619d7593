/*
 * Builds the objects of the title scene in code and stores the ones TitleScene needs in its Refs.
 * buildTitleScene creates the scene component first and then passes it to the build functions,
 * which add their part to a canvas and fill in the fields. Nothing is started here: the title UI,
 * the loading cover and the popups built here are left inactive, and TitleScene or a popup's open
 * shows them later. Within a parent the order of creation matters, as backgrounds are made before
 * what lies on them.
 */
#include "app/TitleSceneLayout.h"

#include <string>

#include "app/GashitsuSettingPop.h"
#include "app/LinePop.h"
#include "app/LoadingCoverImage.h"
#include "app/LoadingTemplate.h"
#include "app/MyLoading.h"
#include "app/SaveNoticePop.h"
#include "app/TitleScene.h"
#include "engine/render/ScreenCover.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/SharePop.h"
#include "services/TavoPushIOS.h"

using namespace engine;

namespace {

const Color kWhite(1, 1, 1, 1);
const Color kInk = Color::rgb255(24, 52, 84);
const Color kDim(0, 0.05f, 0.12f, 0.6f);

// A sprite of the title's own atlas (content/sprites/title/).
const Sprite* art(const std::string& name) {
  // An empty name means no picture, and the atlas is not asked for. A name the atlas lacks
  // likewise ends in a null sprite.
  if (name.empty()) return nullptr;
  SpriteAtlas* atlas = World::current().module<AssetManager>().loadAtlas("title");
  return atlas ? atlas->find(name) : nullptr;
}

Image* picture(GameObject* parent, const std::string& name, const char* sprite, glm::vec2 pos, glm::vec2 size) {
  Image* img = ui::image(parent, name, kWhite, pos, size, art(sprite));
  // Decoration must not catch taps, or the logo and the prompt would block the start tap meant for
  // titleUI_bg behind them.
  img->setRaycastTarget(false);
  return img;
}

// A control: a picture with a button and a centred label.
GameObject* control(GameObject* parent, const std::string& name, const char* sprite, glm::vec2 pos,
                    glm::vec2 size, const std::string& label, float fontSize, Color labelColor = kWhite) {
  Button* b = ui::button(parent, name, kWhite, pos, size, art(sprite));
  // The label is a child of the button with the same size, so it stays centred and moves along
  // when TitleScene shifts the button.
  Text* t = ui::text(&b->gameObject(), "label", label, fontSize, labelColor, {0, 0}, size);
  t->setBold(true);
  return &b->gameObject();
}

GameObject* dimmer(GameObject* parent, const std::string& name) {
  // Far larger than the canvas, so it covers the screen whatever its shape. Unlike picture, it
  // leaves the image open to taps.
  Image* dim = ui::image(parent, name, kDim, {0, 0}, {4000, 4000});
  return &dim->gameObject();
}

// A popup root: fills the canvas, carries the opacity group, hidden until opened.
GameObject* popupRoot(GameObject* popLayer, const std::string& name) {
  // The root is returned still active; the builders switch it off themselves once the children and
  // Refs are in place.
  GameObject* root = ui::fill(popLayer, name);
  root->addComponent<CanvasGroup>();
  return root;
}

void buildLogo(TitleScene& scene, GameObject* titleUI) {
  // The height 321 is also the rest position in TitleScene::startLogoAndPrompt, so the two have to
  // change together.
  GameObject* logo = ui::node(titleUI, "logo", {0, 321}, {560, 240});
  // The plate centred, its train standing on the plate's track at the left.
  picture(logo, "logoPlate", "logoPlate", {0, -10}, {540, 190});
  // The left edge lies at -170 - 64 = -234, still inside the plate, which reaches from -270 to
  // 270.
  picture(logo, "train", "train", {-170, -43}, {128, 80});
  Text* title =
      ui::text(logo, "logoText", "ドルヴァリン", 66, Color::rgb255(255, 226, 120), {50, 22}, {440, 90});
  title->setBold(true);
  title->setOutline(Color::rgb255(120, 60, 10), 3);
  ui::text(logo, "logoSub", "ペンギン海底鉄道", 30, Color::rgb255(200, 236, 255), {60, -42}, {440, 44});
  GameObject* bubbleRoot = ui::node(logo, "bubbles", {0, 0}, {560, 240});
  for (int i = 0; i < 6; ++i) {
    // The sizes repeat as 18, 22, 26, so neighbouring bubbles differ.
    const float size = 18.0f + 4.0f * static_cast<float>(i % 3);
    Image* b = picture(bubbleRoot, "bubble" + std::to_string(i), "bubble",
                       {TitleScene::BUBBLE_X, TitleScene::BUBBLE_Y}, {size, size});
    // The position in this list sets the start time: TitleScene::startBubbles delays each bubble
    // by 0.5 times its index.
    scene.bubbles.emplace_back(&b->gameObject());
  }
  scene.logo = Ref<GameObject>(logo);
}

void buildTitleUI(TitleScene& scene, GameObject* uiLayer) {
  GameObject* titleUI = ui::fill(uiLayer, "titleUI");
  // Invisible, but it takes the taps. It is created before the buttons and so lies behind them: a
  // tap beside the buttons starts the game, a tap on one does not.
  Image* bg = ui::image(titleUI, "titleUI_bg", Color(0, 0, 0, 0), {0, 0}, {4000, 4000});
  scene.titleUI_bg = Ref<GameObject>(&bg->gameObject());
  buildLogo(scene, titleUI);
  GameObject* prompt = ui::node(titleUI, "startImage", {0, -250}, {440, 76});
  // The blinking works on this group's opacity. Without it TitleScene::startLogoAndPrompt would
  // leave the prompt standing still.
  prompt->addComponent<CanvasGroup>();
  picture(prompt, "plate", "startPlate", {0, 0}, {440, 76});
  Text* tap = ui::text(prompt, "label", "タップしてスタート", 38, kWhite, {0, 0}, {440, 76});
  tap->setBold(true);
  scene.startImage = Ref<GameObject>(prompt);
  // The heights of this and the next two buttons are starting values; TitleScene::_start moves
  // them by adjY.
  scene.privacyPolicyButton = Ref<GameObject>(
      control(titleUI, "privacyPolicyButton", "privacyButton", {196, 505}, {224, 58}, "プライバシーポリシー", 19));
  scene.lineButton =
      Ref<GameObject>(control(titleUI, "lineButton", "lineButton", {-136, -478}, {240, 84}, "友だち追加", 30));
  scene.shareButton =
      Ref<GameObject>(control(titleUI, "shareButton", "shareButton", {136, -478}, {240, 84}, "シェア", 30));
  // Stays hidden until TitleScene::_start switches it on.
  titleUI->setActive(false);
  scene.titleUI = Ref<GameObject>(titleUI);
}

void buildCover(TitleScene& scene, GameObject* uiLayer) {
  // Added to the same layer after the title UI, so that it lies over it.
  GameObject* cover = ui::fill(uiLayer, "loadingCoverImage");
  cover->addComponent<CanvasGroup>();
  ui::image(cover, "bg", Color::rgb255(8, 40, 66), {0, 0}, {4000, 4000})->gameObject().addComponent<engine::ScreenCover>();
  // The same loading animation as the overlay, in the same place.
  MyLoading* loading = buildLoadingPanel(cover);
  // Hidden until the cover's first step has seen whether the overlay shows its own.
  loading->gameObject().getComponent<CanvasGroup>()->setAlpha(0);
  auto* coverImage = cover->addComponent<LoadingCoverImage>();
  coverImage->loading = Ref<MyLoading>(loading);
  scene.loadingCoverImage = Ref<LoadingCoverImage>(coverImage);
  cover->setActive(false);
}

void buildGashitsuPop(TitleScene& scene, GameObject* popLayer) {
  GameObject* root = popupRoot(popLayer, "gashitsuSettingPop");
  // This dimmer is not handed to the popup, unlike in the two popups below. It darkens the title
  // and keeps taps away from it.
  dimmer(root, "bg");
  GameObject* waku = &picture(root, "waku", "frameGashitsu", {0, 0}, {540, 640})->gameObject();
  ui::text(waku, "title", "画質設定", 44, kInk, {0, 240}, {480, 70})->setBold(true);
  ui::text(waku, "note", "端末に合った画質をえらんでね", 24, kInk, {0, 180}, {480, 40});
  auto* pop = root->addComponent<GashitsuSettingPop>();
  pop->waku = Ref<GameObject>(waku);
  // The three choices stand 110 apart (90, -20, -130) and are 96 high, which leaves a gap of 14
  // between them.
  pop->highButton =
      Ref<GameObject>(control(waku, "highButton", "", {0, 90}, {400, 96}, "高画質", 32, kInk));
  pop->normalButton =
      Ref<GameObject>(control(waku, "normalButton", "", {0, -20}, {400, 96}, "標準", 32, kInk));
  pop->lowButton =
      Ref<GameObject>(control(waku, "lowButton", "", {0, -130}, {400, 96}, "低画質", 32, kInk));
  pop->okButton = Ref<GameObject>(control(waku, "okButton", "okButton", {0, -245}, {240, 92}, "OK", 40));
  root->setActive(false);
  scene.gashitsuSettingPop = Ref<GashitsuSettingPop>(pop);
}

void buildLinePop(TitleScene& scene, GameObject* popLayer) {
  GameObject* root = popupRoot(popLayer, "linePop");
  auto* pop = root->addComponent<LinePop>();
  // Kept as a Ref because a tap beside the frame counts as a button: in TitleScene::closeOrRun the
  // background closes the popup just like the return button.
  pop->bg = Ref<GameObject>(dimmer(root, "bg"));
  GameObject* waku = &picture(root, "waku", "frameLine", {0, 0}, {520, 560})->gameObject();
  ui::text(waku, "title", "友だち追加", 42, kInk, {0, 200}, {460, 70})->setBold(true);
  ui::text(waku, "message", "公式アカウントを友だちに追加して\n最新情報を受け取ろう！", 26, kInk, {0, 70},
           {460, 140});
  pop->friendButton =
      Ref<GameObject>(control(waku, "friendButton", "friendButton", {0, -70}, {380, 96}, "友だち追加する", 30));
  pop->returnButton =
      Ref<GameObject>(control(waku, "returnButton", "returnButton", {0, -190}, {240, 76}, "もどる", 28));
  pop->waku = Ref<GameObject>(waku);
  root->setActive(false);
  scene.linePop = Ref<LinePop>(pop);
}

void buildSaveNoticePop(TitleScene& scene, GameObject* popLayer) {
  GameObject* root = popupRoot(popLayer, "saveNoticePop");
  auto* pop = root->addComponent<SaveNoticePop>();
  // The dimmer takes the taps that would otherwise reach the title below.
  pop->bg = Ref<GameObject>(dimmer(root, "bg"));
  GameObject* waku = &picture(root, "waku", "frameSaveNotice", {0, 0}, {520, 480})->gameObject();
  // The popup gets the text objects rather than their Text components, so the component has to be
  // looked up through getComponent, as in the next line.
  pop->titleText = Ref<GameObject>(&ui::text(waku, "title", "セーブデータ", 40, kInk, {0, 170}, {460, 64})->gameObject());
  pop->titleText->getComponent<Text>()->setBold(true);
  pop->messageText =
      Ref<GameObject>(&ui::text(waku, "message", "", 24, kInk, {0, 45}, {470, 170})->gameObject());
  pop->fileText =
      Ref<GameObject>(&ui::text(waku, "file", "", 19, kInk, {0, -75}, {470, 60})->gameObject());
  pop->okButton = Ref<GameObject>(control(waku, "okButton", "okButton", {0, -170}, {240, 92}, "OK", 40));
  pop->waku = Ref<GameObject>(waku);
  root->setActive(false);
  scene.saveNoticePop = Ref<SaveNoticePop>(pop);
}

}  // namespace

void buildTitleScene(World& world) {
  GameObject* root = world.createObject("TitleScene");
  // The component has to exist before the build functions run, since they write their Refs into
  // it.
  TitleScene* scene = root->addComponent<TitleScene>();
  // The canvases carry the numbers 0, 10 and 20 for the title, the popups and the ads, which keeps
  // the popups above the title.
  GameObject* uiLayer = ui::canvas(world, "UILayer", 0);
  // One picture from the water down to the sand, tall and wide enough for every screen shape.
  picture(uiLayer, "seabed", "seabed", {0, 0}, {900, 1600});
  buildTitleUI(*scene, uiLayer);
  buildCover(*scene, uiLayer);
  GameObject* popLayer = ui::canvas(world, "popLayer", 10);
  buildGashitsuPop(*scene, popLayer);
  buildLinePop(*scene, popLayer);
  // The share popup is built by its own function, which returns the finished component for the
  // Ref.
  scene->sharePop = Ref<SharePop>(buildSharePop(popLayer));
  buildSaveNoticePop(*scene, popLayer);
  scene->UILayer = Ref<GameObject>(uiLayer);
  scene->popLayer = Ref<GameObject>(popLayer);
  scene->adLayer = Ref<GameObject>(ui::canvas(world, "adLayer", 20));
  // Since tavo is set here, TitleScene::promotionRoutine waits for tavoPushIOSisStarted before it
  // goes on.
  scene->tavo = Ref<Component>(world.createObject("TavoPushIOS", root)->addComponent<TavoPushIOS>());
  world.createObject("MyAnalytics", root)->addComponent<MyAnalytics>();
}
