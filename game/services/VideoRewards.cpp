/*
 * Turns mediation callbacks into game events. The callbacks store a result and raise flags, and
 * onUpdate consumes the flags while `isActive` holds. Start-up is a chain: awaken waits for the
 * key list, initialises the service, subscribes and requests the first interstitial. Before a
 * video, willPlayVideo and chudan are called; endVideo and fukki answer them on close or failure.
 * An interstitial runs in a routine that stays suspended until isInterAdPlaying is cleared.
 */
#include "services/VideoRewards.h"

#include "app/MainEngine.h"
#include "app/SceneController.h"
#include "app/SceneTemplate.h"
#include "app/SoundManager.h"
#include "engine/ads/Mediation.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/AdManager.h"
#include "services/PreInter.h"
#include "services/VideoRewawrdID.h"

using engine::Log;

namespace {

engine::Mediation& service() {
  return engine::World::current().module<engine::Mediation>();
}

}  // namespace

void VideoRewards::onCreate() {
  // When this isn't the instance to keep, IDs stays unset, and awaken can't get past its wait for
  // the keys.
  if (!keepOnlyInstance()) return;
  IDs = engine::Ref<VideoRewawrdID>(VideoRewawrdID::Instance());
}

void VideoRewards::onStart() {
  startRoutine(awaken());
}

engine::Routine VideoRewards::awaken() {
  engine::WaitUntil keys{[this] { return IDs && IDs->successFlg == 1; }};
  co_await keys;
  MainEngine* main = MainEngine::Instance();
  main->OnActiveHandler.add([this] { isActive = true; }, life());
  main->OnDeactiveHandler.add([this] { isActive = false; }, life());
  // No co_await follows, so the rest of the set-up runs in one go and frame code can't see
  // isAwaken set with the service not yet initialised.
  isAwaken = true;
  appkey = IDs->getValue("kestrim_and");
  service().init(appkey);
  // Subscribed before the first load is requested, so that the load's outcome reaches the
  // handlers.
  subscribeService();
  service().loadInterstitial();
  service().setNetworkTracking(true);
}

void VideoRewards::subscribeService() {
  engine::Mediation& m = service();
  const auto bound = life();
  m.rewardedOpened.add([] { Log::info("RewardedVideoAdOpenedEvent"); }, bound);
  m.rewardedClosed.add(
      [this] {
        _onCloseRewardFlag = true;
        // STOP is the value playReward sets, so finding it here means no reward has been reported
        // and the close must deliver the result itself. After SUCCESS the reward handler has
        // already asked for the dispatch.
        if (isRewardComplete == REWARD_RESULT::STOP) dispatchRewardEventFlag = true;
      },
      bound);
  m.rewardedAvailabilityChanged.add(
      [this](bool available) {
        Log::info("rewardedVideoAvailability === ", available ? "True" : "False");
        if (available) isRewardReady = true;
      },
      bound);
  m.rewardedStarted.add([] { Log::info("RewardedVideoAdStartedEvent"); }, bound);
  m.rewardedEnded.add([] { Log::info("RewardedVideoAdEndedEvent"); }, bound);
  m.rewardedRewarded.add(
      [this](const std::string&) {
        isRewardComplete = REWARD_RESULT::SUCCESS;
        dispatchRewardEventFlag = true;
      },
      bound);
  m.rewardedShowFailed.add(
      [this](const std::string& error) {
        Log::info("RewardedVideoAdShowFailedEvent: ", error);
        // Undoes what playReward set up. The close flag isn't raised, so this path reports FAILED
        // through onRewardHandler but doesn't raise OnRewardComplete.
        isRewardAdPlaying = false;
        AdManager::Instance()->endVideo();
        SoundManager::Instance()->fukki();
        isRewardComplete = REWARD_RESULT::FAILED;
        dispatchRewardEventFlag = true;
      },
      bound);
  m.interstitialReady.add([] { Log::info("InterstitialAdReadyEvent"); }, bound);
  m.interstitialLoadFailed.add(
      [this](const std::string& error) {
        Log::info("InterstitialAdLoadFailedEvent: ", error);
        isInterAdComplete = INTERAD_RESULT::FAILED;
        // Clearing this lets a waiting playInterstitialRoutine go on and report FAILED.
        isInterAdPlaying = false;
        AdManager::Instance()->endVideo();
        SoundManager::Instance()->fukki();
        // One failure must not end video interstitials for the run: load again after a pause.
        interReloadLeft_ = interReloadSec;
      },
      bound);
  m.interstitialShowSucceeded.add([this] { isInterAdComplete = INTERAD_RESULT::STOP; }, bound);
  m.interstitialShowFailed.add(
      [this](const std::string& error) {
        Log::info("InterstitialAdShowFailedEvent: ", error);
        isInterAdComplete = INTERAD_RESULT::FAILED;
        // Releases the waiting routine directly. Since __onCloseInter isn't run, duration_Inter
        // keeps counting and OnInterstitialComplete isn't raised.
        isInterAdPlaying = false;
        AdManager::Instance()->endVideo();
        SoundManager::Instance()->fukki();
      },
      bound);
  m.interstitialClicked.add([] { Log::info("InterstitialAdClickedEvent"); }, bound);
  m.interstitialOpened.add([] { Log::info("InterstitialAdOpenedEvent"); }, bound);
  m.interstitialClosed.add(
      [this] {
        isInterAdComplete = INTERAD_RESULT::STOP;
        // The playing flag stays set until onUpdate handles the close, so the game hears of it in
        // a frame step.
        _onCloseInterFlag = true;
        // The next interstitial is requested straight away, to have one ready for a later call.
        service().loadInterstitial();
      },
      bound);
  world().applicationPause.add([](bool paused) { service().onApplicationPause(paused); }, bound);
}

