#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

class Text;

/// Stand-in of the ad-mediation SDK: rewarded videos and interstitials, simulated. A video on show
/// is a full-screen panel with "video" and a countdown of videoSeconds (real time); at zero it has
/// been watched (ended, rewarded, closed); a tap on its "×" corner closes it early. Events are
/// queued by the calls and raised at the start of a later frame, never inside a call and never
/// inside a component's step. Tests and the `video` script command steer it: stock on or off,
/// and how the video on show (or else the next one) ends.
class Mediation : public WorldModule {
 public:
  explicit Mediation(World& world) : world_(world) {}
  ~Mediation() override;

  /// How a video ends when steered.
  enum class Outcome { Watched, Closed, Failed };

  // ---- the SDK's calls ----
  void init(const std::string& appKey);
  bool initialised() const { return initialised_; }
  const std::string& appKey() const { return appKey_; }
  void onApplicationPause(bool paused) { paused_ = paused; }
  void setNetworkTracking(bool on) { tracking_ = on; }
  bool isRewardedVideoAvailable() const { return initialised_ && rewardedStock_ && !showing_; }
  void showRewardedVideo();
  void loadInterstitial();
  bool isInterstitialReady() const { return interstitialLoaded_ && !showing_; }
  void showInterstitial();

  // ---- the SDK's events ----
  Event<> rewardedOpened, rewardedStarted, rewardedEnded, rewardedClosed;
  Event<bool> rewardedAvailabilityChanged;
  Event<std::string> rewardedRewarded;  ///< placement name
  Event<std::string> rewardedShowFailed;
  Event<> interstitialReady, interstitialShowSucceeded, interstitialClicked, interstitialOpened,
      interstitialClosed;
  Event<std::string> interstitialLoadFailed, interstitialShowFailed;

  // ---- the simulation's controls ----
  /// Whether rewarded videos and interstitials are in stock (both on at start).
  void setStock(bool on);
  bool stock() const { return rewardedStock_; }
  /// Ends the video on show that way; with none on show, the next video ends that way when shown.
  void steer(Outcome outcome);
  /// The next interstitial load fails (once).
  void failNextLoad() { failNextLoad_ = true; }
  bool showing() const { return showing_; }
  bool showingRewarded() const { return showing_ && rewarded_; }
  double secondsLeft() const { return left_; }
  /// Length of a simulated video, seconds.
  double videoSeconds = 15;
  /// Interstitial loads requested so far.
  int loadsRequested() const { return loads_; }

  void frameStart(World& world) override;

 private:
  void queue(std::function<void()> raise) { pending_.push_back(std::move(raise)); }
  void show(bool rewarded);
  void end(Outcome outcome);
  void openPanel();
  void closePanel();

  World& world_;
  bool initialised_ = false;
  std::string appKey_;
  bool paused_ = false;
  bool tracking_ = false;
  bool rewardedStock_ = true;
  bool interstitialLoaded_ = false;
  bool failNextLoad_ = false;
  bool showing_ = false;
  bool rewarded_ = false;
  bool steered_ = false;
  Outcome nextOutcome_ = Outcome::Watched;
  double left_ = 0;
  int loads_ = 0;
  std::deque<std::function<void()>> pending_;
  Ref<GameObject> panel_;
  Ref<Text> countdown_;
};

}  // namespace engine
