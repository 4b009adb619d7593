#pragma once

#include "app/Singleton.h"
#include "engine/core/Event.h"

class PreInter;
class VideoRewawrdID;

/// How a rewarded video ended.
enum class REWARD_RESULT { SUCCESS = 0, STOP = 1, FAILED = 2 };
/// How a video interstitial ended.
enum class INTERAD_RESULT { STOP = 0, FAILED = 1 };

/// Rewarded videos and video interstitials through the ad-mediation service (engine::Mediation).
/// The service is initialised once the key list has arrived. Its events only set flags here; the
/// results and closes reach the game from this component's frame step, while the application is
/// in the foreground. Before a video interstitial the one-second pre-roll panel PreInter shows.
class VideoRewards : public Singleton<VideoRewards> {
  ENGINE_COMPONENT(VideoRewards)

 public:
  /// Seconds since the last video interstitial closed (or since start-up or a reset), and since
  /// start-up; both grow only while isActive.
  float duration_Inter = 0;
  float duration_Reward = 0;
  bool isAwaken = false;
  engine::Ref<VideoRewawrdID> IDs;
  REWARD_RESULT isRewardComplete = REWARD_RESULT::STOP;
  INTERAD_RESULT isInterAdComplete = INTERAD_RESULT::STOP;
  bool isInterAdPlaying = false;
  bool isRewardAdPlaying = false;
  engine::Event<REWARD_RESULT> onRewardHandler;
  engine::Event<INTERAD_RESULT> onInterAdHandler;
  engine::Ref<PreInter> preInter;
  bool _onCloseInterFlag = false;
  bool _onCloseRewardFlag = false;
  std::string appkey;
  bool isRewardReady = false;
  bool isActive = true;
  engine::Event<> OnInterstitialComplete;
  engine::Event<> OnRewardComplete;
  bool dispatchRewardEventFlag = false;
  /// After an interstitial load failure the next load is asked for this many seconds later.
  float interReloadSec = 30;

  bool isAvailable_Reward() const;
  void playReward();
  bool isAvailable_InterAd() const;
  /// The pre-roll, then the interstitial.
  void playInterstitial();
  void resetDurationTime();

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

 private:
  engine::Routine awaken();
  engine::Routine playInterstitialRoutine();
  void subscribeService();
  void __onCloseInter();
  void __dispatchRewardEvent();
  void __onCloseReward();
  float interReloadLeft_ = -1;
};
