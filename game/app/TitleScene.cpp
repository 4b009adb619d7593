#include "app/TitleScene.h"

#include "app/FadeManager.h"
#include "app/SceneController.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UiFactory.h"
#include "services/AdManager.h"

void TitleScene::_start() {
  SceneBase::_start();
  _startFlg = true;
  AdManager::Instance()->chudanFukkiOn = false;
}

void TitleScene::onUpdate() {
  if (!_startFlg || FadeManager::Instance()->isFading()) return;
  if (world().module<engine::Input>().primaryPressed()) SceneController::Instance()->toScene("GameScene");
}

void registerTitleScene() {
  engine::World::current().scenes().registerScene("TitleScene", [](engine::World& world) {
    using namespace engine;
    GameObject* root = world.createObject("TitleScene");
    TitleScene* scene = root->addComponent<TitleScene>();
    GameObject* uiLayer = ui::canvas(world, "UILayer", 0);
    ui::image(uiLayer, "titleUI_bg", Color::rgb255(12, 74, 110), {0, 0}, {4000, 4000});
    ui::text(uiLayer, "logo", "ドルヴァリン", 72, Color::rgb255(255, 236, 160), {0, 321}, {600, 120});
    ui::text(uiLayer, "prompt", "タップしてスタート", 36, Color::rgb255(230, 248, 255), {0, -300}, {600, 80});
    scene->UILayer = Ref<GameObject>(uiLayer);
    scene->popLayer = Ref<GameObject>(ui::canvas(world, "popLayer", 10));
    scene->adLayer = Ref<GameObject>(ui::canvas(world, "adLayer", 20));
  });
}
