/*
 * Boots the application object and steers it through pauses and scene changes. onCreate loads the
 * main bundle and makes the MainShori companion; onStart then connects the scene controller, ad
 * slots, screen polling and save store, while _start does the install step and house ads when
 * called. Pause notifications pass through awaked and chudanFlag, so each pause is paired with one
 * resume. The interstitial decision rests on flags and a timer held by StatusManager and
 * VideoRewards.
 */
#include "app/MainEngine.h"

#include <exception>

#include "app/MainShori.h"
#include "app/SceneBase.h"
#include "app/SceneController.h"
#include "app/SoundManager.h"
#include "data/MySQL.h"
#include "data/MySQLLegacyImport.h"
#include "data/MySqlLiteManager.h"
#include "data/StatusManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "services/AdManager.h"
#include "services/MyAttribution.h"
#include "services/MyDB.h"
#include "services/UniWebAd.h"
#include "services/VideoRewards.h"

using engine::Log;

std::string MainEngine::domain = "promo.dorvalin.example";
float MainEngine::screenHeight = 0;
float MainEngine::screenWidth = 0;
float MainEngine::displayHeight = 0;
float MainEngine::displayWidth = 0;
float MainEngine::stageScale = 1;
float MainEngine::h_aspect = 1;
float MainEngine::w_aspect = 1;

// Defined here because the header only forward-declares MainShori, and destroying the unique_ptr
// needs the complete type.
MainEngine::MainEngine() = default;
MainEngine::~MainEngine() = default;

engine::AssetBundle* MainEngine::resources() {
  MainEngine* m = InstanceIfAny();
  return m ? m->resources_ : nullptr;
}

engine::AssetBundle* MainEngine::resources_zengamen() {
  MainEngine* m = InstanceIfAny();
  return m ? m->resourcesZengamen_ : nullptr;
}

void MainEngine::onCreate() {
  // When this answers false nothing below runs: awaked stays false and OnApplicationPause returns
  // at once.
  if (!keepOnlyInstance()) return;
  // The compiled-in host is passed along as the fallback for the setting.
  domain = world().module<engine::Platform>().setting("domain", domain);
  resources_ = world().module<engine::AssetManager>().loadBundle("resources");
  // The pause handler dereferences mainShori, so it must exist before awaked is set.
  mainShori = std::make_unique<MainShori>(this);
  awaked = true;
  world().applicationPause.add([this](bool paused) { OnApplicationPause(paused); }, life());
  world().applicationQuit.add([] { Log::info("OnApplicationQuit"); }, life());
}

void MainEngine::onStart() {
  SceneController* controller = SceneController::Instance();
  controller->setCallBack(
      [this](const std::string& b, const std::string& n) { return callSceneChange(b, n); });
  controller->onPreInterdHandler.add([this](bool v) { PreInterFunc(v); }, life());
  setUpAdSlots();
  // MainShori subscribed to both observables in onCreate, so it hears the first values this
  // routine sets.
  startRoutine(screenSizeRoutine());
  openSaveStore();
  SoundManager::Instance();
  attribution = gameObject().addComponent<MyAttribution>();
}

void MainEngine::onDestroy() {
  mainShori.reset();
}

void MainEngine::setUpAdSlots() {
  AdManager* ads = AdManager::Instance();
  ad600x500 = ads->addRectangle(600);
  ad300x250 = ads->addRectangle(300);
  ad_footer = ads->addFooter();
}

void MainEngine::useHouseAds() {
  AdManager* ads = AdManager::Instance();
  ads->useJishaWall("wall_haikei", "wall_botan_tojiru", "wall_rogo_jisya");
  ads->useInterAdMC();
  ads->_chudanFukkiOn = true;
}

void MainEngine::openSaveStore() {
  MySqlLiteManager* stores = MySqlLiteManager::Instance();
  // A player updating from the previous generation keeps the progress (imported once, when the
  // table is made).
  if (!stores->legacyImport)
    stores->legacyImport = MySQLLegacyImport::hook(world().module<engine::Platform>().dataDir(), appPrefix);
  // The import hook has to be in place before this call, which may make the table. The store name
  // here is "game_dorvalin". On failure so stays null, and code that uses it must check, as the
  // pause handler does.
  so = MySqlLiteManager::getLocal("SQLManager", std::string("game_") + appPrefix, false);
  if (!so) Log::error("the save store could not be opened; progress is not kept this run");
}

// Copies the screen size into the observables once a frame, which leads to
// MainShori::checkScreenSize when it changes. The loop has no exit of its own; the co_await is
// what gives the frame back.
engine::Routine MainEngine::screenSizeRoutine() {
  for (;;) {
    r_screenHeight.set(static_cast<float>(world().screen().height));
    r_screenWidth.set(static_cast<float>(world().screen().width));
    co_await engine::NextFrame{};
  }
}

void MainEngine::_start() {
  Log::info("インストールorアクティブ処理します");
  // Reuses a MyDB already on the object, so a repeated call adds no second one.
  MyDB* db = gameObject().getComponent<MyDB>();
  if (!db) db = gameObject().addComponent<MyDB>();
  db->install();
  useHouseAds();
}

