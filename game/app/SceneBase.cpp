/*
 * Runs the life of a play scene: start-up, ticks, music and clean-up. _start() launches the data
 * start-up and then the tick routine, at once or after a build that spreads over frames. The ticks
 * and buildOnceLoaded() both hang on dataInitCompleteFlg, which the derived scene must set: until
 * then no tick is passed on and the build is called again each frame.
 */
#include "app/SceneBase.h"

#include "app/MainEngine.h"
#include "app/MyClickManager.h"
#include "app/SceneController.h"
#include "app/SoundManager.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "services/AdManager.h"
#include "services/UniWebAd.h"

void SceneBase::onCreate() {
  SceneTemplate::onCreate();
  statusManager = StatusManager::Instance();
}

void SceneBase::_start() {
  SceneTemplate::_start();
  startRoutine(dataInit());
  // A start-up still building over frames (the board) holds the rest of the start until it is
  // done, so that it follows the build as it does when the build takes no frame at all.
  if (building())
    startRoutine(startPlayAfterBuild());
  else
    startPlay();
}

void SceneBase::startPlay() {
  startRoutine(playTimeInc());
}

engine::Routine SceneBase::startPlayAfterBuild() {
  while (building())
    co_await engine::NextFrame{};
  startPlay();
}

void SceneBase::_remove() {
  // This reaches every tween of the world, including those of objects outside the scene.
  world().tweens().killAll();
}

void SceneBase::onDestroy() {
  // InstanceIfAny: a world being torn down must not make a manager.
  if (MyClickManager* cm = MyClickManager::InstanceIfAny()) cm->removeEventListenerAll();
  SceneTemplate::onDestroy();
}

engine::Routine SceneBase::dataInit() {
  co_await engine::NextFrame{};
}

void SceneBase::playSceneStart(const char* sceneName, const SceneMusic& music) {
  // beforeScene() is the scene active when the change was asked for, so a reload finds its own
  // name here and leaves the music and atlas as they are.
  if (SceneController::Instance()->beforeScene() != sceneName) {
    startRoutine(playMusic(music));
    Pro::Instance()->spriteAtlasLoad();
  }
  AdManager* ads = AdManager::Instance();
  ads->_chudanFukkiOn = true;
  ads->setHouchiDisp(true, 60);
  if (main && main->ad_footer) main->ad_footer->_start();
}

// Takes the struct by value because the routine outlives the caller's argument. The names inside
// are plain pointers and must stay valid until the music plays, as string literals do.
engine::Routine SceneBase::playMusic(SceneMusic music) {
  SoundManager* sound = SoundManager::Instance();
  sound->loadBGM(music.bgmBundle);
  sound->loadSE(music.seBundle);
  // Both bundles are requested before the first wait, so their loading can overlap.
  engine::WaitUntil loaded{[sound, music] { return sound->isLoaded(music.bgmBundle); }};
  co_await loaded;
  engine::WaitUntil effects{[sound, music] { return sound->isLoaded(music.seBundle); }};
  co_await effects;
  sound->volumeBGM.vol = 1;
  sound->volumeSE.vol = 1;
  sound->playBGM(music.bgm);
  if (music.loopSE) sound->playSE(music.loopSE, 99999);
}

engine::Routine SceneBase::buildOnceLoaded(std::function<void()> build) {
  while (!dataInitCompleteFlg) {
    // The flag is looked at again only after a frame, so `build` must set it when done or bear
    // being called repeatedly.
    if (statusManager->dataLoadCompleteFlg) build();
    co_await engine::NextFrame{};
  }
}

engine::Routine SceneBase::playTimeInc() {
  for (;;) {
    co_await engine::WaitSeconds{0.1};
    // Ticks that fall due before the data are in place are dropped, not made up later.
    if (dataInitCompleteFlg) zeroOneSecond();
  }
}

void SceneBase::zeroOneSecond() {
  zeroOneSecondUpdate();
  ++zeroOneSecondCount;
  // The tenth tick raises the count from 9 to 10, runs the 1-second update after its own
  // 0.1-second update and starts again from 0.
  if (zeroOneSecondCount > 9) {
    oneSecondUpdate();
    zeroOneSecondCount = 0;
  }
}

void SceneBase::preInterSave() {
  statusManager->dataSave();
}
