#include "board/layout/BoardLayout.h"

#include "board/camera/CameraUI.h"
#include "board/hud/Footer.h"
#include "board/hud/Tutorial.h"
#include "board/hud/UILayerController.h"
#include "board/progression/AnimalList.h"
#include "board/progression/MokuhyouList.h"
#include "board/progression/StationList.h"
#include "board/scene/GameScene.h"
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

const Color kBar = Color::rgb255(14, 58, 96);
const Color kInk = Color::rgb255(250, 250, 246);
const Color kPanel = Color::rgb255(230, 244, 250);

engine::Ref<GameObject> ref(GameObject* g) {
  return engine::Ref<GameObject>(g);
}

// A group the size of the stage, so its parts are placed in stage units and move together.
GameObject* stageGroup(GameObject* parent, const std::string& name) {
  return ui::node(parent, name, {0, 0}, {640, 1120});
}

GameObject* label(GameObject* parent, const std::string& name, const std::string& text, float size,
                  glm::vec2 pos, glm::vec2 box, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
  engine::Text* t = ui::text(parent, name, text, size, kInk, pos, box, align);
  t->setRaycastTarget(false);
  t->setOutline(Color::rgb255(10, 30, 50), 2);
  return &t->gameObject();
}

void buildFooter(GameScene& scene, GameObject* layer) {
  GameObject* g = stageGroup(layer, "footer");
  auto* footer = g->addComponent<Footer>();
  footer->gameScene = engine::Ref<GameScene>(&scene);
  ui::image(g, "footerBar", kBar, {0, -505}, {640, 110});
  engine::Button* dice = ui::button(g, "diceButton", Color::rgb255(255, 170, 50), {0, -500}, {240, 84});
  label(&dice->gameObject(), "label", "サイコロ", 34, {0, 0}, {240, 84});
  footer->diceButton = ref(&dice->gameObject());
  scene.footer = engine::Ref<Footer>(footer);
}

void buildCameraUI(GameScene& scene, GameObject* layer) {
  GameObject* g = stageGroup(layer, "cameraUI");
  g->addComponent<engine::CanvasGroup>();
  auto* overlay = g->addComponent<CameraUI>();
  overlay->gameScene = engine::Ref<GameScene>(&scene);
  engine::Button* shutter =
      ui::button(g, "shutterButton", Color::rgb255(250, 250, 250), {0, -470}, {120, 120});
  ui::image(&shutter->gameObject(), "lens", Color::rgb255(230, 70, 70), {0, 0}, {70, 70})
      ->setRaycastTarget(false);
  engine::Button* back = ui::button(g, "returnButton", Color::rgb255(70, 130, 200), {-240, -470}, {120, 70});
  label(&back->gameObject(), "label", "もどる", 28, {0, 0}, {120, 70});
  overlay->shutterButton = ref(&shutter->gameObject());
  overlay->returnButton = ref(&back->gameObject());
  g->setActive(false);
  scene.cameraUI = engine::Ref<CameraUI>(overlay);
}

// A hidden list screen with its header bar, footer bar and scroll area.
GameObject* listScreen(GameObject* layer, const std::string& name, const std::string& title) {
  GameObject* g = stageGroup(layer, name);
  ui::image(g, "background", kPanel, {0, 0}, {640, 1120});
  GameObject* head = &ui::image(g, "header", kBar, {0, 486}, {640, 148})->gameObject();
  label(head, "title", title, 36, {0, 0}, {600, 60});
  ui::image(g, "footer", kBar, {0, -559}, {640, 100});
  ui::node(g, "scroll", {0, -30}, {600, 860});
  g->setActive(false);
  return g;
}

void buildLists(GameScene& scene, UILayerController& layer, GameObject* parent) {
  GameObject* s = listScreen(parent, "stationList", "えき");
  auto* stations = s->addComponent<StationList>();
  stations->header = ref(s->find("header"));
  stations->footer = ref(s->find("footer"));
  stations->stationListScroll = ref(s->find("scroll"));
  GameObject* a = listScreen(parent, "animalList", "なかま");
  auto* animals = a->addComponent<AnimalList>();
  animals->footer = ref(a->find("footer"));
  animals->animalListScroll = ref(a->find("scroll"));
  GameObject* m = listScreen(parent, "mokuhyouList", "もくひょう");
  auto* goals = m->addComponent<MokuhyouList>();
  goals->header = ref(m->find("header"));
  goals->footer = ref(m->find("footer"));
  layer.stationList = engine::Ref<StationList>(stations);
  layer.animalList = engine::Ref<AnimalList>(animals);
  layer.mokuhyouList = engine::Ref<MokuhyouList>(goals);
}

}  // namespace

void BoardLayout::buildHud(GameScene& scene, GameObject* uiLayer) {
  GameObject* root = ui::fill(uiLayer, "uiLayerController");
  auto* layer = root->addComponent<UILayerController>();
  layer->gameScene = engine::Ref<GameScene>(&scene);
  engine::Image* bg = ui::image(root, "mainUI_bg", Color(0, 0, 0, 0), {0, 0}, {0, 0});
  bg->gameObject().rectTransform()->stretch();
  layer->mainUI_bg = ref(&bg->gameObject());
  scene.uiLayerController = engine::Ref<UILayerController>(layer);
  BoardLayout::buildHeader(scene, root);
  buildFooter(scene, root);
  buildCameraUI(scene, root);
  BoardLayout::buildDiceUI(scene, root);
  buildLists(scene, *layer, root);
  BoardLayout::buildMap(scene, root);
  GameObject* tutorial = stageGroup(root, "tutorial");
  scene.tutorial = engine::Ref<Tutorial>(tutorial->addComponent<Tutorial>());
  tutorial->setActive(false);
}