void MainEngine::OnApplicationPause(bool paused) {
  if (!awaked || tavoPushNow) return;
  Log::info("OnApplicationPause ", paused ? "True" : "False");
  SceneController* controller = SceneController::Instance();
  // The try surrounds the whole loop: a hook that throws skips the hooks after it, but the handler
  // itself goes on to raise its event and, on a pause, to wait for the save.
  auto forEachHook = [&](auto call) {
    try {
      if (SceneTemplate* scene = controller->currentScene())
        for (IFScene* hook : scene->gameObject().getComponents<IFScene>())
          call(*hook);
    } catch (const std::exception& e) {
      Log::warning("scene hook failed: ", e.what());
    }
  };
  if (paused) {
    // A repeated pause is dropped here. The flag goes from -9999 to 1 at the first pause and to 0
    // at the resume.
    if (chudanFlag == 1) return;
    Log::info("★★★★onDeactive★★★★");
    chudanFlag = 1;
    mainShori->onDeactive();
    // Scene hooks and OnDeactiveHandler run before the wait for flushes, so that saves they start
    // are covered by it.
    forEachHook([](IFScene& s) { s._deactive(); });
    OnDeactiveHandler.raise();
    // The system may stop or end a game in the background: its save is committed before it goes.
    if (so)
      if (const engine::DbStatus status = so->waitForFlushes(); !status.ok())
        Log::error("セーブできませんでした: ", status.message);
  } else {
    // A resume without a preceding pause is ignored, including one that arrives at start while the
    // flag is still -9999.
    if (chudanFlag != 1) return;
    Log::info("★★★★onActive★★★★");
    chudanFlag = 0;
    mainShori->onActive();
    forEachHook([](IFScene& s) { s._active(); });
    OnActiveHandler.raise();
  }
}

// Answers whether an interstitial should play at this change. With sceneChangeShowInterFlg set,
// the first one plays at any duration_Inter, say 20; once showInterOnceFlg is set, 20 is refused
// and 60 is accepted. A refusal still uses up sceneChangeShowInterFlg.
bool MainEngine::callSceneChange(const std::string& before, const std::string& next) {
  VideoRewards* video = VideoRewards::Instance();
  Log::info("sceneChangeCnt: ", SceneController::Instance()->sceneChangeCnt, ", 経過時間：", video->duration_Inter);
  Log::info("BeforeScene: ", before, ", nextScene ", next);
  lastSceneName = before;
  if (before == TITLE_SCENE_NAME || next == TITLE_SCENE_NAME) return false;
  StatusManager* state = StatusManager::Instance();
  const bool show =
      state->sceneChangeShowInterFlg && (video->duration_Inter >= 60 || !state->showInterOnceFlg);
  // The flag is used up by the first change that neither leaves nor enters the title.
  state->sceneChangeShowInterFlg = false;
  if (!show) return false;
  Log::info("インステ再生条件満たしてます");
  state->showInterOnceFlg = true;
  return true;
}

// Looser than callSceneChange: any positive duration_Inter is enough, and no flag is read or
// changed.
bool MainEngine::callInterNow() {
  if (VideoRewards::Instance()->duration_Inter > 0) {
    Log::info("インステ再生条件満たしてます");
    return true;
  }
  return false;
}

void MainEngine::callInterStart(bool video, int kind) {
  Log::info("************** Main callInterStart ***************");
  Log::info(video ? "動画インタースティシャル再生開始 区分＝" : "通常のインタースティシャル再生開始 区分＝",
            kind);
}

void MainEngine::callInterEnd(bool video, int kind) {
  Log::info("************** Main callInterEnd ***************");
  Log::info(video ? "動画インタースティシャル再生終了 区分＝" : "通常のインタースティシャル再生終了 区分＝",
            kind);
}

void MainEngine::PreInterFunc(bool) {
  try {
    // Scenes not derived from SceneBase have no preInterSave and are passed over, as is a missing
    // scene.
    if (auto* scene = dynamic_cast<SceneBase*>(SceneController::Instance()->currentScene()))
      scene->preInterSave();
  } catch (const std::exception& e) {
    Log::warning("save before the interstitial failed: ", e.what());
  }
}

void MainEngine::rectanWallInit() {
  if (resources_ && resources_->loaded()) return;
  resources_ = world().module<engine::AssetManager>().loadBundle("resources");
  setUpAdSlots();
  useHouseAds();
  AdManager::Instance()->setHouchiDisp(true, 60);
}

void MainEngine::callJishaZengamen(engine::GameObject* anchor) {
  Log::info("自社全画面スタート");
  // Loaded at the first call and kept for later ones; until then resources_zengamen() answers
  // nullptr. A load that gave null is tried again next time.
  if (!resourcesZengamen_)
    resourcesZengamen_ = world().module<engine::AssetManager>().loadBundle("resources_zengamen");
  AdManager::Instance()->_start_jishaZengamen(anchor);
}
