#include "board/layout/BoardLayout.h"

#include "board/hud/Tutorial.h"
#include "board/hud/TutorialPop.h"
#include "board/layout/PenguinModel.h"
#include "board/world/Penguin.h"
#include "board/layout/HudParts.h"
#include "board/scene/GameScene.h"
#include "engine/assets/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

namespace {

// Beside cell (7, 95), where a new game's train stands: 4 world units a cell, (150, 100) the centre.
constexpr glm::vec3 kTutorialPenguinPosition{4 * (7 - 150) - 5.0f, 0, 4 * (100 - 95) + 2.0f};

engine::Image* picture(GameObject* parent, const std::string& name, const std::string& spriteName, Color fallback,
                       glm::vec2 pos, glm::vec2 size) {
  const engine::Sprite* s = HudParts::sprite(spriteName);
  engine::Image* i = ui::image(parent, name, s ? Color(1, 1, 1) : fallback, pos, size, s);
  i->setRaycastTarget(false);
  return i;
}

}  // namespace

// The tutorial's popup: a clear full-screen catcher, the frame low on the screen with the rocking
// penguin, the text and the next mark, and the finger above everything.
TutorialPop* BoardLayout::tutorialPop(GameObject* popLayer) {
  GameObject* root = ui::fill(popLayer, "tutorialPop");
  root->addComponent<engine::CanvasGroup>();
  auto* pop = root->addComponent<TutorialPop>();

  engine::Image* bg = ui::image(root, "bg", Color(0, 0, 0, 0), {0, 0}, {0, 0});
  bg->gameObject().rectTransform()->stretch();
  bg->setRaycastTarget(true);
  pop->bg = engine::Ref<engine::Image>(bg);
  pop->addButton(&bg->gameObject(), 1);

  GameObject* waku = &HudParts::frame(root, "waku", {0, -230}, {600, 240})->gameObject();
  pop->waku = engine::Ref<GameObject>(waku);
  engine::Image* icon = picture(waku, "penguinIcon", "チュートリアル_ペンギン", Color::rgb255(40, 60, 90),
                                {-215, 10}, {130, 130});
  icon->transform().setLocalEulerAngles({0, 0, 40});
  pop->penguinIcon = engine::Ref<engine::Image>(icon);
  engine::Text* text = HudParts::label(waku, "eventText", "", 26, {65, 10}, {400, 190}, HudParts::kDarkInk,
                                       engine::TextAnchor::MiddleLeft);
  text->setWrap(true);
  text->gameObject().addComponent<engine::CanvasGroup>();
  pop->eventText = engine::Ref<engine::Text>(text);
  // The next mark's place is counted from the frame's inner left edge.
  GameObject* markOrigin = ui::node(waku, "nextOKOrigin", {-240, 0});
  engine::Image* next = picture(markOrigin, "nextOKImage", "チュートリアル_次へ", Color::rgb255(230, 120, 40),
                                TutorialPop::NEXT_OK_IMAGE_POSITION, {44, 36});
  next->gameObject().setActive(false);
  pop->nextOKImage = engine::Ref<engine::Image>(next);

  engine::Image* yubi = picture(root, "yubiImage", "チュートリアル_ゆび", Color(1, 1, 1), {0, 0}, {80, 96});
  yubi->gameObject().setActive(false);
  pop->yubiImage = engine::Ref<engine::Image>(yubi);

  root->setActive(false);
  return pop;
}

void BoardLayout::buildTutorialPop(GameScene& scene, GameObject* popLayer) {
  TutorialPop* pop = tutorialPop(popLayer);
  pop->gameScene = engine::Ref<GameScene>(&scene);
  scene.tutorialPop = engine::Ref<TutorialPop>(pop);
}

// The step machines, and the penguin the opening looks at: beside the new game's first square,
// facing the camera's yaw 0.
void BoardLayout::buildTutorial(GameScene& scene, GameObject* group) {
  auto* tutorial = group->addComponent<Tutorial>();
  tutorial->gameScene = engine::Ref<GameScene>(&scene);
  GameObject* penguin = PenguinModel::build(scene.dorvalin.get(), "tutorialPenguin", -1);
  penguin->transform().setLocalPosition(kTutorialPenguinPosition);
  penguin->transform().setLocalEulerAngles({0, 0, 0});
  // Only looked at: its tap box would take the board's drags and taps beside the first square.
  penguin->getComponent<engine::BoxCollider>()->setEnabled(false);
  tutorial->tutorialPenguin = engine::Ref<Penguin>(penguin->getComponent<Penguin>());
  scene.tutorial = engine::Ref<Tutorial>(tutorial);
  group->setActive(false);
}
