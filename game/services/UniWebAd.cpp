/*
 * Drives one web-view ad slot as a state machine. Web-view events move `status` to LOADING, LOADED
 * or FAILED, while onUpdate promotes LOADED to VIEWING, runs the timers and triggers reloads.
 * Placement is tracked separately: _set puts the view in its visible place and _escape parks it.
 * Both onUpdate and _escape do nothing until onCompleteSetup has set `standby`, and a loaded page
 * isn't promoted before the block list has arrived.
 */
#include "services/UniWebAd.h"

#include "app/MainEngine.h"
#include "app/MyUtil.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/web/WebView.h"
#include "services/AD_NG.h"
#include "services/AdManager.h"

using engine::Log;

// All five Ref members go through the map; a Ref added to the class needs a line here as well.
void UniWebAd::remapRefs(const engine::CloneMap& map) {
  map.remap(adNg);
  map.remap(lastReference);
  map.remap(escapeTransform);
  map.remap(webview);
  map.remap(target);
}

void UniWebAd::log(const std::string& text) const {
  if (debugMode) Log::info(text);
}

bool UniWebAd::autoJumpListCheck(const std::vector<std::string>& list, const std::string& url) {
  constexpr const char* kBlanks = " \t\n\r";
  // Entry 0 is never compared, so a list with a single entry matches nothing.
  for (std::size_t i = 1; i < list.size(); ++i) {
    // Trimmed in place: no copy per entry.
    const std::string& raw = list[i];
    const std::size_t first = raw.find_first_not_of(kBlanks);
    // A blank entry must be skipped: an empty search text would be found in every address.
    if (first == std::string::npos) continue;
    // For " abc " the first and last non-blanks are at 1 and 3, so length is 3 and the search
    // below compares just "abc".
    const std::size_t length = raw.find_last_not_of(kBlanks) - first + 1;
    if (url.find(raw.data() + first, 0, length) != std::string::npos) {
      Log::info("@@勝手に飛ぶ広告です　:", raw.substr(first, length));
      return true;
    }
  }
  Log::info("@@大丈夫な広告です");
  return false;
}

void UniWebAd::onStart() {
  world().keepAcrossLoads(&gameObject());
  engine::WebView* view = webview.get();
  // Without a view the pause and screen-size handlers further down aren't registered either.
  if (!view) return;
  // The handlers capture `this`, so each is registered with this component's life.
  const auto bound = life();
  view->pageStarted.add([this](const std::string& url) { onPageStarted(url); }, bound);
  view->pageFinished.add([this](int code, const std::string&) { onPageFinished(code); }, bound);
  view->pageError.add([this](int code, const std::string& text) { onPageError(code, text); }, bound);
  view->messageReceived.add(
      [this](const std::string& message) {
        log("message: " + message);
        if (ngList.empty()) log("@@NGをサーバーから取得できていない");
      },
      bound);
  // Every close request is refused, because the slot reuses the same view for all its reloads.
  view->closeRequested.add([](bool& allow) { allow = false; }, bound);
  view->openLinksExternally = true;
  view->calloutEnabled = false;
  view->backButtonEnabled = false;
  // While `focus` is false, onUpdate starts no reload and onPageError leaves the status as it was.
  world().applicationPause.add([this](bool paused) { focus = !paused; }, bound);
  log("device: desktop, user agent: " + view->userAgent);
  if (MainEngine* main = MainEngine::InstanceIfAny()) {
    // A size change places the slot again only if it is on show; a parked one stays where it is.
    main->r_screenHeight.changed.add([this](const float&) {
      if (adPosition == POSITION::SET) _set();
    }, bound);
    main->r_screenWidth.changed.add([this](const float&) {
      if (adPosition == POSITION::SET) _set();
    }, bound);
  }
}

// Before `standby` this only records the wish, and onUpdate places the slot once its page is
// loaded. A failed slot reloads at once instead of waiting for the retry timer.
void UniWebAd::_start(engine::GameObject* targetObject) {
  log("広告スタート : " + gameObject().name());
  _isStart = true;
  if (targetObject && targetObject->rectTransform()) lastReference = engine::Ref<engine::GameObject>(targetObject);
  if (standby) {
    if (status == VIEWING)
      _set();
    else if (status == FAILED)
      _reload();
  }
  // A suspended slot goes back to parking even if _set has just placed it.
  if (chudanFlg != 0) _escape();
}

