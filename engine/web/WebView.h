#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class HttpRequest;
class RectTransform;
class Text;

/// Stand-in of an embedded web view: it fetches its page through Net and draws the page's text in
/// its frame, on top of every canvas, while it is visible and framed on the screen. A 3xx answer
/// or a meta refresh is the page navigating by itself; tap() follows the page's first link. Each
/// navigation raises pageStarted with the current address already set; a handler may stop() it.
/// Links are never opened here: the owner decides what goes to the outside browser.
class WebView : public Component {
  ENGINE_COMPONENT(WebView)

 public:
  /// Frame in screen pixels from the top-left corner.
  struct Frame {
    float x = 0, y = 0, width = 0, height = 0;
  };

  void loadUrl(const std::string& url);
  /// Stops the running load or navigation (no event follows for it).
  void stop();
  void goBack();
  const std::string& url() const { return url_; }
  bool loading() const { return static_cast<bool>(request_); }
  /// The page's text as drawn (tags dropped).
  const std::string& pageText() const { return pageText_; }

  /// Shows or hides the view; the fade and duration are accepted and not animated.
  void show(bool fade = false, float duration = 0.4f);
  void hide(bool fade = false, float duration = 0.4f);
  bool visible() const { return visible_; }

  /// A fixed pixel frame; clears the reference rectangle.
  void setFrame(const Frame& frame);
  /// The frame follows a UI rectangle (nullptr: none); updateFrame() applies it at once.
  void setReferenceRect(RectTransform* rect);
  RectTransform* referenceRect() const;
  void updateFrame();
  const Frame& frame() const { return frame_; }

  std::string userAgent = "Mozilla/5.0 (Linux; Dorvalin) AppleWebKit/537.36 (KHTML, like Gecko) Mobile";
  bool openLinksExternally = true;
  bool calloutEnabled = true;
  bool backButtonEnabled = true;
  /// Seconds allowed to one fetch before it ends as a page error.
  double fetchTimeoutSeconds = 60;

  /// A tap on the page: follows its first link; false when it has none. A press and release of
  /// the first finger inside the visible frame taps.
  bool tap();
  /// Whether a pixel (y from the top) lies in the visible frame.
  bool contains(glm::vec2 pixelTopDown) const;

  Event<const std::string&> pageStarted;
  Event<int, const std::string&> pageFinished;  ///< status code, address
  Event<int, const std::string&> pageError;     ///< code, text
  Event<const std::string&> messageReceived;
  /// The page asks to close the view; handlers answer whether it may (the view stays when none does).
  Event<bool&> closeRequested;

  /// The first link (href) and the meta-refresh target of an HTML text ("" when none); the
  /// refresh's delay in seconds goes to delay.
  static std::string firstLink(const std::string& html);
  static std::string metaRefresh(const std::string& html, double* delay = nullptr);
  /// The text of an HTML page: the title, then the body's text, tags and scripts dropped.
  static std::string textOf(const std::string& html);

 protected:
  void onUpdate() override;
  void onDestroy() override;

 private:
  void navigate(const std::string& url, bool pushHistory);
  void fetch();
  void finish();
  void redraw();
  static std::string resolve(const std::string& base, const std::string& link);

  std::string url_;
  std::string previousUrl_;
  std::string pageHtml_;
  std::string pageText_;
  std::shared_ptr<HttpRequest> request_;
  bool pendingFetch_ = false;
  int redirects_ = 0;
  std::string refreshUrl_;
  double refreshLeft_ = -1;  // seconds until a meta refresh navigates; negative: none
  bool pressInside_ = false;
  bool visible_ = false;
  Frame frame_;
  Ref<GameObject> reference_;  // the owner of the reference rectangle
  Ref<GameObject> surface_;
  Ref<Text> text_;
};

}  // namespace engine
