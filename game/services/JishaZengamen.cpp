/*
 * Shows one promotion page over the whole screen and destroys itself afterwards. awake sets up the
 * loading indicator, onStart makes the web view and requests the page, and the page events or the
 * time-out in onUpdate decide between showing and closing. The close button, a refusal, an error
 * and the time-out all end in _stop, which runs its steps once. The frame following, event
 * handling and closing steps are the ones shared with the wall.
 */
#include "services/JishaZengamen.h"

#include "app/MainEngine.h"
#include "app/MainShori.h"
#include "app/MyClickManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/web/WebView.h"
#include "services/ServicesArt.h"

using namespace engine;

std::string JishaZengamen::zengamenUrl() {
  return "http://" + MainEngine::domain + "/app_cm/300x250_disp_ver2" + MainShori::httpErrorString +
         ".php?app_id=" + std::to_string(MainEngine::appID) + "&d_h=1120&d_w=640&v_no=" + MainEngine::version +
         "&platform=" + MainEngine::platformName;
}

void JishaZengamen::remapRefs(const CloneMap& map) {
  // A further GameObject reference has to join this list, so that a cloned panel refers to its own
  // objects.
  for (auto* ref : {&closeButton, &nowLoading, &nowLoading_ball, &waku, &haikei, &adTarget})
    map.remap(*ref);
  map.remap(webView);
}

void JishaZengamen::awake() {
  if (GameObject* loading = nowLoading.get()) loading->setActive(true);
  if (GameObject* ball = nowLoading_ball.get()) {
    // Ends an earlier spin, so a second call doesn't leave two sequences turning the same ball.
    if (sequence) sequence->kill();
    ball->transform().setLocalEulerAngles({0, 0, 0});
    sequence = tweens::sequence(world(), this);
    // Two linear half turns of 0.5 s make one turn a second. The end at -360 degrees looks the
    // same as the start at 0, so the endless restart shows no jump.
    auto half = tweens::rotateLocal(ball->transform(), {0, 0, -180}, 0.5f, RotateMode::FastBeyond360);
    half->setEase(Ease::Linear);
    auto full = tweens::rotateLocal(ball->transform(), {0, 0, -360}, 0.5f, RotateMode::FastBeyond360);
    full->setEase(Ease::Linear);
    sequence->append(half);
    sequence->append(full);
    sequence->setLoops(-1, LoopType::Restart);
  }
  if (GameObject* frame = waku.get()) frame->setActive(false);
  if (GameObject* bg = haikei.get()) bg->setActive(true);
  _isStart = true;
}

void JishaZengamen::subscribe() {
  pageEvents_.subscribe(webView.get(), {[this](const std::string&) { onPageStarted(); },
                                        [this](int code, const std::string&) { onPageFinished(code); },
                                        [this](int, const std::string& text) { onPageError(text); }});
}

void JishaZengamen::unsubscribe() {
  pageEvents_.unsubscribe(webView.get());
}

void JishaZengamen::onEnable() {
  subscribe();
}

void JishaZengamen::onDisable() {
  unsubscribe();
  // Ends the countdown for good: onEnable brings the handlers back but doesn't start it again.
  isTimeOutChecking = false;
}

void JishaZengamen::onStart() {
  Log::info("****JishaZengamen****Start");
  if (GameObject* close = closeButton.get()) {
    MyClickManager::Instance()->addEventListener(close, [this](const MouseEvent&) { OnCloseButton(); });
    MyClickManager::Instance()->setDownMeido(close, 1);
  }
  // Made here without a check for an existing view, as the panel loads one page in its life.
  auto* view = gameObject().addComponent<WebView>();
  view->fetchTimeoutSeconds = TIME_OUT;
  if (GameObject* area = adTarget.get()) view->setReferenceRect(area->rectTransform());
  view->backButtonEnabled = false;
  view->openLinksExternally = true;
  view->calloutEnabled = false;
  webView = Ref<WebView>(view);
  frame_.follow(*this, view);
  // An earlier onEnable had no view to subscribe to. The handlers go on before loadUrl, so no
  // event of this load is missed.
  subscribe();
  status = WebViewStatus::LOADING;
  view->loadUrl(zengamenUrl());
  timer = 0;
  isTimeOutChecking = true;
  if (GameObject* frame = waku.get()) frame->setActive(false);
}

// Frame following goes on after the load is over; only the part below the flag belongs to the
// time-out. With frames of 0.5 s the timer reaches 5 on the tenth one and the panel closes.
void JishaZengamen::onUpdate() {
  frame_.step(world().time().deltaTime);
  if (!isTimeOutChecking) return;
  timer += world().time().deltaTime;
  if (timer < TIME_OUT) return;
  isTimeOutChecking = false;
  if (WebView* view = webView.get()) {
    Log::info("****JishaZengamen****タイムアウトしました");
    status = WebViewStatus::FAILED;
    view->stop();
    _stop();
  }
}

