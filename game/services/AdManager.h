#pragma once

#include <string>

#include "app/MyEventDispatcher.h"
#include "app/Singleton.h"

class AD_NG;
class UniWebAd;

/// The advertising manager: web-view slots, the promotion wall and full-screen, the web-view
/// interstitial and review mode.
class AdManager : public Singleton<AdManager> {
  ENGINE_COMPONENT(AdManager)

 public:
  /// May show a web-view interstitial on resume.
  bool chudanFukkiOn = false;
  /// Kind of the interstitial shown last (1 idle, 2 resume, 3 scene change, 4 on request).
  int lastInterKind = 0;
  int zengamenDispCount = 0;
  bool houchiUse = false;
  float houchiSeconds = 60;

  /// False until an ad slot has loaded its page with a block list; false is review mode.
  bool checkOKFlg() const { return checkOK_; }
  /// For tests and the ad block list: leaves or enters review mode.
  void setCheckOK(bool ok) { checkOK_ = ok; }

  /// The ad block list, on its own object "AD_NG" made with the manager.
  engine::Ref<AD_NG> adNg;

  UniWebAd* addRectangle(int width);
  UniWebAd* addFooter();
  void callInterAdMC(int kind);
  void _stop_interAdMC();
  bool isAvailableInterAdWebView() const;
  void onCloseInterAdMC(const engine::Message& msg);
  void onReboot() { zengamenDispCount = 0; }
  /// Every slot parks and is paused; the next return to the foreground skips the resume rule.
  void willPlayVideo();
  /// Every slot is restored in the manager's next frame.
  void endVideo() { _fukkiAction = true; }
  void chudanAll();
  void fukkiAll();
  /// The video waiting panel (shown by no flow of the game).
  void _stop_videoLoading() {}
  bool ignoreOneTimeInterAd = false;
  bool _fukkiAction = false;
  void setHouchiDisp(bool use, float seconds);
  void useInterAdMC();
  void useJishaWall(const std::string& background, const std::string& closeButton, const std::string& title);
  void _start_jishaWall(engine::GameObject* adLayer);
  void start_jishaZengamen(engine::GameObject* anchor);

 protected:
  void onCreate() override;
  void onUpdate() override;

 private:
  UniWebAd* makeSlot(const std::string& name, int width);
  bool checkOK_ = false;
  bool interAdUsed_ = false;
  engine::Ref<UniWebAd> interSlot_;
  bool interShown_ = false;
  MyEventDispatcher::ListenerId closeListener_ = 0;
  std::string wallImages_[3];
};
