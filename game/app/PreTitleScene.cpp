/*
 * Builds the plain-coloured first scene and leaves it as soon as a scene change can be accepted.
 * The registered builder creates the script object and the cover; the script's onCreate then
 * starts the routine that hands over to SceneController.
 */
#include "app/PreTitleScene.h"

#include "app/FadeManager.h"
#include "app/MainEngine.h"
#include "app/SceneController.h"
#include "engine/render/ScreenCover.h"
#include "engine/ui/Image.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/UiFactory.h"

void PreTitleScene::onCreate() {
  MainEngine::Instance();
  startRoutine(moveOn());
}

engine::Routine PreTitleScene::moveOn() {
  co_await engine::NextFrame{};
  // toScene() returns without loading while a fade runs, and it is called only once here, so the
  // wait must come first.
  while (FadeManager::Instance()->isFading())
    co_await engine::NextFrame{};
  SceneController::Instance()->toScene(StartScene);
}

void registerPreTitleScene() {
  engine::World::current().scenes().registerScene("PreTitleScene", [](engine::World& world) {
    engine::GameObject* root = world.createObject("PreTitleScene");
    root->addComponent<PreTitleScene>();
    engine::GameObject* canvas = engine::ui::canvas(world, "preTitleUI", 0);
    engine::ui::image(canvas, "bg", engine::Color::rgb255(8, 40, 66), {0, 0}, {4000, 4000})
        ->gameObject()
        .addComponent<engine::ScreenCover>();
  });
}
