#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AD_NG;
namespace engine {
class WebView;
}

/// One web-view ad slot: loads its page on the promotion host by itself, refreshes it every 60 s
/// while on show, retries 10 s after a failure, gives a load up after 20 s, keeps a page on show
/// from navigating by itself to a block-listed address, and sends any other navigation (a tap) to
/// the outside browser. Screens only say where and when: `_start` (over a placeholder), `_stop`.
/// A slot that is not on show is framed far outside the screen, on the manager's parking anchor.
class UniWebAd : public engine::Component {
  ENGINE_COMPONENT(UniWebAd)

 public:
  static constexpr int FAILED = 0, LOADING = 1, LOADED = 2, VIEWING = 3;
  enum class AD_TYPE { RECTANGLE = 0, FOOTER = 1, HEADER = 2 };
  enum class POSITION { SET = 0, ESCAPE = 1 };
  static constexpr float LOAD_TIMEOUT_SEC = 20;

  int status = -1;
  float timer = 0;
  bool _isStart = false;
  float reload_sec = 60;
  float FAILED_RELOAD_SEC = 10;
  float r_timer = 0;
  std::string my_url;
  bool focus = true;
  int chudanFlg = 0;
  engine::Ref<AD_NG> adNg;
  std::vector<std::string> ngList;
  float posx = -99999, posy = -99999;
  bool standby = false;
  engine::Ref<engine::GameObject> lastReference;
  engine::Ref<engine::GameObject> escapeTransform;
  float width = 0, height = 0;
  bool debugMode = false;
  engine::Ref<engine::WebView> webview;
  engine::Ref<engine::GameObject> target;
  AD_TYPE bannerType = AD_TYPE::RECTANGLE;
  POSITION adPosition = POSITION::ESCAPE;

  /// A screen wants the slot on show, over the target's rectangle (none keeps the last one).
  void _start(engine::GameObject* targetObject = nullptr);
  void _stop();
  bool isAvailable() const { return status == VIEWING; }
  bool is_start() const { return _isStart; }

  void setAdNg(AD_NG* ng);
  void setSize(float w, float h);
  void setUrl(const std::string& url);
  void onCompleteSetup();
  void _escape();
  void _chudan();
  void _adActive();
  void _reload();

  /// Whether the address contains one of the list's entries 1..N (each trimmed, empty ones skipped).
  static bool autoJumpListCheck(const std::vector<std::string>& list, const std::string& url);

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  void _set();
  void onPageStarted(const std::string& url);
  void onPageFinished(int code);
  void onPageError(int code, const std::string& text);
  engine::Routine ngListRoutine();
  void log(const std::string& text) const;
};
