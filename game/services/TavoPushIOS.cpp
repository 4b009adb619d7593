/*
 * Finishes the push step without registering anything: a routine records the setting, notifies
 * MainEngine and destroys its object, while a second component initialises analytics.
 */
#include "services/TavoPushIOS.h"

#include "app/MainEngine.h"
#include "engine/ads/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

using engine::Log;

void TavoPushIOS::onStart() {
  Log::info("iOSではない");
  // Set before the routine starts, so its wait condition already holds.
  idfaComplete = true;
  startRoutine(registration());
}

engine::Routine TavoPushIOS::registration() {
  engine::WaitUntil ready{[this] { return idfaComplete; }};
  co_await ready;
  engine::Prefs& prefs = world().module<engine::Prefs>();
  if (prefs.getInt("pushFlg", 0) == 1) {
    Log::info("Push登録済です");
  } else {
    Log::info("IOS外の端末なのでPUSH登録しません");
    prefs.setInt("pushFlg", 1);
    // A failed save is only logged; the routine still reports that it finished.
    if (!prefs.save()) Log::warning("設定を保存できませんでした");
  }
  if (MainEngine* main = MainEngine::InstanceIfAny()) main->tavoPushIOSisStarted = true;
  world().destroy(&gameObject());
}

void MyAnalytics::onStart() {
  world().module<engine::Analytics>().initialize();
}
