#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace engine {
class WebView;
}

/// Load state of a promotion panel's page.
enum class WebViewStatus { IDLE = 0, LOADING = 1, VIEWING = 2, FAILED = 3 };

/// Keeps a web view's frame on its UI rectangle: the screen's size changes are applied 100 ms
/// after the last one.
class PanelFrame {
 public:
  /// Subscribes to the application object's screen size (bound to the owner's life).
  void follow(engine::Component& owner, engine::WebView* view);
  /// Counts down a pending change; updates the view's frame when it is due.
  void step(float deltaTime);

 private:
  engine::Ref<engine::WebView> view_;
  float pending_ = -1;
};

/// A panel's handlers on its web view's page events: added once, removed on demand.
class PageEvents {
 public:
  struct Handlers {
    std::function<void(const std::string& url)> started;
    std::function<void(int code, const std::string& url)> finished;
    std::function<void(int code, const std::string& text)> error;
  };
  /// Adds the handlers to `view`, unless they are on already or there is no view.
  void subscribe(engine::WebView* view, Handlers handlers);
  /// Removes them from `view` (nothing when they are off or there is no view).
  void unsubscribe(engine::WebView* view);

 private:
  bool subscribed_ = false;
  engine::Event<>::Id started_ = 0, finished_ = 0, error_ = 0;
};

/// The promotion panels' closing: the page hidden (0.4 s) and stopped, the panel's object hidden,
/// then the ad slots shown again. `view` may be null.
void closePromotionPanel(engine::GameObject& panel, engine::WebView* view);

/// The promotion wall: the maker's wall page in a skinned full-screen panel, opened from the board
/// header through AdManager::_start_jishaWall and closed by its close button. Reused while its
/// scene lasts: a page already on view shows again without a new request; a failed or timed-out
/// load (5 s) leaves the panel open without a page, and the next opening loads again. A tap on the
/// page goes to the outside browser.
class JishaWall : public engine::Component {
  ENGINE_COMPONENT(JishaWall)

 public:
  engine::Ref<engine::WebView> webView;
  engine::Ref<engine::GameObject> tojiru;
  engine::Ref<engine::GameObject> logo;
  engine::Ref<engine::GameObject> haikei;
  /// The page's area, which the web view's frame follows.
  engine::Ref<engine::GameObject> page;
  WebViewStatus status = WebViewStatus::IDLE;
  /// Seconds in LOADING.
  float timer = 0;
  bool _isStart = false;

  static constexpr float TIME_OUT = 5;

  /// The sprites of the background, the close button and the logo, by name.
  void setSkin(const std::string& bg, const std::string& button, const std::string& title);
  void _start();
  void _stop();
  void OnCloseButton() { _stop(); }
  bool isStart() const { return _isStart; }
  void OnMessageReceived(const std::string& message);
  /// The wall page with its query keys.
  static std::string wallUrl();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

 private:
  void onPageStarted(const std::string& url);
  void onPageFinished(int code);
  void onPageError(int code, const std::string& text);
  /// The web view, made on the first opening.
  engine::WebView* ensureView();
  void subscribe();
  void unsubscribe();
  PanelFrame frame_;
  PageEvents pageEvents_;
};

/// Builds the wall's tree (hidden) as its own root: background, logo, close button and the page's
/// area. The web view is made on the first opening, on the wall's object, and goes with it.
JishaWall* buildJishaWall(engine::World& world);
/// Registers the "JishaWall" template of the main bundle.
void registerJishaWallTemplate();
