/*
 * Drives the web-view ad slots and the panels that interrupt play. makeSlot creates a slot at
 * once, while setUp waits in a routine for ad_id, then gives it its size and address and enters it
 * in ads, the list that chudanAll, fukkiAll and stopAdAll walk. Resuming, idle time and direct
 * calls lead to callInterAdMC, which parks the slots, activates interWebView and shows the panel;
 * the CLOSE_INTERAD_MC event leads to onCloseInterAdMC. useInterAdMC has to run first, or no
 * interstitial is shown.
 */
#include "services/AdManager.h"

#include "app/GSystemEvent.h"
#include "app/InvariantNumber.h"
#include "app/MainEngine.h"
#include "app/MainShori.h"
#include "app/SceneController.h"
#include "app/SceneTemplate.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/web/WebView.h"
#include "services/AD_NG.h"
#include "services/InterAdMC.h"
#include "services/JishaWall.h"
#include "services/JishaZengamen.h"
#include "services/VideoRewards.h"

using engine::Log;

namespace {

// Whole floats are written as integers ("640").
std::string num(float v) {
  return InvariantNumber::toText(v);
}

// The current screen and display sizes are read at the time of the call, so an address reflects
// the moment its slot was made. A rectangle of width 600 adds "&width=600"; the footer sends no
// width.
std::string query(bool withWidth, float width) {
  const engine::ScreenSize& screen = engine::World::current().screen();
  std::string q = "?app_id=" + std::to_string(MainEngine::appID) + "&c_h=" + std::to_string(screen.height) +
                  "&c_w=" + std::to_string(screen.width) + "&s_h=1120&s_w=640&d_h=" + num(MainEngine::displayHeight) +
                  "&d_w=" + num(MainEngine::displayWidth);
  if (withWidth) q += "&width=" + num(width);
  return q + "&v_no=" + MainEngine::version + "&platform=" + MainEngine::platformName;
}

std::string page(const std::string& name) {
  const std::string app = MainEngine::appPrefix;
  // The prefix appears twice, as folder and as start of the file name: prefix "abc" with "_fotter"
  // gives "/ad/abc/abc_fotter", then the httpErrorString and ".php".
  return "http://" + MainEngine::domain + "/ad/" + app + "/" + app + name + MainShori::httpErrorString + ".php";
}

}  // namespace

std::string AdManager::rectangleUrl(float width) {
  return page("_600_500") + query(true, width);
}

std::string AdManager::footerUrl() {
  return page("_fotter") + query(false, 0);
}

void AdManager::onCreate() {
  // A surplus instance stops here, before it can add a second set of listeners, a second AD_NG
  // object and a second anchor.
  if (!keepOnlyInstance()) return;
  deactiveTime = world().clock().ticks();
  world().applicationPause.add(
      [this](bool paused) {
        if (!paused) return onActiveHandler();
        isActive = false;
        deactiveTime = world().clock().ticks();
      },
      life());
  engine::GameObject* ng = world().createObject("AD_NG");
  world().keepAcrossLoads(ng);
  adNg = engine::Ref<AD_NG>(ng->addComponent<AD_NG>());
  SceneController::Instance()->SceneChangeHandler.add([this] { stopAdAll(); }, life());
  engine::GameObject* anchor = world().createUIObject("__escapePoint");
  anchor->addComponent<engine::Image>();
  world().keepAcrossLoads(anchor);
  anchor->transform().setPosition({-99999, -99999, 0});
  escapePoint = engine::Ref<engine::GameObject>(anchor);
  // The identifier arrives by callback, possibly after this object is gone, hence the Ref instead
  // of a plain this. Until it is set, setUp keeps every new slot waiting.
  world().module<engine::Platform>().requestAdvertisingId(
      [ref = engine::Ref<AdManager>(this)](const std::string& id, bool, const std::string&) {
        if (AdManager* self = ref.get()) self->ad_id = id;
      });
}

UniWebAd* AdManager::makeSlot(const std::string& name, UniWebAd::AD_TYPE type, const std::string& url,
                              float width, float height) {
  engine::GameObject* object = world().createObject(name);
  world().keepAcrossLoads(object);
  engine::GameObject* target = world().createUIObject("target", object);
  UniWebAd* slot = object->addComponent<UniWebAd>();
  slot->webview = engine::Ref<engine::WebView>(object->addComponent<engine::WebView>());
  slot->target = engine::Ref<engine::GameObject>(target);
  slot->bannerType = type;
  slot->debugMode = true;
  // The slot is returned to the caller while its set-up may still be waiting, so it can be without
  // size and address for some frames.
  startRoutine(setUp(engine::Ref<UniWebAd>(slot), url, width, height));
  return slot;
}

