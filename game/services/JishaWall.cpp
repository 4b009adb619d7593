/*
 * Runs the promotion wall and holds the helpers it shares with the full-screen promotion: frame
 * following, page-event subscription and the closing steps. _start makes the web view on first
 * use, then either shows the page it already has or requests it. Page events and the time-out in
 * onUpdate move `status`, which decides how the next event and the next opening are handled. _stop
 * hides the panel but keeps the view and the status for reuse.
 */
#include "services/JishaWall.h"

#include "app/MainEngine.h"
#include "app/MainShori.h"
#include "app/MyClickManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/web/WebView.h"
#include "services/AdManager.h"
#include "services/ServicesArt.h"

using namespace engine;

// The listeners capture this PanelFrame, so it has to live as long as `owner`; both users keep it
// as a member of the owner they pass. Without an application object the view is remembered but no
// size change reaches it.
void PanelFrame::follow(Component& owner, WebView* view) {
  view_ = Ref<WebView>(view);
  MainEngine* main = MainEngine::InstanceIfAny();
  if (!main) return;
  const auto bound = owner.life();
  main->r_screenHeight.changed.add([this](const float&) { pending_ = 0.1f; }, bound);
  main->r_screenWidth.changed.add([this](const float&) { pending_ = 0.1f; }, bound);
}

// A negative `pending_` means nothing is due. Each size change sets it back to 0.1, so a series of
// changes leads to one update: with frames of 0.04 s it goes 0.06, 0.02, -0.02, and the third step
// updates the frame and returns it to -1.
void PanelFrame::step(float deltaTime) {
  if (pending_ < 0) return;
  pending_ -= deltaTime;
  if (pending_ > 0) return;
  pending_ = -1;
  if (WebView* v = view_.get()) v->updateFrame();
}

// The flag keeps one set of handlers on the view however often this is called; the panels call it
// both when enabled and when the view is made. The three ids are kept because removal needs them.
void PageEvents::subscribe(WebView* view, Handlers handlers) {
  if (!view || subscribed_) return;
  subscribed_ = true;
  started_ = view->pageStarted.add(std::move(handlers.started));
  finished_ = view->pageFinished.add(std::move(handlers.finished));
  error_ = view->pageError.add(std::move(handlers.error));
}

void PageEvents::unsubscribe(WebView* view) {
  if (!view || !subscribed_) return;
  subscribed_ = false;
  view->pageStarted.remove(started_);
  view->pageFinished.remove(finished_);
  view->pageError.remove(error_);
}

// The order matters to the user: the page goes first, then the panel, and the ad slots come back
// only when nothing of the promotion covers them. A null view skips only the page part.
void closePromotionPanel(GameObject& panel, WebView* view) {
  if (view) {
    view->hide(false, 0.4f);
    view->stop();
  }
  panel.setActive(false);
  if (AdManager* ads = AdManager::InstanceIfAny()) ads->fukkiAll();
}

// The width and height sent are those of the `page` area made in buildJishaWall, 620 x 1000, so a
// change of one needs the other.
std::string JishaWall::wallUrl() {
  return "http://" + MainEngine::domain + "/prof/index_ver3" + MainShori::httpErrorString +
         ".php?app_id=" + std::to_string(MainEngine::appID) + "&v_no=" + MainEngine::version +
         "&width=620&height=1000&platform=" + MainEngine::platformName;
}

void JishaWall::remapRefs(const CloneMap& map) {
  map.remap(webView);
  map.remap(tojiru);
  map.remap(logo);
  map.remap(haikei);
  map.remap(page);
}

void JishaWall::setSkin(const std::string& bg, const std::string& button, const std::string& title) {
  // The pairs hold pointers to the members and to the arguments, so they are good only within this
  // call. An object that is gone or has no Image is passed over.
  const std::pair<const Ref<GameObject>*, const std::string*> skins[] = {{&haikei, &bg}, {&tojiru, &button},
                                                                         {&logo, &title}};
  for (const auto& [object, name] : skins)
    if (GameObject* o = object->get())
      if (Image* image = o->getComponent<Image>()) image->setSprite(servicesArt(world(), *name));
}

void JishaWall::onStart() {
  if (GameObject* close = tojiru.get()) {
    MyClickManager::Instance()->addEventListener(close, [this](const MouseEvent&) { OnCloseButton(); });
    MyClickManager::Instance()->setDownMeido(close, 1);
  }
}

// Makes the view once and reuses it after that. The subscription stands outside the block, so it
// is also renewed for an existing view whose handlers were removed by onDisable.
WebView* JishaWall::ensureView() {
  if (!webView) {
    auto* view = gameObject().addComponent<WebView>();
    view->fetchTimeoutSeconds = TIME_OUT;
    if (GameObject* area = page.get()) view->setReferenceRect(area->rectTransform());
    webView = Ref<WebView>(view);
    frame_.follow(*this, view);
  }
  subscribe();
  return webView.get();
}

void JishaWall::subscribe() {
  pageEvents_.subscribe(webView.get(), {[this](const std::string& url) { onPageStarted(url); },
                                        [this](int code, const std::string&) { onPageFinished(code); },
                                        [this](int code, const std::string& text) { onPageError(code, text); }});
}

void JishaWall::unsubscribe() {
  pageEvents_.unsubscribe(webView.get());
}

