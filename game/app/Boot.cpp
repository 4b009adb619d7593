/*
 * Fills the engine with the game's scenes and templates, then brings up the application object.
 * The start hook does both, in that order.
 */
#include "app/Boot.h"

#include "app/LoadingTemplate.h"
#include "app/MainEngine.h"
#include "app/PreTitleScene.h"
#include "app/TitleScene.h"
#include "board/scene/GameScene.h"
#include "minigame/PenguinGetScene.h"
#include "depot/SyaryoukichiScene.h"
#include "services/InterAdMC.h"
#include "services/JishaWall.h"
#include "services/JishaZengamen.h"
#include "services/InterAdScene.h"
#include "services/PreInter.h"

void registerGameContent(engine::World&) {
  registerLoadingTemplate();
  registerPreTitleScene();
  registerTitleScene();
  registerGameScene();
  registerPenguinGetScene();
  registerSyaryoukichiScene();
  registerInterAdScene();
  registerPreInterTemplate();
  registerInterAdMCTemplate();
  registerJishaWallTemplate();
  registerJishaZengamenTemplate();
}

void RuntimeInitializeApplication(engine::World& world) {
  registerGameContent(world);
  // Comes after the registration, so the content is in place by the time the application object is
  // created.
  MainEngine::Instance();
}