UniWebAd* AdManager::addRectangle(float width) {
  Log::info("addRectangle");
  // The height keeps the 600 to 500 shape: width 600 gives 500, width 300 gives 250.
  return makeSlot("__adRect" + num(width), UniWebAd::AD_TYPE::RECTANGLE, rectangleUrl(width), width,
                  width / 600 * 500);
}

UniWebAd* AdManager::addFooter() {
  Log::info("addFooter");
  return makeSlot("__ad_footer", UniWebAd::AD_TYPE::FOOTER, footerUrl(), 640, 100);
}

// The wait can outlast both the slot and the caller's string, so the slot comes as a Ref that is
// checked after the wait and the address is taken by value.
engine::Routine AdManager::setUp(engine::Ref<UniWebAd> slot, std::string url, float width, float height) {
  while (ad_id.empty())
    co_await engine::NextFrame{};
  UniWebAd* s = slot.get();
  if (!s) co_return;
  Log::info("ad? ", s->gameObject().name());
  s->setAdNg(adNg.get());
  s->setSize(width, height);
  s->setUrl(url);
  s->onCompleteSetup();
  s->_escape();
  // Entered last, so the loops over ads do not touch a slot that has no address yet.
  ads.push_back(slot);
  Log::info(s->gameObject().name(), "セットアップ完了");
}

void AdManager::useInterAdMC() {
  // Repeated calls keep the existing slot instead of making another web view.
  if (interWebView) return;
  _useInterAd = true;
  Log::info("1111111111interWebView生成");
  UniWebAd* slot = addRectangle(600);
  slot->gameObject().setName("interAdWebView");
  slot->debugMode = true;
  interWebView = engine::Ref<UniWebAd>(slot);
}

void AdManager::chudanAll() {
  for (const auto& slot : ads)
    if (UniWebAd* s = slot.get()) s->_chudan();
  // Drops a restore that endVideo has requested but onUpdate has not yet carried out; otherwise
  // the slots parked here would come back on the next update.
  _fukkiAction = false;
}

void AdManager::fukkiAll() {
  for (std::size_t i = 0; i < ads.size(); ++i)
    if (UniWebAd* s = ads[i].get()) {
      Log::info("ads[", i, "]._adActive();", s->gameObject().name());
      s->_adActive();
    }
}

// Runs on each scene change through the handler added in onCreate, and closes the wall and the
// full-screen promotion along with the slots.
void AdManager::stopAdAll() {
  for (const auto& slot : ads)
    if (UniWebAd* s = slot.get()) s->_stop();
  _stop_jishaWall();
  _stop_jishaZengamen();
}

bool AdManager::isAvailableInterAdWebView() const {
  const UniWebAd* slot = interWebView.get();
  if (!slot) return false;
  Log::info("isAvailableInterAdWebView");
  return slot->isAvailable();
}

void AdManager::setHouchiDisp(bool use, float seconds) {
  _useHouchiDisp = use;
  _houchiDispSec = seconds;
}

void AdManager::willPlayVideo() {
  chudanAll();
  // Returning from the video can look like a normal resume, so onActiveHandler uses this flag up
  // on the next resume and shows no interstitial.
  ignoreOneTimeInterAd = true;
}

void AdManager::useJishaWall(const std::string& bg, const std::string& closeButton, const std::string& title) {
  // The paths are only stored here; _start_jishaWall applies them at each opening, so a change
  // shows the next time the wall opens.
  _bgpath = bg;
  _btnpath = closeButton;
  _titlepath = title;
}

