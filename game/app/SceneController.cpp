/*
 * Carries the game from one scene to the next, with an interstitial in between when one is due,
 * and holds the first start until the frame rate is steady. toScene() takes leave of the old
 * scene, picks the ad and starts the load; loadingCheck() then works over frames to play the ad
 * and start the new scene. They share nextScene, playInterAd and useAdType, while isSceneChanging
 * turns further requests away. ShowInterNow() plays an interstitial without a scene change, and
 * the activity handlers choose between a reboot and a plain resume.
 */
#include "app/SceneController.h"

#include "app/FadeManager.h"
#include "app/GSystemEvent.h"
#include "app/MainEngine.h"
#include "app/MainShori.h"
#include "app/SceneTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "services/AdManager.h"
#include "services/InterAdScene.h"

using engine::Log;

namespace {

int kindNumber(AdType t) {
  return static_cast<int>(t);
}

}  // namespace

void SceneController::onCreate() {
  // An instance that is not kept must not subscribe, or each activity event would be handled
  // twice.
  if (!keepOnlyInstance()) return;
  main = MainEngine::Instance();
  FadeManager::Instance();
  main->OnActiveHandler.add([this] { onActiveHandler(); }, life());
  main->OnDeactiveHandler.add([this] { onDeactiveHandler(); }, life());
  // Gives the first activation a starting point when no deactivation has come before it.
  deactiveTime = world().clock().msec();
}

void SceneController::setCurrentScene(SceneTemplate* scene) {
  currentScene_ = engine::Ref<SceneTemplate>(scene);
  Log::info("currentScene 設定：", scene ? scene->gameObject().name() : std::string("null"));
  sceneCamera = scene ? world().findObjectOfType<engine::Camera>() : nullptr;
}

// The start gate: counts frames in windows of at least half a second and opens when enough were
// drawn. checkStartUp is 0 while waiting, 1 once open and 2 when the start colour has faded.
void SceneController::onUpdate() {
  if (checkStartUp != 0 || !currentScene()) return;
  countTime += world().time().deltaTime;
  frameCount += 1;
  if (countTime < 0.5f) return;
  const int target = world().time().targetFrameRate;
  const float fps = target == -1 ? 60.0f : static_cast<float>(target);
  lastFrameCnt = frameCount;
  // With a target of 60 and a percent of 1, a window needs 30 frames; at 0.95 it needs 28.5, so
  // 29.
  if (fps * percent * 0.5f <= static_cast<float>(frameCount)) {
    checkStartUp = 1;
    Log::info("準備完了、ゲームがスタートします currentScene:", currentScene()->gameObject().name());
    startRoutine(FOStartColor(0.3f));
    // The application start comes before the scene's, which may build on it.
    main->_start();
    currentScene()->startOnce();
  } else {
    frameCount = 0;
    countTime = 0;
    // Each failed window lowers the demand by 0.05, so a slow device gets through in the end
    // instead of waiting for good.
    percent -= 0.05f;
  }
}

engine::Routine SceneController::FOStartColor(float interval) {
  float t = 0;
  while (t <= interval) {
    startUpColor.a = 1 - t / interval;
    t += world().time().deltaTime;
    co_await engine::NextFrame{};
  }
  // The loop ends once t has passed the interval, its last alpha still above 0 as a rule, so the
  // end value is set outright.
  startUpColor.a = 0;
  checkStartUp = 2;
}

bool SceneController::refuseWhileBusy() {
  if (isSceneChanging) {
    Log::info("★★★★", nextScene, "シーン呼び出し中です！！★★★★");
    return true;
  }
  return false;
}

void SceneController::toScene(const std::string& next) {
  if (refuseWhileBusy()) return;
  beforeScene_ = world().scenes().activeName();
  nextScene = next;
  FadeManager* fade = FadeManager::Instance();
  if (fade->isFading()) {
    Log::info("★★★★シーン呼び出し中です！！★★★★");
    return;
  }
  if (SceneTemplate* scene = currentScene()) {
    Log::info(scene->gameObject().name(), "._remove()");
    scene->_remove();
  }
  if (AdManager::Instance()->checkOKFlg()) {
    Log::info("審査モードではないのでインタースティシャル再生チェック");
    // Must come before playInterAd and useAdType are read below, since it settles both.
    decideInterstitial();
  }
  SceneChangeHandler.raise();
  sceneChangeCnt += 1;
  std::string toLoad = next;
  // A web ad is shown in a scene of its own, so that scene is loaded first and loadingCheck()
  // loads the wanted one afterwards. Otherwise the current scene is cleared here, so that
  // loadingCheck() waits for the new one to register.
  if (playInterAd && useAdType == AdType::WEBVIEW) {
    Log::info("toScene WebView", playInterAd ? "True" : "False", ",", kindNumber(useAdType));
    toLoad = "InterstitialScene";
  } else {
    setCurrentScene(nullptr);
  }
  fade->LoadScene(toLoad, 0.5f);
  Log::info("SceneController.StartCoroutine::isFading?", fade->isFading() ? "True" : "False");
  startRoutine(loadingCheck());
}

