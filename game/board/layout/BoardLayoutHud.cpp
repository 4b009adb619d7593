/*
 * Builds the board's HUD as one tree below a root that carries the UILayerController. The footer,
 * the whale's money label and the camera overlay are made here, while the header, dice, lists, map
 * and tutorial come from other BoardLayout builders. A section made here gets a node with a
 * CanvasGroup and its component, which receives the scene and references to its widgets and is
 * then stored in the scene. The controller is stored before any section is built, and the footer
 * is handed to the gacha builder before it is stored itself.
 */
#include "board/layout/BoardLayout.h"

#include "board/camera/CameraUI.h"
#include "board/hud/Footer.h"
#include "board/hud/Notice.h"
#include "board/hud/SkillKujira.h"
#include "board/hud/UILayerController.h"
#include "board/layout/HudParts.h"
#include "board/progression/AnimalList.h"
#include "board/progression/StationList.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

namespace {

const Color kInk = Color::rgb255(250, 250, 246);

engine::Ref<GameObject> ref(GameObject* g) {
  return engine::Ref<GameObject>(g);
}

// A group the size of the stage, so its parts are placed in stage units and move together.
GameObject* stageGroup(GameObject* parent, const std::string& name) {
  // Children count from the centre, so the stage runs from -320 to 320 across and from -560 to 560
  // upwards. The dice button at y -494 with height 118 thus spans -553 to -435, just above the
  // bottom edge.
  return ui::node(parent, name, {0, 0}, {640, 1120});
}

GameObject* label(GameObject* parent, const std::string& name, const std::string& text, float size,
                  glm::vec2 pos, glm::vec2 box, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
  engine::Text* t = ui::text(parent, name, text, size, kInk, pos, box, align);
  // Text must not take part in hit tests, or a caption lying on a button could catch the press
  // meant for the button.
  t->setRaycastTarget(false);
  t->setOutline(Color::rgb255(10, 30, 50), 2);
  return &t->gameObject();
}

const engine::Sprite* footerSprite(const std::string& name) {
  const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_mainFooter();
  // Null while the atlas is not available; callers must test the result and choose a flat colour
  // instead, as footerButton and buildSkillRow do.
  return atlas ? atlas->find(name) : nullptr;
}

// A footer button drawn by its sprite (a panel of the fallback colour while the atlas is missing),
// with its caption along its foot.
engine::Image* footerButton(GameObject* parent, const std::string& name, const std::string& spriteName,
                            const std::string& caption, Color fallback, glm::vec2 pos, glm::vec2 size) {
  const engine::Sprite* s = footerSprite(spriteName);
  // With a sprite the tint is white so that the art keeps its own colours; the fallback colour is
  // used just when there is no sprite.
  engine::Button* b = ui::button(parent, name, s ? Color(1, 1, 1) : fallback, pos, size, s);
  // The caption's centre lies 16 above the lower edge: for a height of 96 that is -48 + 16 = -32.
  // An empty caption makes no label, which the skill, charge and dice buttons use.
  if (!caption.empty()) label(&b->gameObject(), "label", caption, 20, {0, -size.y * 0.5f + 16}, {size.x, 26});
  // The image sits on the same object as the button, so the reference handed out leads to both the
  // picture and the clickable object.
  return b->gameObject().getComponent<engine::Image>();
}

engine::Ref<Notice> badge(engine::Image* button, const std::string& name) {
  // The offset suits the 112 by 96 buttons: the badge covers x 28 to 56 and y 22 to 50, ending
  // flush with the right edge and 2 above the top. Another button size needs another offset.
  GameObject* b =
      &ui::image(&button->gameObject(), name, Color::rgb255(230, 40, 40), {42, 36}, {28, 28})->gameObject();
  b->getComponent<engine::Image>()->setRaycastTarget(false);
  label(b, "label", "!", 20, {0, 0}, {28, 28});
  auto* notice = b->addComponent<Notice>();
  // Hidden from the start, so a button shows no mark until its Notice object is switched on.
  b->setActive(false);
  return engine::Ref<Notice>(notice);
}

// Fills the skill fields of the footer: the background, three buttons with their interval texts,
// and the charge button. The footer component must exist already, since the references are written
// straight into it.
void buildSkillRow(Footer& f, GameObject* g) {
  const engine::Sprite* bgSprite = footerSprite("メイン画面_スキル背景");
  engine::Image* bg = ui::image(g, "skillBg", bgSprite ? Color(1, 1, 1) : Color(0.04f, 0.14f, 0.25f, 0.72f),
                                {-150, -398}, {330, 108}, bgSprite);
  bg->setRaycastTarget(false);
  f.skillBg = engine::Ref<engine::Image>(bg);
  const Color fallback[3] = {Color::rgb255(255, 138, 60), Color::rgb255(246, 192, 48),
                             Color::rgb255(154, 90, 230)};
  for (std::size_t i = 0; i < 3; ++i) {
    // Names and sprites count from 1 while the arrays count from 0: index 0 is skillButton1 with
    // the sprite スキル1_a.
    const std::string n = std::to_string(i + 1);
    // The centres come out at -255, -150 and -45, so the middle button shares its x with the
    // background. The row covers -303 to 3 inside a background from -315 to 15, a margin of 12 on
    // both sides.
    engine::Image* b = footerButton(g, "skillButton" + n, "スキル" + n + "_a", "", fallback[i],
                                    {-255 + 105 * static_cast<float>(i), -398}, {96, 96});
    f.skillButtons[i] = engine::Ref<engine::Image>(b);
    engine::Text* t =
        ui::text(&b->gameObject(), "skillButtonIntervalText", "", 22, kInk, {0, -30}, {110, 30});
    t->setRaycastTarget(false);
    t->setOutline(Color::rgb255(10, 30, 50), 2);
    f.skillButtonIntervalTexts[i] = engine::Ref<engine::Text>(t);
    // Empty and hidden at first; showing an interval needs both the text set and the object
    // switched on.
    t->gameObject().setActive(false);
  }
  // The height comes from the Footer constant, so the component and the layout agree on the
  // resting place. The button starts hidden.
  engine::Image* charge =
      footerButton(g, "skillChargeButton", "メイン画面_スキルチャージボタン", "", Color::rgb255(255, 90, 150),
                   {-150, Footer::SKILL_CHARGE_BUTTON_Y}, {150, 56});
  label(&charge->gameObject(), "label", "スキルチャージ", 18, {12, 0}, {110, 40});
  f.skillChargeButton = engine::Ref<engine::Image>(charge);
  charge->gameObject().setActive(false);
}

void buildFooter(GameScene& scene, GameObject* layer) {
  GameObject* g = stageGroup(layer, "footer");
  g->addComponent<engine::CanvasGroup>();
  auto* footer = g->addComponent<Footer>();
  footer->gameScene = engine::Ref<GameScene>(&scene);
  // The bar's edge strip reaches far below the stage, so no world shows under it on tall screens.
  engine::Image* bar = ui::image(g, "footerBar", Color(1, 1, 1), {0, -505}, {HudParts::kBarWidth, 110},
                                 HudParts::sprite("フッター_背景"));
  bar->setRaycastTarget(false);
  HudParts::edgeStrip(&bar->gameObject(), HudParts::kBarEdge, false);
  buildSkillRow(*footer, g);
  using Img = engine::Ref<engine::Image>;
  engine::Image* depot = footerButton(g, "penguinScoutButton", "メイン画面_車両基地ボタンb", "車両基地",
                                      Color::rgb255(74, 146, 230), {-256, -502}, {112, 96});
  footer->penguinScoutButton = Img(depot);
  footer->penguinScoutButtonNotice = badge(depot, "penguinScoutButtonNotice");
  engine::Image* stations = footerButton(g, "stationListButton", "メイン画面_駅ボタン", "えき",
                                         Color::rgb255(92, 200, 92), {-132, -502}, {112, 96});
  footer->stationListButton = Img(stations);
  footer->stationListButtonNotice = badge(stations, "stationListButtonNotice");
  // The dice button is larger than its neighbours: it reaches x 70 and they begin at 132 - 56 =
  // 76, leaving a gap of 6. Widening it by more than 12 would make it overlap them.
  engine::Image* dice = footerButton(g, "diceButton", "サイコロボタンa", "", Color::rgb255(255, 154, 46),
                                     {0, -494}, {140, 118});
  footer->diceButton = Img(dice);
  // A child of the dice button, so it moves with it; its x is the Footer's own constant, to be
  // changed there and not here.
  engine::Text* kayaku = ui::text(&dice->gameObject(), "kayakuText", "0", 30, kInk,
                                  {Footer::KAYAKU_TEXT_STOCK_X, -36}, {120, 36});
  kayaku->setRaycastTarget(false);
  kayaku->setOutline(Color::rgb255(90, 40, 0), 2);
  footer->kayakuText = engine::Ref<engine::Text>(kayaku);
  engine::Image* animals = footerButton(g, "animalListButton", "メイン画面_生き物ボタンb", "なかま",
                                        Color::rgb255(46, 195, 200), {132, -502}, {112, 96});
  footer->animalListButton = Img(animals);
  footer->animalListButtonNotice = badge(animals, "animalListButtonNotice");
  // The footer goes in as an argument because scene.footer is not set until the next statement;
  // the gacha builder must not look for this footer through the scene.
  BoardLayout::buildFooterGacha(scene, *footer, g);
  scene.footer = engine::Ref<Footer>(footer);
}

// The gold whale's money label: a coin and the amount, hidden until the whale pays.
void buildSkillKujira(GameScene& scene, GameObject* layer) {
  GameObject* g = ui::node(layer, "skillKujira", {-105, 200}, {300, 64});
  g->addComponent<engine::CanvasGroup>();
  // This local name hides the label helper above, so inside this function the texts are made by
  // the part lambda.
  auto* label = g->addComponent<SkillKujira>();
  label->gameScene = engine::Ref<GameScene>(&scene);
  engine::Image* plate = ui::image(g, "plate", Color(0.04f, 0.14f, 0.25f, 0.75f), {0, 0}, {300, 64});
  plate->setRaycastTarget(false);
  ui::image(g, "coin", Color::rgb255(255, 206, 64), {-118, 0}, {40, 40})->setRaycastTarget(false);
  const Color gold = Color::rgb255(255, 214, 80);
  // Gives the three texts one colour and outline and keeps them out of hit tests; they differ in
  // size, box and alignment.
  const auto part = [&](const char* name, const char* text, float size, glm::vec2 pos, glm::vec2 box,
                        engine::TextAnchor align) {
    engine::Text* t = ui::text(g, name, text, size, gold, pos, box, align);
    t->setRaycastTarget(false);
    t->setOutline(Color::rgb255(90, 50, 0), 2);
    return engine::Ref<engine::Text>(t);
  };
  // The whole part ends at -10 + 80 = 70, where the hundredths begin (90 - 20), and the unit's box
  // ends at 148, just inside the plate's edge at 150. The plus sign belongs to this first text, so
  // whoever rewrites it has to write the sign again.
  label->moneyText1 = part("moneyText1", "+0.", 40, {-10, 0}, {160, 50}, engine::TextAnchor::MiddleRight);
  label->moneyText2 = part("moneyText2", "00", 28, {90, -4}, {40, 40}, engine::TextAnchor::MiddleLeft);
  label->moneyText3 = part("moneyText3", "", 40, {128, 0}, {40, 50}, engine::TextAnchor::MiddleLeft);
  g->setActive(false);
  scene.skillKujira = engine::Ref<SkillKujira>(label);
}

void buildCameraUI(GameScene& scene, GameObject* layer) {
  GameObject* g = stageGroup(layer, "cameraUI");
  g->addComponent<engine::CanvasGroup>();
  auto* overlay = g->addComponent<CameraUI>();
  overlay->gameScene = engine::Ref<GameScene>(&scene);
  engine::Button* shutter = ui::button(g, "shutterButton", Color(1, 1, 1), {0, -470}, {120, 120},
                                       HudParts::sprite("写真_シャッターボタン"));
  engine::Image* back =
      HudParts::button(g, "returnButton", "もどる", HudParts::kCancel, {-240, -470}, {120, 70});
  // The overlay keeps the button objects, not their images as the footer does.
  overlay->shutterButton = ref(&shutter->gameObject());
  overlay->returnButton = ref(&back->gameObject());
  g->setActive(false);
  scene.cameraUI = engine::Ref<CameraUI>(overlay);
}

void buildLists(GameScene& scene, UILayerController& layer, GameObject* parent) {
  BoardLayout::buildStationList(scene, layer, parent);
  AnimalList* animals = BoardLayout::buildAnimalList(scene, parent);
  // The animal list builder returns its component and the link to the controller is made here; the
  // station and goal builders receive the controller as an argument.
  layer.animalList = engine::Ref<AnimalList>(animals);
  BoardLayout::buildMokuhyouList(scene, layer, parent);
}

}  // namespace

void BoardLayout::buildHud(GameScene& scene, GameObject* uiLayer) {
  GameObject* root = ui::fill(uiLayer, "uiLayerController");
  auto* layer = root->addComponent<UILayerController>();
  layer->gameScene = engine::Ref<GameScene>(&scene);
  // Fully transparent and created with no size; stretching it afterwards makes it follow the
  // root's size on any screen.
  engine::Image* bg = ui::image(root, "mainUI_bg", Color(0, 0, 0, 0), {0, 0}, {0, 0});
  bg->gameObject().rectTransform()->stretch();
  layer->mainUI_bg = ref(&bg->gameObject());
  // Stored before the sections are built, so that their builders can already find the controller
  // in the scene.
  scene.uiLayerController = engine::Ref<UILayerController>(layer);
  BoardLayout::buildHeader(scene, root);
  buildFooter(scene, root);
  buildSkillKujira(scene, root);
  buildCameraUI(scene, root);
  BoardLayout::buildDiceUI(scene, root);
  buildLists(scene, *layer, root);
  BoardLayout::buildMap(scene, root);
  // The tutorial gets its own stage-sized group, created after the other sections.
  BoardLayout::buildTutorial(scene, stageGroup(root, "tutorial"));
}
