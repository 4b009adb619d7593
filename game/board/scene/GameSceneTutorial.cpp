#include "board/scene/GameScene.h"

#include "board/hud/Tutorial.h"
#include "board/hud/TutorialPop.h"
#include "board/scene/BoardViews.h"
#include "data/StatusManager.h"

void GameScene::tutorialPopUpdate() {
  if (Tutorial* t = tutorial.get())
    t->gameObject().setActive(statusManager->tutorialFlg != StatusManager::TUTORIAL_END_ALL);
  // The tutorial plays its own sound for a tap it takes.
  if (BoardViews::takeBits(tutorialPop) & 1)
    if (Tutorial* t = tutorial.get()) t->next();
}
