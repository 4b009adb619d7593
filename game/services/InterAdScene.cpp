/*
 * Holds the interstitial panel inside a scene of its own and passes calls on to it. The registered
 * builder makes the canvas and the panel, then copies the panel's references into the scene
 * component. Starting and closing both go through `interAdMC`, and the scene reaches the rest of
 * the program through SceneController.
 */
#include "services/InterAdScene.h"

#include "app/GSystemEvent.h"
#include "app/MyEventDispatcher.h"
#include "app/SceneController.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "services/InterAdMC.h"
#include "services/UniWebAd.h"

void InterAdScene::remapRefs(const engine::CloneMap& map) {
  SceneTemplate::remapRefs(map);
  map.remap(AdDummy);
  map.remap(closeButton);
  map.remap(ad);
  map.remap(interAdMC);
}

void InterAdScene::onCreate() {
  if (InterAdMC* panel = interAdMC.get()) panel->_inInterAdScene = true;
  SceneController::Instance()->interAdScene = this;
}

void InterAdScene::onDestroy() {
  engine::Log::info("★★★★InterAdScene　Destroy★★★★★");
}

void InterAdScene::_start() {
  if (InterAdMC* panel = interAdMC.get()) panel->_start();
}

void InterAdScene::onCloseButton() {
  engine::Log::info("onCloseButton!!!!");
  // Without a panel the close event is dispatched from here, so whoever waits for it is still
  // told.
  if (InterAdMC* panel = interAdMC.get()) panel->onCloseButton();
  else MyEventDispatcher::Instance()->dispatchEvent(GSystemEvent(GSystemEvent::CLOSE_INTERAD_MC), 0);
}

void registerInterAdScene() {
  engine::World::current().scenes().registerScene("InterstitialScene", [](engine::World& world) {
    using namespace engine;
    GameObject* root = world.createObject("InterstitialScene");
    GameObject* layer = ui::canvas(world, "adLayer", 0);
    InterAdMC* panel = buildInterAdMC(world, layer, "InterAdMC");
    // Set directly on the panel, because the scene gets its reference to it only after
    // addComponent.
    panel->_inInterAdScene = true;
    InterAdScene* scene = root->addComponent<InterAdScene>();
    scene->adLayer = Ref<GameObject>(layer);
    scene->interAdMC = Ref<InterAdMC>(panel);
    scene->AdDummy = panel->AdDummy;
    scene->closeButton = panel->closeButton;
  });
}
