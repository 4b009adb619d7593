#pragma once

#include "app/Singleton.h"
#include "engine/core/Event.h"

class VideoRewawrdID;

/// How a rewarded video ended.
enum class REWARD_RESULT { SUCCESS = 0, STOP = 1, FAILED = 2 };
/// How a video interstitial ended.
enum class INTERAD_RESULT { STOP = 0, FAILED = 1 };

/// Rewarded videos and video interstitials through the ad-mediation service. No mediation service
/// runs on this platform: nothing is ever stocked unless a test stocks it, and a stocked video
/// "plays" for playSeconds and then ends as its events say.
class VideoRewards : public Singleton<VideoRewards> {
  ENGINE_COMPONENT(VideoRewards)

 public:
  /// Seconds since the last interstitial; grows every frame while the service is active.
  float duration_Inter = 0;
  bool isInterAdPlaying = false;
  bool isRewardAdPlaying = false;
  engine::Event<INTERAD_RESULT> onInterAdHandler;
  engine::Event<REWARD_RESULT> onRewardHandler;
  engine::Event<> OnRewardComplete;

  bool isAvailable_Reward() const;
  bool isAvailable_InterAd() const;
  void playReward();
  void playInterstitial();
  void resetDurationTime();

  /// Stand-in controls for tests: stock videos and choose how the next plays end.
  void standInStock(bool reward, bool interstitial);
  void standInNextResult(REWARD_RESULT rewardResult, INTERAD_RESULT interResult);
  float playSeconds = 1;
  /// Where the service's key comes from.
  engine::Ref<VideoRewawrdID> IDs;

 protected:
  void onCreate() override;
  void onUpdate() override;

 private:
  bool rewardStocked_ = false;
  bool interStocked_ = false;
  REWARD_RESULT nextReward_ = REWARD_RESULT::SUCCESS;
  INTERAD_RESULT nextInter_ = INTERAD_RESULT::STOP;
  REWARD_RESULT result_ = REWARD_RESULT::STOP;
  float playLeft_ = 0;
};