// Before the first opening there is no view and this does nothing; ensureView adds the handlers
// then. On later openings it puts back what onDisable removed.
void JishaWall::onEnable() {
  subscribe();
}

void JishaWall::onDisable() {
  unsubscribe();
}

void JishaWall::_start() {
  _isStart = true;
  gameObject().setActive(true);
  WebView* view = ensureView();
  view->openLinksExternally = true;
  view->calloutEnabled = false;
  view->updateFrame();
  // VIEWING outlives a closing, so the loaded page is shown again without a request. Each other
  // status, including a load cut short by closing, falls through to a fresh load with the timer
  // back at zero.
  if (status == WebViewStatus::VIEWING) {
    view->show(false, 0.4f);
    return;
  }
  timer = 0;
  // Set before loadUrl, so that a status set by a page event during that call would not be
  // overwritten.
  status = WebViewStatus::LOADING;
  view->loadUrl(wallUrl());
}

// The frame step comes before the status check, since size changes must be followed in every
// status, not just while loading. The time-out counts only in LOADING and fires once, because it
// moves the status to FAILED; the panel itself stays open.
void JishaWall::onUpdate() {
  frame_.step(world().time().deltaTime);
  if (status != WebViewStatus::LOADING) return;
  timer += world().time().deltaTime;
  if (timer < TIME_OUT) return;
  Log::info("タイムアウトしました");
  status = WebViewStatus::FAILED;
  if (WebView* view = webView.get()) view->stop();
}

void JishaWall::onPageStarted(const std::string& url) {
  Log::info("JishaWall...OnDidStartLoadEvent!!\nURL:", Log::outside(url));
  if (status != WebViewStatus::VIEWING) {
    Log::info("Webviewリクエストスタート \nURL:", Log::outside(url));
    return;
  }
  // A tap on the page on view: the outside browser opens it (only a plain http(s) address).
  Log::info("ジャンプします");
  world().module<Platform>().openUrl(url);
  // Keeps the panel's own view from following the link as well. The status stays VIEWING, so the
  // next tap is handled the same way.
  if (WebView* view = webView.get()) view->stop();
}

// A finished load can still be a refusal: 404 gives FAILED and the view is not shown, while 200,
// or a code outside 400 to 599, counts as success. The refusal test comes first, so it also
// applies to a page already on view.
void JishaWall::onPageFinished(int code) {
  if (code >= 400 && code <= 599) {
    Log::info("@@JishaWall★★★", code, "ロードエラー");
    status = WebViewStatus::FAILED;
    return;
  }
  if (status == WebViewStatus::VIEWING) return;
  WebView* view = webView.get();
  Log::info("Webviewリクエストが成功しました \nURL:", view ? Log::outside(view->url()) : "");
  status = WebViewStatus::VIEWING;
  if (view) view->show(false, 0.4f);
}

void JishaWall::onPageError(int, const std::string& text) {
  WebView* view = webView.get();
  Log::info("Webviewリクエストが失敗しました: ", Log::outside(text), "\nURL:", view ? Log::outside(view->url()) : "");
  // Remembered before the status is overwritten, because the two cases part below: a failure after
  // the page was on view goes back to the page before it, while a failed first load is just
  // stopped. After going back, a finish with a good code makes the status VIEWING again.
  const bool wasViewing = status == WebViewStatus::VIEWING;
  status = WebViewStatus::FAILED;
  if (!view) return;
  if (wasViewing)
    view->goBack();
  else
    view->stop();
}

void JishaWall::OnMessageReceived(const std::string& message) {
  Log::info("OnMessageReceived \n", Log::outside(message));
}

void JishaWall::_stop() {
  _isStart = false;
  // `status` is left alone here, since _start relies on it to choose between showing and loading.
  closePromotionPanel(gameObject(), webView.get());
}

JishaWall* buildJishaWall(World& world) {
  GameObject* root = world.createUIObject("JishaWall");
  root->rectTransform()->stretch();
  auto* wall = root->addComponent<JishaWall>();
  Image* bg =
      ui::image(root, "haikei", Color(1, 1, 1), {0, 0}, {900, 1600}, servicesArt(world, "wall_haikei"));
  Image* logo =
      ui::image(root, "logo", Color(1, 1, 1), {-60, 508}, {400, 72}, servicesArt(world, "wall_rogo_jisya"));
  logo->setRaycastTarget(false);
  // The page's area: 620 x 1000 stage units under the logo.
  GameObject* page = ui::node(root, "page", {0, -46}, {620, 1000});
  // The button's lower edge is at 508 - 42 = 466 and the page's upper edge at -46 + 500 = 454, so
  // the web view leaves the button free to be tapped.
  Button* close = ui::button(root, "tojiru", Color(1, 1, 1), {262, 508}, {84, 84},
                             servicesArt(world, "wall_botan_tojiru"));
  wall->page = Ref<GameObject>(page);
  wall->haikei = Ref<GameObject>(&bg->gameObject());
  wall->logo = Ref<GameObject>(&logo->gameObject());
  wall->tojiru = Ref<GameObject>(&close->gameObject());
  root->setActive(false);
  return wall;
}

void registerJishaWallTemplate() {
  AssetManager::registerTemplate("resources", "JishaWall", [](World& world) { return &buildJishaWall(world)->gameObject(); });
}