bool VideoRewards::isAvailable_Reward() const {
  // The isAwaken test comes first, so the service isn't queried before it has been initialised.
  return isAwaken && service().isRewardedVideoAvailable();
}

bool VideoRewards::isAvailable_InterAd() const {
  return isAwaken && service().isInterstitialReady();
}

void VideoRewards::resetDurationTime() {
  Log::info("インタースティシャルの経過時間をリセット");
  duration_Inter = 0;
}

void VideoRewards::playReward() {
  if (isRewardAdPlaying) {
    Log::info("リワード再生中です");
    return;
  }
  if (!isAvailable_Reward()) return;
  Log::info("リワード再生します");
  AdManager::Instance()->willPlayVideo();
  SoundManager::Instance()->chudan();
  // Starts from STOP, so a video closed without a reward reports STOP and not the previous result.
  // It must be set before the show call, whose events may change it.
  isRewardComplete = REWARD_RESULT::STOP;
  isRewardAdPlaying = true;
  service().showRewardedVideo();
}

void VideoRewards::playInterstitial() {
  if (isInterAdPlaying) {
    Log::info("インステ再生中です");
    return;
  }
  Log::info("playInterstitial");
  if (!isActive) {
    Log::info("非アクティブ状態なのでインステ再生しません");
    return;
  }
  const bool ready = isAvailable_InterAd();
  if (ready) {
    Log::info("動画インステ再生しますよー");
    AdManager::Instance()->willPlayVideo();
    SoundManager::Instance()->chudan();
  }
  // The panel is created on first need and then reused. If the template can't be loaded, preInter
  // stays null and the video plays without a pre-roll.
  if (!preInter) {
    engine::AssetBundle* bundle = MainEngine::resources();
    engine::GameObject* tmpl = bundle ? bundle->loadTemplate("PreInter") : nullptr;
    if (tmpl) {
      engine::GameObject* made = world().instantiate(*tmpl);
      preInter = engine::Ref<PreInter>(made->getComponent<PreInter>());
    }
  }
  SceneTemplate* scene = SceneController::Instance()->currentScene();
  if (!scene) {
    Log::info("playInterstitial ==== currentSceneがないため抜ける");
    // Takes back the preparations made above, as no video will start without a scene.
    AdManager::Instance()->fukkiAll();
    SoundManager::Instance()->fukki();
    return;
  }
  PreInter* pre = preInter.get();
  // Moved on every call, because the current scene, and with it the ad layer, may have changed.
  if (pre && scene->adLayer) pre->transform().setParent(&scene->adLayer->transform(), false);
  // isInterAdPlaying is set only after the pre-roll, so until then IsCompleted is the check that
  // holds back a second routine.
  if ((!pre || pre->IsCompleted()) && service().isInterstitialReady()) startRoutine(playInterstitialRoutine());
}

engine::Routine VideoRewards::playInterstitialRoutine() {
  if (PreInter* pre = preInter.get()) {
    pre->_start();
    // Also ends if the panel is destroyed during the pre-roll, for instance with its scene; the
    // video is then shown anyway.
    engine::WaitUntil preRoll{[this] { return !preInter || preInter->IsCompleted(); }};
    co_await preRoll;
  }
  isInterAdComplete = INTERAD_RESULT::STOP;
  // Set before the show call, so a failure reported during that call isn't overwritten and the
  // wait below can end.
  isInterAdPlaying = true;
  service().showInterstitial();
  engine::WaitUntil shown{[this] { return !isInterAdPlaying; }};
  co_await shown;
  // Reached after a close or a failure alike; isInterAdComplete tells the listeners which it was.
  onInterAdHandler.raise(isInterAdComplete);
  if (PreInter* pre = preInter.get()) pre->_stop();
}

void VideoRewards::__onCloseInter() {
  // This is what playInterstitialRoutine waits for after a normal close.
  isInterAdPlaying = false;
  resetDurationTime();
  AdManager::Instance()->endVideo();
  SoundManager::Instance()->fukki();
  OnInterstitialComplete.raise();
}

void VideoRewards::__dispatchRewardEvent() {
  onRewardHandler.raise(isRewardComplete);
}

void VideoRewards::__onCloseReward() {
  isRewardAdPlaying = false;
  AdManager::Instance()->endVideo();
  SoundManager::Instance()->fukki();
  AdManager::Instance()->_stop_videoLoading();
  OnRewardComplete.raise();
}

void VideoRewards::onUpdate() {
  // Flags raised while inactive aren't lost: they stay set and are handled on the first active
  // frame.
  if (!isActive) return;
  const float dt = world().time().deltaTime;
  duration_Inter += dt;
  duration_Reward += dt;
  // A negative value means no retry is pending. A failure sets it to 30 by default; the frame that
  // takes it below zero requests one load, and it then stays negative.
  if (interReloadLeft_ >= 0) {
    interReloadLeft_ -= dt;
    if (interReloadLeft_ < 0) service().loadInterstitial();
  }
  if (_onCloseInterFlag) {
    // Cleared before the call, so a flag raised again by a listener survives for the next frame.
    _onCloseInterFlag = false;
    __onCloseInter();
  }
  // Handled before the close, so if both flags are set in one frame, listeners get the result
  // before OnRewardComplete.
  if (dispatchRewardEventFlag) {
    dispatchRewardEventFlag = false;
    __dispatchRewardEvent();
  }
  if (_onCloseRewardFlag) {
    _onCloseRewardFlag = false;
    __onCloseReward();
  }
}