void UniWebAd::_stop() {
  log("広告ストップ : " + gameObject().name());
  _isStart = false;
  _escape();
}

void UniWebAd::setAdNg(AD_NG* ng) {
  adNg = engine::Ref<AD_NG>(ng);
  startRoutine(ngListRoutine());
}

engine::Routine UniWebAd::ngListRoutine() {
  if (adNg && !adNg->isComplete) co_await engine::NextFrame{};
  // The wait also ends when adNg is gone, so the routine can't hang on a missing source; ngList
  // then keeps what it had.
  engine::WaitUntil listed{[this] { return !adNg || !adNg->ng_list().empty(); }};
  co_await listed;
  if (adNg) ngList = adNg->ng_list();
}

void UniWebAd::setSize(float w, float h) {
  width = w;
  height = h;
  if (engine::GameObject* t = target.get())
    if (engine::RectTransform* rect = t->rectTransform()) rect->setSizeDelta({w, h});
}

void UniWebAd::setUrl(const std::string& url) {
  log("call setUrl");
  my_url = url;
  _reload();
}

void UniWebAd::onCompleteSetup() {
  standby = true;
  escapeTransform = engine::Ref<engine::GameObject>(AdManager::Instance()->getEscapePoint());
  engine::WebView* view = webview.get();
  // The anchor is only a default: a reference rectangle that is already set is kept.
  if (view && !view->referenceRect() && escapeTransform)
    view->setReferenceRect(escapeTransform->rectTransform());
}

void UniWebAd::_escape() {
  if (!standby) return;
  // Recorded before the null checks, so a later size change won't bring the slot back on show even
  // if the view couldn't be moved.
  adPosition = POSITION::ESCAPE;
  engine::WebView* view = webview.get();
  engine::GameObject* anchor = escapeTransform.get();
  if (!view || !anchor) return;
  if (bannerType == AD_TYPE::RECTANGLE) {
    view->setReferenceRect(anchor->rectTransform());
    view->updateFrame();
    return;
  }
  const glm::vec3 p = anchor->transform().position();
  view->setFrame({p.x, p.y, width * MainEngine::stageScale, height * MainEngine::stageScale});
}

void UniWebAd::_chudan() {
  log("広告中断 : " + gameObject().name());
  // Loading goes on during a suspension; the flag makes onUpdate park a page that becomes ready
  // meanwhile.
  chudanFlg = 1;
  world().keepAcrossLoads(&gameObject());
  _escape();
}

void UniWebAd::_adActive() {
  log("広告復帰 : " + gameObject().name());
  chudanFlg = 0;
  // A slot still loading needs nothing here, since onUpdate places it when the load completes and
  // the flag is 0.
  if (_isStart && status == VIEWING) _set();
}

void UniWebAd::_reload() {
  engine::WebView* view = webview.get();
  // Ends a load in progress before the next one starts on the same view.
  if (status == LOADING && view) view->stop();
  status = LOADING;
  r_timer = 0;
  timer = 0;
  log("広告リロード:" + gameObject().name());
  if (!view) return;
  const std::string adId = AdManager::Instance()->ad_id;
  // The parameters are joined with "&", so my_url is expected to contain a query already.
  view->loadUrl(my_url + "&xram=" + std::to_string(MyUtil::xGetRandom(1, 1000)) + "&ad_id=" + adId);
  if (view->url().find(my_url) != std::string::npos) log("従来なら飛んでいたが飛ばないように_reload");
}

void UniWebAd::onPageStarted(const std::string&) {
  engine::WebView* view = webview.get();
  const std::string& current = view->url();
  // Only a page start while VIEWING is judged as a navigation; any earlier one counts as part of
  // the slot's own load.
  if (status != VIEWING) {
    status = LOADING;
    log("@@広告ロード要求！ " + gameObject().name());
    return;
  }
  if (autoJumpListCheck(ngList, current)) return;
  // An address that contains my_url is the slot's own page and counts as a new load; any other
  // goes to the outside browser, and the status stays VIEWING.
  if (current.find(my_url) == std::string::npos) {
    log("URL:" + current);
    // Only http(s), as one argument and without a shell (the platform refuses anything else).
    world().module<engine::Platform>().openUrl(current);
    view->stop();
    return;
  }
  status = LOADING;
  log("従来なら飛んでいたが飛ばないようにアップデート");
}

