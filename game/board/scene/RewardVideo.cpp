/*
 * Takes a reward kind from the player's request to its payment, with state and row held in arrays
 * indexed by the kind. request() arms two listeners, handler() records how the video went, and
 * closedHandler() pays through closed(). The success result has to arrive before the close,
 * because closed() pays nothing while the flag is down.
 */
#include "board/scene/RewardVideo.h"

#include <string>

#include "app/MainEngine.h"
#include "app/MyUtil.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"

RewardVideo::RewardVideo(std::weak_ptr<void> owner, std::function<void()> openMiss)
    : owner_(std::move(owner)), openMiss_(std::move(openMiss)) {}

// A second row for the same kind replaces the first. A row without a grant counts as no row, so
// request() turns it down.
void RewardVideo::addRow(RewardKind kind, Row row) {
  rows_[static_cast<std::size_t>(kind)] = std::move(row);
}

bool RewardVideo::request(RewardKind kind) {
  if (!hasRow(kind)) {
    engine::Log::error("動画リワードの種類に行がありません: ", static_cast<int>(kind));
    return false;
  }
  // A test build pays at once without a video; onResult is not called on this path.
  if (MainEngine::testBuild()) {
    set(kind);
    closed(kind);
    return true;
  }
  State& s = state(kind);
  // Cleared first, so a success left over from an earlier request cannot pay for this one.
  s.adFlg = false;
  VideoRewards* video = VideoRewards::Instance();
  if (!video->isAvailable_Reward()) {
    if (openMiss_) openMiss_();
    return false;
  }
  // At most one subscription of each per kind.
  unsubscribe(kind);
  s.handlerId = video->onRewardHandler.add([this, kind](REWARD_RESULT r) { handler(kind, r); }, owner_);
  s.closedHandlerId = video->OnRewardComplete.add([this, kind] { closedHandler(kind); }, owner_);
  video->playReward();
  return true;
}

void RewardVideo::handler(RewardKind kind, REWARD_RESULT result) {
  State& s = state(kind);
  VideoRewards* video = VideoRewards::Instance();
  switch (result) {
    case REWARD_RESULT::FAILED:
      engine::Log::info("再生失敗");
      if (openMiss_) openMiss_();
      // No close follows a failure: a completion left subscribed would pay at the next video's close.
      video->OnRewardComplete.remove(s.closedHandlerId);
      s.closedHandlerId = 0;
      break;
    // The completion listener stays: the close that follows finds the flag down, pays nothing and
    // unsubscribes.
    case REWARD_RESULT::STOP:
      engine::Log::info("全部見てない");
      break;
    case REWARD_RESULT::SUCCESS:
      s.adFlg = true;
      break;
  }
  if (const Row& r = row(kind); r.onResult) r.onResult(result);
  video->onRewardHandler.remove(s.handlerId);
  s.handlerId = 0;
}

void RewardVideo::closedHandler(RewardKind kind) {
  closed(kind);
  State& s = state(kind);
  VideoRewards::Instance()->OnRewardComplete.remove(s.closedHandlerId);
  s.closedHandlerId = 0;
}

void RewardVideo::closed(RewardKind kind) {
  State& s = state(kind);
  if (!s.adFlg) return;
  // One watched video pays once.
  s.adFlg = false;
  const Row& r = row(kind);
  StatusManager* status = StatusManager::Instance();
  status->addMokuhyouTasseiJoukyous(4, 1);
  if (r.grant) r.grant();
  MyUtil::SendCustomEvent(r.stem);
  // The row must name a count member whenever it has a grant. Raising it before logging makes a
  // count of 4 appear as 5.
  status->*r.count += 1;
  status->addLog(r.logText, std::to_string(status->*r.count));
}

bool RewardVideo::subscribed(RewardKind kind) const {
  const State& s = state(kind);
  return s.handlerId != 0 || s.closedHandlerId != 0;
}

void RewardVideo::unsubscribe(RewardKind kind) {
  State& s = state(kind);
  VideoRewards* video = VideoRewards::Instance();
  video->onRewardHandler.remove(s.handlerId);
  video->OnRewardComplete.remove(s.closedHandlerId);
  // Zero marks "no subscription", which is what subscribed() tests.
  s.handlerId = 0;
  s.closedHandlerId = 0;
}

void RewardVideo::unsubscribeAll() {
  for (std::size_t k = 0; k < REWARD_KIND_COUNT; ++k)
    unsubscribe(static_cast<RewardKind>(k));
}