namespace {

// A panel's object placed under the anchor at its origin, unscaled and unturned.
void placeUnder(engine::GameObject& panel, engine::GameObject* anchor) {
  if (anchor) panel.transform().setParent(&anchor->transform(), false);
  panel.transform().setLocalScale(1);
  panel.transform().setLocalPosition({0, 0, 0});
  panel.transform().setLocalRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace

void AdManager::_start_jishaWall(engine::GameObject* anchor) {
  Log::info("callJishaWall");
  chudanAll();
  // An existing wall is reused; the template is instantiated only when the reference is empty.
  if (!jishaWall) {
    engine::AssetBundle* bundle = MainEngine::resources();
    if (engine::GameObject* tmpl = bundle ? bundle->loadTemplate("JishaWall") : nullptr)
      jishaWall = engine::Ref<JishaWall>(world().instantiate(*tmpl)->getComponent<JishaWall>());
  }
  JishaWall* wall = jishaWall.get();
  if (!wall) return Log::warning("JishaWall template missing");
  placeUnder(wall->gameObject(), anchor);
  wall->setSkin(_bgpath, _btnpath, _titlepath);
  wall->_start();
}

void AdManager::_start_jishaZengamen(engine::GameObject* anchor) {
  if (zengamenDispCount > 0) {
    Log::info("もう自社全画面を出した");
    return;
  }
  // Counted before the setting is looked at, so a run with the promotion switched off also uses up
  // its one showing and still meets the zengamenDispCount > 0 condition in onActiveHandler.
  ++zengamenDispCount;
  Log::info("callJishaZengamen");
  // Scripted runs may leave the title free at once: the promotion would cover it for up to 5 s.
  if (world().module<engine::Platform>().setting("full_screen_promotion", "on") == "off")
    return Log::info("full-screen promotion off by the setting");
  chudanAll();
  engine::AssetBundle* bundle = MainEngine::resources_zengamen();
  engine::GameObject* tmpl = bundle ? bundle->loadTemplate("JishaZengamen") : nullptr;
  JishaZengamen* panel = tmpl ? world().instantiate(*tmpl)->getComponent<JishaZengamen>() : nullptr;
  if (!panel) {
    Log::warning("JishaZengamen template missing");
    // No panel will appear whose closing could bring the slots back, so the parking done above is
    // undone here.
    fukkiAll();
    return;
  }
  zengamen = engine::Ref<JishaZengamen>(panel);
  placeUnder(panel->gameObject(), anchor);
  panel->awake();
  panel->gameObject().setActive(true);
  const glm::vec3 at = panel->transform().position();
  Log::info("自社全画面の位置 ", at.x, ", ", at.y, ", ", at.z);
}

void AdManager::_stop_jishaWall() {
  // The check also proves that the reference is set, which is why it can be dereferenced directly.
  if (_is_disp_jishaWall()) jishaWall->_stop();
}

void AdManager::_stop_jishaZengamen() {
  if (_is_disp_jishaZengamen()) zengamen->_stop();
}

bool AdManager::_is_disp_jishaWall() const {
  const JishaWall* wall = jishaWall.get();
  return wall && wall->isStart();
}

bool AdManager::_is_disp_jishaZengamen() const {
  const JishaZengamen* panel = zengamen.get();
  return panel && panel->isStart();
}

bool AdManager::_is_disp_interAdMC() const {
  const InterAdMC* panel = interAdMC.get();
  return panel && panel->isStart();
}

void AdManager::callInterAdMC(int kind) {
  static const char* const kLogs[] = {"", "放置された：interAdMCを表示します", "中断復帰：interAdMCを表示します",
                                      "画面遷移：interAdMCを表示します", "任意表示：interAdMCを表示します"};
  // Kinds outside 1 to 4 get no log line, which also keeps the index inside the five-entry table.
  if (kind >= 1 && kind <= 4) Log::info(kLogs[kind]);
  if (!interWebView) return Log::info("interWebViewがない");
  if (_is_disp_jishaWall()) return Log::info("ウォール表示中");
  if (_is_disp_jishaZengamen()) return Log::info("全画面すでに表示してる");
  SceneTemplate* scene = SceneController::Instance()->currentScene();
  if (_is_disp_interAdMC() || !scene) {
    Log::info("interAdMCを表示中");
  } else {
    Log::info("インタースティシアル表示します");
    MyEventDispatcher* events = MyEventDispatcher::Instance();
    // The earlier listener is removed first, so two showings in a row leave one listener and a
    // single close event is handled once.
    events->removeEventListener(GSystemEvent::CLOSE_INTERAD_MC, closeListener_);
    closeListener_ = events->addEventListener(GSystemEvent::CLOSE_INTERAD_MC,
                                              [this](const engine::Message& m) { onCloseInterAdMC(m); });
    // The order matters: all slots are parked first, then the interstitial's own slot is activated
    // again. Reversed, chudanAll would park that one too.
    chudanAll();
    interWebView->_adActive();
    if (!interAdMC) {
      engine::AssetBundle* bundle = MainEngine::resources();
      if (engine::GameObject* tmpl = bundle ? bundle->loadTemplate("InterAdMC") : nullptr)
        interAdMC = engine::Ref<InterAdMC>(world().instantiate(*tmpl)->getComponent<InterAdMC>());
    }
    if (InterAdMC* panel = interAdMC.get()) {
      // Done at every showing, because the panel is reused between scenes and BaseInterAdMC::_stop
      // detaches it from its parent.
      if (scene->adLayer) panel->transform().setParent(&scene->adLayer->transform(), false);
      panel->_start();
    }
  }
  MainEngine::Instance()->callInterStart(false, kind);
  // Remembered so that onCloseInterAdMC reports the end with the same kind: callInterStart(false,
  // 2) is matched by callInterEnd(false, 2).
  interKubun = kind;
}

void AdManager::onCloseInterAdMC(const engine::Message&) {
  MyEventDispatcher::Instance()->removeEventListener(GSystemEvent::CLOSE_INTERAD_MC, closeListener_);
  closeListener_ = 0;
  // Idle time starts over from the closing, so the next idle interstitial is a full period away.
  houchiChuSec = 0;
  MainEngine::Instance()->callInterEnd(false, interKubun);
  if (InterAdMC* panel = interAdMC.get()) panel->_stop();
}

void AdManager::_stop_interAdMC() {
  InterAdMC* panel = interAdMC.get();
  if (!panel || !panel->isStart()) return;
  MyEventDispatcher::Instance()->dispatchEvent(GSystemEvent(GSystemEvent::CLOSE_INTERAD_MC), 0);
  // Called directly as well, so hiding the panel does not depend on a listener being registered
  // for the event.
  panel->_stop();
}

void AdManager::onActiveHandler() {
  // isActive starts as true and only a pause clears it, so a resume without a pause before it does
  // nothing.
  if (isActive) return;
  isActive = true;
  if (ignoreOneTimeInterAd) {
    ignoreOneTimeInterAd = false;
    return;
  }
  // Converted to double before dividing, to keep fractions: a pause of 90 seconds counts as 1.5
  // minutes. From REBOOT_MINUTE upwards no interstitial is requested.
  const double minutes = static_cast<double>(world().clock().ticks() - deactiveTime) /
                         engine::WallClock::kTicksPerSecond / 60.0;
  if (minutes >= MainEngine::REBOOT_MINUTE) return;
  Log::info("中断復帰？", _chudanFukkiOn ? "True" : "False", "  全画面DispCount?", zengamenDispCount);
  const VideoRewards* video = VideoRewards::InstanceIfAny();
  const bool playing = video && (video->isInterAdPlaying || video->isRewardAdPlaying);
  // Besides the switch itself, this needs no video playing, the promotion already counted since
  // the last reboot, an ad page shown at least once, and neither the wall nor the promotion on
  // show.
  if (_chudanFukkiOn && !playing && zengamenDispCount > 0 && checkOK_ && !_is_disp_jishaZengamen() &&
      !_is_disp_jishaWall())
    callInterAdMC(2);
}

void AdManager::houchiUpdate() {
  const engine::Input* input = world().findModule<engine::Input>();
  // Any touch or press restarts the count, even while the idle display is switched off.
  if (input && (input->primaryPressed() || input->primaryHeld() || input->primaryReleased() ||
                input->touchCount() > 0))
    houchiChuSec = 0;
  if (!_useHouchiDisp || _is_disp_interAdMC()) return;
  houchiChuSec += world().time().deltaTime;
  if (houchiChuSec >= _houchiDispSec) {
    // Reset before the call, so a request that callInterAdMC turns down is repeated after another
    // full period and not on every frame.
    houchiChuSec = 0;
    callInterAdMC(1);
  }
}

void AdManager::onUpdate() {
  if (!isActive) return;
  houchiUpdate();
  if (_fukkiAction) {
    // endVideo only sets this flag; the slots are restored here, on the first update while the app
    // is active.
    _fukkiAction = false;
    fukkiAll();
  }
}