void UniWebAd::onPageFinished(int code) {
  // Codes 400 to 599 fail the load and restart the retry timer; every other code counts as loaded.
  if (code >= 400 && code <= 599) {
    status = FAILED;
    timer = 0;
    _escape();
    log(std::to_string(code) + "エラー");
    return;
  }
  status = LOADED;
  log(std::to_string(code));
}

void UniWebAd::onPageError(int code, const std::string& text) {
  // An error reported while a page is on show doesn't take that page down.
  if (status == VIEWING) return;
  if (!focus) {
    log("page error in the background: " + text);
    return;
  }
  status = FAILED;
  log("@@Webviewリクエストが失敗しました: " + gameObject().name() + "ErrorCode:" + std::to_string(code) +
      " error:" + text);
  timer = 0;
  _escape();
}

void UniWebAd::onUpdate() {
  if (!standby) return;
  const float dt = world().time().deltaTime;
  if (status == LOADED) {
    // The load time-out no longer applies in this state, so the page waits for the block list as
    // long as it takes.
    if (ngList.empty()) return;
    log("== LOADED");
    status = VIEWING;
    if (engine::WebView* view = webview.get()) view->show(false, 0.4f);
    AdManager::Instance()->setCheckOK(true);
    if (_isStart && chudanFlg != 1)
      _set();
    else
      _escape();
    return;
  }
  if (status == LOADING) {
    timer += dt;
    if (timer >= LOAD_TIMEOUT_SEC) {
      log("@@タイムアウトしました" + gameObject().name());
      status = FAILED;
      timer = 0;
      if (engine::WebView* view = webview.get()) view->stop();
      _escape();
      // Already at the limit, so the FAILED check below passes in this same frame if `focus`
      // holds: a time-out is retried at once, while a load error waits FAILED_RELOAD_SEC.
      timer = FAILED_RELOAD_SEC;
    }
  }
  if (status == VIEWING) {
    // Counts while parked too. A slot that has been VIEWING for 75 s with a 60 s limit therefore
    // reloads on the first update after _start, given focus.
    r_timer += dt;
    if (r_timer >= reload_sec && focus && _isStart) {
      log("@@経過リロードします" + gameObject().name());
      _reload();
    }
  }
  if (status == FAILED) {
    timer += dt;
    if (timer >= FAILED_RELOAD_SEC && focus) {
      log("@@失敗した為リロードします" + gameObject().name());
      _reload();
    }
  }
}

void UniWebAd::_set() {
  log("広告セット : " + gameObject().name());
  adPosition = POSITION::SET;
  engine::WebView* view = webview.get();
  if (!view) return;
  // A reference object wins over the banner type; without one, only a footer has a computed place.
  if (engine::GameObject* ref = lastReference.get()) {
    view->setReferenceRect(ref->rectTransform());
    view->updateFrame();
    return;
  }
  if (bannerType != AD_TYPE::FOOTER) return;
  log("フッター位置へ移動！！");
  const float scale = MainEngine::stageScale;
  // With displayWidth 800 and scale 2 this gives (800 - 640) * 2 * 0.5 = 160; at 640 or less it is
  // 0.
  posx = MainEngine::displayWidth > 640 ? (MainEngine::displayWidth - 640) * scale * 0.5f : 0;
  posy = static_cast<float>(world().screen().height) - height * scale;
  const float c = (MainEngine::displayHeight - 1120) * 0.5f;
  // Only the part of c above 80 lifts the footer: displayHeight 1320 gives c = 100, so at scale 2
  // posy drops by 40. Up to 1280 nothing changes.
  if (c > 80) posy -= scale * (c - 80);
  view->setFrame({posx, posy, width * scale, height * scale});
  log("footer frame " + std::to_string(posx) + ", " + std::to_string(posy));
}
