#include "services/AdManager.h"

#include "app/GSystemEvent.h"
#include "app/MainEngine.h"
#include "app/SceneController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/AD_NG.h"
#include "services/UniWebAd.h"

using engine::Log;

void AdManager::onCreate() {
  if (!keepOnlyInstance()) return;
  engine::GameObject* object = world().createObject("AD_NG");
  world().keepAcrossLoads(object);
  adNg = engine::Ref<AD_NG>(object->addComponent<AD_NG>());
}

UniWebAd* AdManager::makeSlot(const std::string& name, int width) {
  engine::GameObject* object = world().createObject(name, &gameObject());
  UniWebAd* slot = object->addComponent<UniWebAd>();
  slot->width = width;
  slot->url = "http://" + MainEngine::domain + "/ad/?app_id=" + std::to_string(MainEngine::appID) +
              "&w=" + std::to_string(width);
  return slot;
}

UniWebAd* AdManager::addRectangle(int width) {
  return makeSlot("__adRect" + std::to_string(width), width);
}

UniWebAd* AdManager::addFooter() {
  return makeSlot("__ad_footer", 640);
}

void AdManager::useInterAdMC() {
  if (interAdUsed_) return;
  interAdUsed_ = true;
  interSlot_ = engine::Ref<UniWebAd>(makeSlot("interAdWebView", 600));
}

bool AdManager::isAvailableInterAdWebView() const {
  const UniWebAd* slot = interSlot_.get();
  return slot && slot->pageReady;
}

void AdManager::callInterAdMC(int kind) {
  UniWebAd* slot = interSlot_.get();
  if (!slot) return Log::info("インタースティシャルの枠がありません");
  if (interShown_) return Log::info("インタースティシャル表示中です");
  if (!SceneController::Instance()->currentScene()) return Log::info("シーンが登録されていません");
  closeListener_ = MyEventDispatcher::Instance()->addEventListener(
      GSystemEvent::CLOSE_INTERAD_MC, [this](const engine::Message& m) { onCloseInterAdMC(m); });
  interShown_ = true;
  slot->_start();
  MainEngine::Instance()->callInterStart(false, kind);
  lastInterKind = kind;
}

void AdManager::_stop_interAdMC() {
  UniWebAd* slot = interSlot_.get();
  if (!slot || !interShown_) return;
  MyEventDispatcher::Instance()->dispatchEvent(GSystemEvent(GSystemEvent::CLOSE_INTERAD_MC), 0);
  slot->_stop();
}

void AdManager::onCloseInterAdMC(const engine::Message&) {
  MyEventDispatcher::Instance()->removeEventListener(GSystemEvent::CLOSE_INTERAD_MC, closeListener_);
  MainEngine::Instance()->callInterEnd(false, lastInterKind);
  interShown_ = false;
  if (UniWebAd* slot = interSlot_.get()) slot->_stop();
}

void AdManager::setHouchiDisp(bool use, float seconds) {
  houchiUse = use;
  houchiSeconds = seconds;
}

void AdManager::useJishaWall(const std::string& background, const std::string& closeButton,
                             const std::string& title) {
  wallImages_[0] = background;
  wallImages_[1] = closeButton;
  wallImages_[2] = title;
}

void AdManager::_start_jishaWall(engine::GameObject*) {
  Log::info("自社ウォール");
}

void AdManager::start_jishaZengamen(engine::GameObject*) {
  ++zengamenDispCount;
}

void AdManager::willPlayVideo() {
  chudanAll();
  ignoreOneTimeInterAd = true;
}

void AdManager::chudanAll() {
  _fukkiAction = false;
}

void AdManager::fukkiAll() {}

void AdManager::onUpdate() {
  if (_fukkiAction) {
    _fukkiAction = false;
    fukkiAll();
  }
}
