#include "services/InterAdScene.h"

#include "app/GSystemEvent.h"
#include "app/MyEventDispatcher.h"
#include "app/SceneController.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "services/UniWebAd.h"

void InterAdScene::onCreate() {
  SceneController::Instance()->interAdScene = this;
}

void InterAdScene::_start() {
  if (UniWebAd* v = webView.get()) v->_start();
}

void InterAdScene::onCloseButton() {
  engine::Log::info("onCloseButton!!!!");
  if (UniWebAd* v = webView.get()) v->_stop();
  MyEventDispatcher::Instance()->dispatchEvent(GSystemEvent(GSystemEvent::CLOSE_INTERAD_MC), 0);
}

void registerInterAdScene() {
  engine::World::current().scenes().registerScene("InterstitialScene", [](engine::World& world) {
    using namespace engine;
    GameObject* root = world.createObject("InterstitialScene");
    InterAdScene* scene = root->addComponent<InterAdScene>();
    GameObject* layer = ui::canvas(world, "adLayer", 0);
    ui::image(layer, "bg", Color::rgb255(10, 30, 50), {0, 0}, {4000, 4000});
    ui::text(layer, "adLabel", "広告", 40, Color::rgb255(200, 220, 240), {0, 0}, {600, 500});
    ui::button(layer, "closeButton", Color::rgb255(230, 90, 80), {260, 480}, {80, 80});
    scene->adLayer = Ref<GameObject>(layer);
    scene->webView = Ref<UniWebAd>(root->addComponent<UniWebAd>());
  });
}
