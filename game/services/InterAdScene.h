#pragma once

#include "app/SceneTemplate.h"

class UniWebAd;

/// The scene "InterstitialScene": a full-screen web-view ad with a close button.
class InterAdScene : public SceneTemplate {
  ENGINE_COMPONENT(InterAdScene)

 public:
  engine::Ref<UniWebAd> webView;
  void _start() override;
  /// The close button: sends "closeiAdMC".
  void onCloseButton();

 protected:
  void onCreate() override;
};

/// Registers the scene "InterstitialScene".
void registerInterAdScene();
