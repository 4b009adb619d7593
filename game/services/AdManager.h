#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/MyEventDispatcher.h"
#include "app/Singleton.h"
#include "services/UniWebAd.h"

class AD_NG;
class InterAdMC;
class JishaWall;
class JishaZengamen;

/// The manager of every web-view ad slot: makes the slots with their addresses on the promotion
/// host, sets them up once the advertising identifier is known, parks and restores them around
/// videos, panels and scene changes, counts idle time (the idle interstitial), applies the resume
/// rule, and shows the web interstitial panel. Review mode: checkOKFlg() is false until some slot
/// has shown an ad page.
class AdManager : public Singleton<AdManager> {
  ENGINE_COMPONENT(AdManager)

 public:
  /// Every slot whose set-up has finished, in that order.
  std::vector<engine::Ref<UniWebAd>> ads;
  engine::Ref<UniWebAd> interWebView;
  std::string ad_id;
  engine::Ref<AD_NG> adNg;
  bool _useInterAd = false;
  engine::Ref<InterAdMC> interAdMC;
  /// The full-screen promotion on show, if any.
  engine::Ref<JishaZengamen> zengamen;
  /// The promotion wall, made when first opened in a scene and reused while that scene lasts.
  engine::Ref<JishaWall> jishaWall;
  engine::Ref<engine::GameObject> escapePoint;
  int zengamenDispCount = 0;
  float _houchiDispSec = 60;
  bool _useHouchiDisp = false;
  float houchiChuSec = 0;
  bool _chudanFukkiOn = false;
  std::string _bgpath, _btnpath, _titlepath;
  /// Kind (1 idle, 2 resume, 3 scene change, 4 on demand) of the last interstitial request.
  int interKubun = 0;
  bool ignoreOneTimeInterAd = false;
  bool _fukkiAction = false;
  bool isActive = true;
  /// Local wall-clock ticks of the last pause.
  std::int64_t deactiveTime = 0;

  /// Review-mode flag: set by the first slot that shows an ad page; never cleared.
  bool checkOKFlg() const { return checkOK_; }
  void setCheckOK(bool ok) { checkOK_ = ok; }

  UniWebAd* addRectangle(float width);
  UniWebAd* addFooter();
  void useInterAdMC();
  void chudanAll();
  void fukkiAll();
  void stopAdAll();
  bool isAvailableInterAdWebView() const;
  engine::GameObject* getEscapePoint() const { return escapePoint.get(); }
  void setHouchiDisp(bool use, float seconds);
  void willPlayVideo();
  void endVideo() { _fukkiAction = true; }
  /// The video waiting panel: only the unused loading wait shows it, so nothing is on show.
  void _stop_videoLoading() {}
  bool _is_disp_videoLoading() const { return false; }
  void useJishaWall(const std::string& bg, const std::string& closeButton, const std::string& title);
  /// Opens the promotion wall under the anchor (the scene's ad layer), pausing every slot.
  void _start_jishaWall(engine::GameObject* anchor);
  /// Shows the full-screen promotion under the anchor, once until the next reboot to the title.
  void _start_jishaZengamen(engine::GameObject* anchor);
  void _stop_jishaWall();
  void _stop_jishaZengamen();
  bool _is_disp_jishaWall() const;
  bool _is_disp_jishaZengamen() const;
  void onReboot() { zengamenDispCount = 0; }

  /// The web interstitial panel over the current scene (kinds 1, 2 and 4).
  void callInterAdMC(int kind);
  bool _is_disp_interAdMC() const;
  void onCloseInterAdMC(const engine::Message& msg);
  void _stop_interAdMC();

  /// The promotion-host page of a rectangle of this width or of the footer, with its query keys.
  static std::string rectangleUrl(float width);
  static std::string footerUrl();

 protected:
  void onCreate() override;
  void onUpdate() override;

 private:
  UniWebAd* makeSlot(const std::string& name, UniWebAd::AD_TYPE type, const std::string& url, float width,
                     float height);
  engine::Routine setUp(engine::Ref<UniWebAd> slot, std::string url, float width, float height);
  void onActiveHandler();
  void houchiUpdate();
  bool checkOK_ = false;
  MyEventDispatcher::ListenerId closeListener_ = 0;
};
