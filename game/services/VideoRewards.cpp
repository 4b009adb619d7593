#include "services/VideoRewards.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/VideoRewawrdID.h"

using engine::Log;

void VideoRewards::onCreate() {
  if (!keepOnlyInstance()) return;
  IDs = engine::Ref<VideoRewawrdID>(VideoRewawrdID::Instance());
}

bool VideoRewards::isAvailable_Reward() const {
  return rewardStocked_;
}

bool VideoRewards::isAvailable_InterAd() const {
  Log::info(interStocked_ ? "動画インタースティシャル在庫あり" : "動画インタースティシャル在庫なし");
  return interStocked_;
}

void VideoRewards::playReward() {
  if (isRewardAdPlaying || isInterAdPlaying) return;
  result_ = REWARD_RESULT::STOP;
  isRewardAdPlaying = true;
  rewardStocked_ = false;
  playLeft_ = playSeconds;
}

void VideoRewards::playInterstitial() {
  if (isInterAdPlaying || !interStocked_) return;
  isInterAdPlaying = true;
  interStocked_ = false;
  playLeft_ = playSeconds;
}

void VideoRewards::resetDurationTime() {
  Log::info("インタースティシャルの経過時間をリセット");
  duration_Inter = 0;
}

void VideoRewards::standInStock(bool reward, bool interstitial) {
  rewardStocked_ = reward;
  interStocked_ = interstitial;
}

void VideoRewards::standInNextResult(REWARD_RESULT rewardResult, INTERAD_RESULT interResult) {
  nextReward_ = rewardResult;
  nextInter_ = interResult;
}

void VideoRewards::onUpdate() {
  duration_Inter += world().time().deltaTime;
  if (!isRewardAdPlaying && !isInterAdPlaying) return;
  playLeft_ -= world().time().unscaledDeltaTime;
  if (playLeft_ > 0) return;
  if (isInterAdPlaying) {
    isInterAdPlaying = false;
    onInterAdHandler.raise(nextInter_);
    return;
  }
  isRewardAdPlaying = false;
  result_ = nextReward_;
  // The result comes first, then the close (none after a failure).
  onRewardHandler.raise(result_);
  if (result_ != REWARD_RESULT::FAILED) OnRewardComplete.raise();
}
