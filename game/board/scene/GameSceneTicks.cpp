/*
 * Runs the board's recurring work at three rates: a fast tick, a one-second tick and
 * deltaTime-driven checks. The ticks advance StatusManager first and then let the header, footer
 * and popups read its timers, so the views show values from the same tick. BoardViews::shown()
 * gates most of the views, which leaves hidden ones alone. The skill effects share skill3KeikaTime
 * and skill3MokuhyouTime: particleUpdate() resets them and fireworksUpdate() counts with them.
 */
#include "board/scene/GameScene.h"

#include "app/MyUtil.h"
#include "app/SoundManager.h"
#include "board/hud/DiceUI.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/UILayerController.h"
#include "board/progression/HouchiBonusPop.h"
#include "board/progression/HouchiPop.h"
#include "board/progression/KayakuKaifukuPop.h"
#include "board/progression/MoneyHeartDougaRewardPop.h"
#include "board/progression/StationKaihouJoukenTasseiPop.h"
#include "board/progression/StationList.h"
#include "board/progression/StationSyousaiPop.h"
#include "board/scene/BoardViews.h"
#include "board/world/Train2.h"
#include "data/StatusManager.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

namespace {

// The draw is divided as a float, so 12 gives a wait of 1.2 seconds instead of being cut to 1.
float nextFireworks() {
  return static_cast<float>(MyUtil::xGetRandom(5, 30)) / 10.0f;
}

}  // namespace

void GameScene::zeroOneSecondUpdate() {
  statusManager->zeroOneSecondUpdate();
  // Tested after the status update, so the tick on which the skill runs out no longer redraws
  // here; the header then waits for the one-second tick.
  if (statusManager->skillSpecUpTime > 0)
    if (Header* h = header.get()) h->headerUpdate();
}

void GameScene::oneSecondUpdate() {
  statusManager->oneSecondUpdate();
  timeUpdate();
  buttonUpdate();
  noticeUpdate();
  particleUpdate();
}

void GameScene::timeUpdate() {
  if (Header* h = header.get()) h->headerUpdate();
  if (KayakuKaifukuPop* pop = BoardViews::shown(kayakuKaifukuPop)) {
    // Expiry is handled before the popup's time refresh, so the refresh runs on whatever the
    // expiry left.
    if (statusManager->kayakuInterval <= 0) pop->kayakuIntervalTimeUp();
    pop->timeUpdate();
  }
  // At most one heart is added per tick, and the interval restarts at its full length: a value of
  // -3 still gives one heart, with the overdue time dropped. The screws below follow the same
  // rule.
  if (statusManager->worldHeartInterval <= 0) {
    addWorldHeart();
    statusManager->worldHeartInterval = StatusManager::WORLD_HEART_INTERVAL_MAX;
  }
  if (statusManager->worldNejiInterval <= 0) {
    addWorldNeji();
    statusManager->worldNejiInterval = StatusManager::WORLD_NEJI_INTERVAL_MAX;
  }
  if (MoneyHeartDougaRewardPop* pop = BoardViews::shown(moneyHeartDougaRewardPop)) pop->buttonUpdate();
  if (Train2* car = BoardViews::shown(train2)) car->timeUpdate();
}

void GameScene::buttonUpdate() {
  if (Header* h = BoardViews::shown(header)) h->skillBarUpdate();
  if (Footer* f = BoardViews::shown(footer)) f->buttonUpdate();
  // The list is walked only while it is on show, and from entry 1: slot 0 is never used here.
  if (const UILayerController* layer = uiLayerController.get())
    if (StationList* list = BoardViews::shown(layer->stationList))
      for (std::size_t i = 1; i < list->stationListNodes.size(); ++i)
        if (StationListNode* node = list->stationListNodes[i].get()) node->buttonUpdate();
  if (DiceUI* d = BoardViews::shown(diceUI)) d->buttonUpdate();
  if (StationKaihouJoukenTasseiPop* pop = BoardViews::shown(stationKaihouJoukenTasseiPop))
    pop->buttonUpdate();
  if (StationSyousaiPop* pop = BoardViews::shown(stationSyousaiPop)) pop->buttonUpdate();
}

void GameScene::noticeUpdate() {
  if (Header* h = BoardViews::shown(header)) h->noticeUpdate();
  if (Footer* f = BoardViews::shown(footer)) f->noticeUpdate();
}

void GameScene::particleUpdate() {
  // The train-customise sequence shows its own look; the right one comes back after it.
  if (trainCustomEvent <= 0) {
    const bool skill = statusManager->skillSpecUpTime > 0;
    const engine::Skybox& target = skill ? skybox2 : skybox1;
    engine::SceneLook& look = world().module<engine::SceneLook>();
    // The skybox stands for the whole look. Fog, water planes and light change only together with
    // it, so altering one of them elsewhere is not undone until the skybox next differs.
    if (!(look.skybox() == target)) {
      look.setSkybox(target);
      look.setFogColor(skill ? engine::Color::rgb255(255, 158, 100) : engine::Color::rgb255(26, 161, 192));
      if (engine::GameObject* w = waterPlane1.get()) w->setActive(!skill);
      if (engine::GameObject* w = waterPlane2.get()) w->setActive(skill);
      if (engine::Light* light = directionalLight.get()) {
        light->setColor(skill ? engine::Color::rgb255(255, 127, 61) : engine::Color::rgb255(237, 248, 255));
        light->setIntensity(skill ? 2.0f : 1.1f);
      }
    }
  }
  if (statusManager->skillNejiHeartTime <= 0) {
    for (const auto& p : skill3Particles)
      if (engine::ParticleSystem* ps = p.get()) ps->gameObject().setActive(false);
    skill3KeikaTime = 0;
    return;
  }
  for (const auto& p : skill3Particles) {
    engine::ParticleSystem* ps = p.get();
    // A system already active is left running; starting it again on each tick would restart its
    // effect and keep pushing the next firework sound back.
    if (!ps || ps->gameObject().activeSelf()) continue;
    ps->gameObject().setActive(true);
    ps->play();
    skill3KeikaTime = 0;
    skill3MokuhyouTime = nextFireworks();
  }
}

void GameScene::fireworksUpdate() {
  // The elapsed time holds still while the board is busy and goes on from there afterwards.
  if (ensyutsuFlg || statusManager->skillNejiHeartTime <= 0) return;
  skill3KeikaTime += world().time().deltaTime;
  // With a target of 1.2 the sound plays on the first call that reaches 1.2; any excess is dropped
  // and a new wait is drawn.
  if (skill3KeikaTime < skill3MokuhyouTime) return;
  SoundManager::Instance()->playSE("花火4");
  skill3KeikaTime = 0;
  skill3MokuhyouTime = nextFireworks();
}

void GameScene::fallChestRewardUpdate() {
  // The drop waits until both popups are gone, then raises its flag so that later calls return
  // here.
  if (statusManager->fallChestRewardFlg || BoardViews::shown(houchiPop) || BoardViews::shown(houchiBonusPop))
    return;
  if (Train2* car = train2.get()) car->fallChestReward();
  statusManager->fallChestRewardFlg = true;
}
