#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "services/VideoRewards.h"

class StatusManager;

/// The board's rewards paid for a watched video, by stem.
enum class RewardKind {
  rewardKayakuKaifuku,
  rewardHouchiBonus,
  rewardSkillCharge,
  rewardTicketGet,
  rewardMoneyReward,
  rewardHeartReward,
  rewardMasReward,
  penguinBankMasReward,
  rewardDice3Hassha,
  rewardNejiReward,  ///< the depot's screws
};
inline constexpr std::size_t REWARD_KIND_COUNT = 10;

/// The rewarded-video pattern shared by every reward kind of the board. A request clears the
/// kind's success flag and, with a video available, subscribes the kind's result and completion
/// handlers and plays it (else the video-failed popup opens). The result handler sets the flag on
/// SUCCESS, opens the popup on FAILED; the completion handler grants once the video has closed. A
/// grant pays only with the flag set and clears it, adds goal counter 4, sends the stem as the
/// analytics event, raises the kind's count and writes its play-log line. Each offering popup adds
/// its kind's row.
class RewardVideo {
 public:
  /// One kind's row: its grant and texts. onResult, if set, hears every result first.
  struct Row {
    const char* stem = nullptr;
    const char* logText = nullptr;
    std::int32_t StatusManager::*count = nullptr;
    std::function<void()> grant;
    std::function<void(REWARD_RESULT)> onResult;
  };

  /// Handlers live as long as `owner`; openMiss opens the video-failed popup.
  RewardVideo(std::weak_ptr<void> owner, std::function<void()> openMiss);

  void addRow(RewardKind kind, Row row);
  bool hasRow(RewardKind kind) const { return static_cast<bool>(row(kind).grant); }
  /// The player asks for the kind's video; false when no video could start (the popup is open).
  bool request(RewardKind kind);
  /// The success flag (stem + "AdFlg"), and its setter (set + stem).
  bool adFlg(RewardKind kind) const { return state(kind).adFlg; }
  void set(RewardKind kind) { state(kind).adFlg = true; }
  /// The handlers (stem + "Handler", stem + "ClosedHandler") and the grant (stem + "Closed").
  void handler(RewardKind kind, REWARD_RESULT result);
  void closedHandler(RewardKind kind);
  void closed(RewardKind kind);
  /// Live subscriptions of the kind (for tests).
  bool subscribed(RewardKind kind) const;
  /// Drops every kind's subscriptions (the owner is leaving its scene).
  void unsubscribeAll();

 private:
  struct State {
    bool adFlg = false;
    std::uint64_t handlerId = 0;
    std::uint64_t closedHandlerId = 0;
  };
  State& state(RewardKind kind) { return states_[static_cast<std::size_t>(kind)]; }
  const State& state(RewardKind kind) const { return states_[static_cast<std::size_t>(kind)]; }
  const Row& row(RewardKind kind) const { return rows_[static_cast<std::size_t>(kind)]; }
  void unsubscribe(RewardKind kind);

  std::weak_ptr<void> owner_;
  std::function<void()> openMiss_;
  std::array<State, REWARD_KIND_COUNT> states_{};
  std::array<Row, REWARD_KIND_COUNT> rows_{};
};
