#include "board/GameScene.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "services/AdManager.h"

void GameScene::_start() {
  SceneBase::_start();
  AdManager::Instance()->chudanFukkiOn = true;
}

void registerGameScene() {
  engine::World::current().scenes().registerScene("GameScene", [](engine::World& world) {
    using namespace engine;
    GameObject* root = world.createObject("GameScene");
    GameScene* scene = root->addComponent<GameScene>();
    GameObject* uiLayer = ui::canvas(world, "UILayer", 0);
    ui::image(uiLayer, "seabed", Color::rgb255(16, 96, 120), {0, 0}, {4000, 4000});
    ui::text(uiLayer, "boardLabel", "海底鉄道", 48, Color::rgb255(255, 255, 255), {0, 0}, {600, 100});
    scene->UILayer = Ref<GameObject>(uiLayer);
    scene->popLayer = Ref<GameObject>(ui::canvas(world, "popLayer", 10));
    scene->adLayer = Ref<GameObject>(ui::canvas(world, "adLayer", 20));
  });
}
