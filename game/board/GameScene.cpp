#include "board/GameScene.h"

#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiFactory.h"
#include "services/AdManager.h"

void GameScene::_start() {
  SceneBase::_start();
  AdManager::Instance()->chudanFukkiOn = true;
}

void GameScene::_active() {
  SceneBase::_active();
  // Before the first frame the first frame's own check covers the absence; checking twice would
  // count the same absence twice against the timers.
  if (firstUpdateCompleteFlg) houchi();
}

void GameScene::_deactive() {
  SceneBase::_deactive();
  statusManager->houchiStart();
}

void GameScene::_remove() {
  statusManager->houchiStart();
  SceneBase::_remove();
}

engine::Routine GameScene::dataInit() {
  engine::WaitUntil loaded{[this] { return statusManager->dataLoadCompleteFlg; }};
  co_await loaded;
  Pro* pro = Pro::Instance();
  pro->setDeactiveOK_money(1);
  pro->setDeactiveOK_other(1);
  statusManager->renderQualityUpdate(world().findModule<engine::RenderSystem>());
  statusManager->setTotalSpec();
  dataInitCompleteFlg = true;
}

void GameScene::zeroOneSecondUpdate() {
  statusManager->zeroOneSecondUpdate();
}

void GameScene::oneSecondUpdate() {
  statusManager->oneSecondUpdate();
}

void GameScene::onUpdate() {
  if (!dataInitCompleteFlg || firstUpdateCompleteFlg) return;
  houchi();
  firstUpdateCompleteFlg = true;
  tutorialOpeningEnd();
}

void GameScene::houchi() {
  if ((statusManager->tutorialFlg & StatusManager::TUTORIAL_OPENING_END) == 0) return;
  houchiMoney = statusManager->houchiEnd();
  // STAND-IN for the idle-income popup (not built yet): its OK is taken at once, which pays the
  // income and lets the next pause restamp the money clock.
  if (houchiMoney > 0) {
    statusManager->addMoney(houchiMoney);
    Pro::Instance()->setDeactiveOK_money(1);
  }
}

// STAND-IN for the opening tutorial (not built yet), the one place that sets its end: the opening
// counts as over once the board has run its first frame, and the game is saved, so a game once
// started is kept. The tutorial replaces this with its own end.
void GameScene::tutorialOpeningEnd() {
  if ((statusManager->tutorialFlg & StatusManager::TUTORIAL_OPENING_END) != 0) return;
  statusManager->tutorialFlg |= StatusManager::TUTORIAL_OPENING_END;
  statusManager->dataSave();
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
