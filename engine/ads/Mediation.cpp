/*
 * Plays out simulated videos as a small state machine. The public calls change state at once but
 * only queue their events; frameStart first raises what was queued, then ends or counts down the
 * video on show. Videos of both kinds begin in show and finish in end, which keep the panel in
 * step with showing_.
 */
#include "engine/ads/Mediation.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {

namespace {

constexpr int kPanelOrder = 30000;  // above every canvas of the game
constexpr float kCloseCorner = 0.15f;  // share of the screen width that the "×" corner covers

}  // namespace

Mediation::~Mediation() = default;

void Mediation::init(const std::string& appKey) {
  appKey_ = appKey;
  // A repeated call replaces the key but announces nothing again.
  if (initialised_) return;
  initialised_ = true;
  Log::info("mediation: initialised with a key of ", appKey.size(), " characters");
  // Reads the stock when raised, so a setStock made before then shows in the value.
  queue([this] { rewardedAvailabilityChanged.raise(rewardedStock_); });
}

void Mediation::setStock(bool on) {
  if (rewardedStock_ == on) return;
  rewardedStock_ = on;
  // Captures the value instead: off and on again within one frame raises false, then true.
  if (initialised_) queue([this, on] { rewardedAvailabilityChanged.raise(on); });
}

void Mediation::showRewardedVideo() {
  if (!isRewardedVideoAvailable()) {
    queue([this] { rewardedShowFailed.raise("no video to show"); });
    return;
  }
  show(true);
}

void Mediation::loadInterstitial() {
  ++loads_;
  // The result is decided when this runs, so failNextLoad or setStock can still affect a load
  // already requested.
  queue([this] {
    if (!initialised_ || failNextLoad_ || !rewardedStock_) {
      failNextLoad_ = false;
      interstitialLoaded_ = false;
      interstitialLoadFailed.raise("no fill");
      return;
    }
    interstitialLoaded_ = true;
    interstitialReady.raise();
  });
}

void Mediation::showInterstitial() {
  if (!isInterstitialReady()) {
    queue([this] { interstitialShowFailed.raise("no interstitial loaded"); });
    return;
  }
  // Showing uses up the loaded interstitial; the next one needs a new load.
  interstitialLoaded_ = false;
  show(false);
}

void Mediation::steer(Outcome outcome) {
  nextOutcome_ = outcome;
  steered_ = true;
  if (showing_) {
    // Spent on the current video, so it does not carry over to the next.
    steered_ = false;
    end(outcome);
  }
}

void Mediation::show(bool rewarded) {
  showing_ = true;
  rewarded_ = rewarded;
  left_ = videoSeconds;
  openPanel();
  if (rewarded) {
    queue([this] {
      rewardedOpened.raise();
      rewardedStarted.raise();
    });
  } else {
    queue([this] {
      interstitialOpened.raise();
      interstitialShowSucceeded.raise();
    });
  }
}

void Mediation::end(Outcome outcome) {
  if (!showing_) return;
  showing_ = false;
  closePanel();
  // A failure raises its own event and no closed event.
  if (outcome == Outcome::Failed) {
    if (rewarded_)
      queue([this] { rewardedShowFailed.raise("playback failed"); });
    else
      queue([this] { interstitialShowFailed.raise("playback failed"); });
    return;
  }
  // Watched and Closed look the same for an interstitial, which has no reward.
  if (!rewarded_) {
    queue([this] { interstitialClosed.raise(); });
    return;
  }
  if (outcome == Outcome::Watched)
    queue([this] {
      rewardedEnded.raise();
      rewardedRewarded.raise("DefaultRewardedVideo");
    });
  // Queued after the reward, so listeners learn of the reward before the close.
  queue([this] { rewardedClosed.raise(); });
}

void Mediation::openPanel() {
  GameObject* root = ui::canvas(world_, "__mediationVideo", kPanelOrder);
  // Lets the panel outlive a scene change during the video.
  world_.keepAcrossLoads(root);
  Image* bg = ui::image(root, "bg", Color::rgb255(0, 0, 0), {0, 0}, {0, 0});
  bg->gameObject().rectTransform()->stretch();
  ui::text(root, "title", "video", 72, Color::rgb255(235, 235, 235), {0, 80}, {600, 120});
  countdown_ = Ref<Text>(ui::text(root, "countdown", "", 120, Color::rgb255(255, 255, 255), {0, -80}, {600, 180}));
  Text* close = ui::text(root, "close", "×", 64, Color::rgb255(200, 200, 200), {-50, -50}, {100, 100});
  close->gameObject().rectTransform()->setAnchors({1, 1}, {1, 1});
  panel_ = Ref<GameObject>(root);
}

void Mediation::closePanel() {
  if (GameObject* p = panel_.get()) world_.destroy(p);
  panel_ = {};
  countdown_ = {};
}

void Mediation::frameStart(World& world) {
  // Raised here, before any step: handlers queue new events for the next frame.
  std::deque<std::function<void()>> now;
  now.swap(pending_);
  for (auto& raise : now)
    raise();
  if (!showing_) return;
  // Comes after the raising above, so the opening events are queued ahead of the ending ones.
  if (steered_) {
    steered_ = false;
    end(nextOutcome_);
    return;
  }
  if (Input* input = world.findModule<Input>(); input && input->primaryReleased() && input->touchCount() > 0) {
    const glm::vec2 p = input->touch(0).position;  // y from the bottom
    const ScreenSize& screen = world.screen();
    const float corner = kCloseCorner * static_cast<float>(screen.width);
    // The corner is a square at the top right: on a 640 x 1120 screen it is 96 wide, so x from 544
    // and y from 1024 count.
    if (p.x >= static_cast<float>(screen.width) - corner && p.y >= static_cast<float>(screen.height) - corner) {
      end(Outcome::Closed);
      return;
    }
  }
  // Unscaled time keeps the countdown running when game time is slowed or stopped.
  left_ -= world.time().unscaledDeltaTime;
  if (left_ <= 0) {
    end(Outcome::Watched);
    return;
  }
  // Rounded up, so 14.2 s shows 15 and the last second shows 1; zero has already ended the video
  // above.
  if (Text* t = countdown_.get()) t->setText(std::to_string(static_cast<int>(std::ceil(left_))));
}

}  // namespace engine