// Without a checkFunc, or when it declines, no ad is played. A video is preferred and the web ad
// is second choice; when neither is available both flags are taken back and the change runs as one
// without an ad.
void SceneController::decideInterstitial() {
  if (!checkFunc || !checkFunc(beforeScene_, nextScene)) return;
  FadeManager* fade = FadeManager::Instance();
  fade->waitInterFinishAd = true;
  playInterAd = true;
  if (VideoRewards::Instance()->isAvailable_InterAd()) {
    useAdType = AdType::MOVIE;
  } else {
    useAdType = AdType::WEBVIEW;
    if (!AdManager::Instance()->isAvailableInterAdWebView()) {
      fade->waitInterFinishAd = false;
      playInterAd = false;
    }
  }
}

// A state machine over frames. Without an ad it goes kStart, kLoaded, kStartScene. A video adds
// kVideoDelay, kVideo, kAfterAd and kReset; a web ad adds kAfterAd, kWaitScene, kWaitClose and
// kReset. A state left without co_await runs on into the next in the same frame, so each branch
// that stays in its state must await, or the loop would hang the game.
engine::Routine SceneController::loadingCheck() {
  enum {
    kStart = 0,
    kLoaded = 1,
    kVideoDelay = 2,
    kVideo = 3,
    kAfterAd = 4,
    kWaitScene = 5,
    kWaitClose = 6,
    kReset = 7,
    kStartScene = 8
  };
  FadeManager* fade = FadeManager::Instance();
  VideoRewards* video = VideoRewards::Instance();
  int state = kStart;
  float timer = 0;
  bool listening = false;
  auto next = [] { return engine::NextFrame{}; };
  for (;;) {
    switch (state) {
      case kStart:
        isSceneChanging = true;
        fade->waitFadeOut = true;
        state = kLoaded;
        break;
      case kLoaded:
        if (!fade->isLoadComplete()) {
          co_await next();
          break;
        }
        Log::info("bbbbbbb", nextScene);
        timer = 0;
        if (!playInterAd) {
          Log::info("ccccccccccc");
          isSceneChanging = false;
          fade->waitInterFinishAd = false;
          state = kStartScene;
          break;
        }
        // Used up here so that the next change decides afresh; useAdType still tells the later
        // states which ad it is.
        playInterAd = false;
        if (useAdType == AdType::MOVIE) {
          Log::info("loadingCheck", kindNumber(useAdType));
          state = kVideoDelay;
        } else {
          state = kAfterAd;
        }
        break;
      case kVideoDelay:
        if (timer <= 0.7f) {
          timer += world().time().deltaTime;
          co_await next();
          break;
        }
        main->callInterStart(true, 3);
        Log::info("onPreInterdHandler");
        onPreInterdHandler.raise(true);
        video->playInterstitial();
        state = kVideo;
        // Leaves a frame between starting the video and the first look at isInterAdPlaying.
        co_await next();
        break;
      case kVideo:
        if (video->isInterAdPlaying) {
          co_await next();
          break;
        }
        main->callInterEnd(true, 3);
        state = kAfterAd;
        break;
      case kAfterAd:
        if (useAdType != AdType::WEBVIEW) {
          state = kReset;
          co_await next();
          break;
        }
        Log::info("loadingCheck", kindNumber(useAdType));
        // Both holds on the fade are lifted for the ad's own scene; waitFadeOut is set again when
        // the wanted scene is loaded.
        fade->waitInterFinishAd = false;
        fade->waitFadeOut = false;
        timer = 0;
        state = kWaitScene;
        break;
      case kWaitScene:
        if (!interAdScene && timer <= INTER_SCENE_REGISTER_TIMEOUT) {
          // Unscaled time, so the timeout also runs out while the game's time scale is 0.
          timer += world().time().unscaledDeltaTime;
          co_await next();
          break;
        }
        if (!interAdScene) {
          Log::warning("interstitial scene did not register; the change goes on");
          state = kWaitClose;
          // No ad scene means no close event, so the close is taken as given and kWaitClose passes
          // at once.
          interAdClosed = true;
          break;
        }
        // Listens before the ad scene starts, so that a close reported during its start is not
        // missed.
        closeListener_ = MyEventDispatcher::Instance()->addEventListener(
            GSystemEvent::CLOSE_INTERAD_MC, [this](const engine::Message& m) { OnCloseInterAd(m); });
        listening = true;
        main->callInterStart(false, 3);
        interAdScene->_start();
        timer = 0;
        state = kWaitClose;
        break;
      case kWaitClose:
        if (!interAdClosed && timer <= INTER_AD_CLOSE_TIMEOUT) {
          timer += world().time().unscaledDeltaTime;
          co_await next();
          break;
        }
        if (!interAdClosed) Log::warning("interstitial did not report its close; the change goes on");
        interAdClosed = false;
        if (listening)
          MyEventDispatcher::Instance()->removeEventListener(GSystemEvent::CLOSE_INTERAD_MC, closeListener_);
        listening = false;
        main->callInterEnd(false, 3);
        interAdScene = nullptr;
        // Cleared before the load, or kStartScene could take the scene being left for the new one.
        setCurrentScene(nullptr);
        fade->LoadScene(nextScene, 0.3f);
        fade->waitFadeOut = true;
        state = kReset;
        co_await next();
        break;
      // Reached only after an ad: changes without one skip it, so sceneChangeCnt goes on counting
      // from ad to ad.
      case kReset:
        video->resetDurationTime();
        onSceneChangeCountReset();
        Log::info("ccccccccccc");
        isSceneChanging = false;
        fade->waitInterFinishAd = false;
        state = kStartScene;
        break;
      case kStartScene:
        // At the very first start the start gate starts the scene, after the application start.
        if (!currentScene() || checkStartUp == 0) {
          Log::info("dddddd");
          co_await next();
          break;
        }
        Log::info(currentScene()->gameObject().name(), "._start()!!");
        currentScene()->startOnce();
        // The scene is looked up again each frame, as it may go away while it builds. waitFadeOut
        // stays set until the build is done.
        while (currentScene() && currentScene()->building())
          co_await next();
        fade->waitFadeOut = false;
        Log::info("シーンチェンジ終了");
        co_return;
    }
  }
}

