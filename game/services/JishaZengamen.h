#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "services/JishaWall.h"

namespace engine {
class WebView;
}

/// The full-screen promotion, at most once per launch (AdManager counts): a spinning ball until the
/// page is on view, then the page in its frame. Closed by its close button; a load that fails, is
/// refused or takes 5 s closes it at once. Destroyed when it closes; a tap on the page goes to the
/// outside browser and leaves it open.
class JishaZengamen : public engine::Component {
  ENGINE_COMPONENT(JishaZengamen)

 public:
  engine::Ref<engine::WebView> webView;
  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<engine::GameObject> nowLoading;
  engine::Ref<engine::GameObject> nowLoading_ball;
  engine::Ref<engine::GameObject> waku;
  engine::Ref<engine::GameObject> haikei;
  /// The page's area, which the web view's frame follows.
  engine::Ref<engine::GameObject> adTarget;
  /// Seconds of the load's time-out.
  float timer = 0;
  bool isTimeOutChecking = false;
  bool _isStart = false;
  WebViewStatus status = WebViewStatus::IDLE;
  /// The ball's spin.
  engine::SequenceHandle sequence;

  static constexpr float TIME_OUT = 5;

  /// The showing's first step, right after it is made: loading indicator and spin, frame hidden.
  void awake();
  /// Closes and destroys the promotion, releasing the ad slots.
  void _stop();
  void OnCloseButton() { _stop(); }
  void testMyClickHandler() { _stop(); }
  void touchedHaikei() {}
  bool isStart() const { return _isStart; }
  /// The full-screen page with its query keys.
  static std::string zengamenUrl();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

 private:
  void onPageStarted();
  void onPageFinished(int code);
  void onPageError(const std::string& text);
  void subscribe();
  void unsubscribe();
  PanelFrame frame_;
  PageEvents pageEvents_;
  bool stopped_ = false;
};

/// Builds the promotion's tree (hidden) as its own root.
JishaZengamen* buildJishaZengamen(engine::World& world);
/// Registers the "JishaZengamen" template of the "resources_zengamen" bundle.
void registerJishaZengamenTemplate();