// The status tells the panel's own load from a tap: while it is not VIEWING, a started page is the
// one requested by onStart and is let through.
void JishaZengamen::onPageStarted() {
  WebView* view = webView.get();
  if (status != WebViewStatus::VIEWING) {
    Log::info("****JishaZengamen****Webviewリクエストスタート");
    return;
  }
  // A tap on the page on view: the outside browser opens it (only a plain http(s) address).
  world().module<Platform>().openUrl(view->url());
  view->stop();
}

void JishaZengamen::onPageFinished(int code) {
  Log::info("***JishaZengamen*****Webviewリクエストが成功しました ");
  // Cleared before the code is looked at, because either outcome ends the wait: 503 closes the
  // panel, while 200 shows the page.
  isTimeOutChecking = false;
  if (code >= 400 && code <= 599) {
    Log::info("@@JishaWall★★★", code, "ロードエラー");
    status = WebViewStatus::FAILED;
    _stop();
    return;
  }
  status = WebViewStatus::VIEWING;
  if (WebView* view = webView.get()) {
    // Brings the view onto `adTarget` before it appears, without waiting for a size change that
    // PanelFrame may still be counting down.
    view->updateFrame();
    view->show(false, 0.4f);
  }
  if (GameObject* frame = waku.get()) frame->setActive(true);
  if (GameObject* loading = nowLoading.get()) loading->setActive(false);
}

// Closes the panel in every status, also when the page was already on view; the wall goes back a
// page in that case.
void JishaZengamen::onPageError(const std::string& text) {
  status = WebViewStatus::FAILED;
  Log::info("***JishaZengamen*****Webviewリクエストが失敗しました: ", Log::outside(text));
  _stop();
}

void JishaZengamen::_stop() {
  // A tap, an error and the time-out can each ask for closing. The first call wins, so the ad
  // slots are released once and nothing is destroyed twice.
  if (stopped_) return;
  stopped_ = true;
  _isStart = false;
  // The spin loops without end, so it has to be ended explicitly.
  if (sequence) sequence->kill();
  // Done before the view is stopped below, so an event raised by the stop doesn't reach this
  // panel's handlers.
  unsubscribe();
  isTimeOutChecking = false;
  WebView* view = webView.get();
  closePromotionPanel(gameObject(), view);
  if (view) {
    // The view goes only after closePromotionPanel has used it. The reference is emptied with it,
    // so a later unsubscribe finds no view and does nothing.
    world().destroy(view);
    webView = {};
  }
  // The whole tree goes with the component, so another showing needs a newly built panel.
  world().destroy(&gameObject());
}

JishaZengamen* buildJishaZengamen(World& world) {
  GameObject* root = world.createUIObject("JishaZengamen");
  root->rectTransform()->stretch();
  auto* panel = root->addComponent<JishaZengamen>();
  Image* bg = ui::image(root, "haikei", Color(0, 0.05f, 0.12f, 0.88f), {0, 0}, {4000, 4000});
  // The page's area and its frame.
  Image* frame =
      ui::image(root, "waku", Color(1, 1, 1), {0, -20}, {624, 1024}, servicesArt(world, "zengamen_waku"));
  frame->setRaycastTarget(false);
  GameObject* page = ui::node(root, "adTarget", {0, -20}, {600, 1000});
  GameObject* loading = ui::node(root, "nowLoading", {0, 0}, {300, 200});
  Image* ball = ui::image(loading, "nowLoading_ball", Color(1, 1, 1), {0, 30}, {72, 72},
                          servicesArt(world, "zengamen_ball"));
  ball->setRaycastTarget(false);
  Text* label = ui::text(loading, "label", "よみこみちゅう", 26, Color(1, 1, 1), {0, -40}, {300, 40});
  label->setRaycastTarget(false);
  Button* close = ui::button(root, "closeButton", Color(1, 1, 1), {262, 508}, {84, 84},
                             servicesArt(world, "wall_botan_tojiru"));
  panel->haikei = Ref<GameObject>(&bg->gameObject());
  panel->waku = Ref<GameObject>(&frame->gameObject());
  panel->adTarget = Ref<GameObject>(page);
  panel->nowLoading = Ref<GameObject>(loading);
  panel->nowLoading_ball = Ref<GameObject>(&ball->gameObject());
  panel->closeButton = Ref<GameObject>(&close->gameObject());
  // Stays hidden after building; awake sets only the child objects, so the caller has to activate
  // the root.
  root->setActive(false);
  return panel;
}

void registerJishaZengamenTemplate() {
  AssetManager::registerTemplate("resources_zengamen", "JishaZengamen",
                                 [](World& world) { return &buildJishaZengamen(world)->gameObject(); });
}