void SceneController::ShowInterNow() {
  Log::info("ShowInterNow");
  if (refuseWhileBusy()) return;
  if (FadeManager::Instance()->isFading()) {
    Log::info("★★★★シーン呼び出し中です！！★★★★");
    return;
  }
  if (!AdManager::Instance()->checkOKFlg()) {
    Log::info("審査モードです");
    return;
  }
  if (!main->callInterNow()) return;
  VideoRewards* video = VideoRewards::Instance();
  if (video->isAvailable_InterAd()) {
    // Subscribed before playback so that the result cannot come too early; InterAdHandler()
    // removes the subscription, so each showing has just one.
    interAdSubscription_ =
        video->onInterAdHandler.add([this](INTERAD_RESULT r) { InterAdHandler(r); }, life());
    Log::info("動画インステ在庫あり");
    Log::info("onPreInterdHandler");
    onPreInterdHandler.raise(true);
    video->playInterstitial();
  } else {
    Log::info("静止画インステ");
    showWebViewFallback();
  }
}

void SceneController::showWebViewFallback() {
  AdManager* ads = AdManager::Instance();
  if (ads->isAvailableInterAdWebView())
    ads->callInterAdMC(4);
  else
    Log::info("静止画インステ利用不可");
}

// Only a failed video brings up the web ad instead; the subscription ends with either result.
void SceneController::InterAdHandler(INTERAD_RESULT result) {
  if (result == INTERAD_RESULT::FAILED) {
    Log::info("動画インステ再生失敗");
    Log::info("静止画インステ");
    showWebViewFallback();
  } else {
    Log::info("動画インステが閉じた");
  }
  VideoRewards::Instance()->onInterAdHandler.remove(interAdSubscription_);
}

void SceneController::onSceneChangeCountReset() {
  Log::info("シーンチェンジカウントをリセット");
  sceneChangeCnt = 0;
}

// Only sets the flag; loadingCheck() polls it in kWaitClose and does the rest there.
void SceneController::OnCloseInterAd(const engine::Message&) {
  interAdClosed = true;
}

void SceneController::onDeactiveHandler() {
  isActive = false;
  deactiveTime = world().clock().msec();
}

void SceneController::onActiveHandler() {
  isActive = true;
  // Divided as double to keep fractions: 90000 ms away gives 1.5 minutes.
  const double away = static_cast<double>(world().clock().msec() - deactiveTime) / 60000.0;
  Log::info("放置：", away, "分");
  VideoRewards* video = VideoRewards::Instance();
  // A long absence leads to a reboot only when no scene change or video ad is under way, as either
  // would be cut off in the middle.
  if (away >= MainEngine::REBOOT_MINUTE && !isSceneChanging && !video->isInterAdPlaying &&
      !video->isRewardAdPlaying) {
    Log::info("放置時間が", MainEngine::REBOOT_MINUTE, "分を超えました");
    main->mainShori->onReboot();
  } else {
    main->mainShori->onActiveScene();
  }
}
