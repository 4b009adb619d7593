#include "app/SceneBase.h"

#include "app/MyClickManager.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"

void SceneBase::onCreate() {
  SceneTemplate::onCreate();
  statusManager = StatusManager::Instance();
}

void SceneBase::_start() {
  SceneTemplate::_start();
  startRoutine(dataInit());
  startRoutine(playTimeInc());
}

void SceneBase::_remove() {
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

engine::Routine SceneBase::playTimeInc() {
  for (;;) {
    co_await engine::WaitSeconds{0.1};
    if (dataInitCompleteFlg) zeroOneSecond();
  }
}

void SceneBase::zeroOneSecond() {
  zeroOneSecondUpdate();
  ++zeroOneSecondCount;
  if (zeroOneSecondCount > 9) {
    oneSecondUpdate();
    zeroOneSecondCount = 0;
  }
}

void SceneBase::preInterSave() {
  statusManager->dataSave();
}
