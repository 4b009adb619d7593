#pragma once

#include "app/SceneTemplate.h"

class InterAdMC;
class UniWebAd;

/// The holder of the scene "InterstitialScene": the take-a-break panel of a scene-change
/// interstitial, in a scene of its own between the old and the new scene.
class InterAdScene : public SceneTemplate {
  ENGINE_COMPONENT(InterAdScene)

 public:
  engine::Ref<engine::GameObject> AdDummy;
  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<UniWebAd> ad;
  engine::Ref<InterAdMC> interAdMC;

  /// Starts the scene's panel.
  void _start() override;
  /// Sends "closeiAdMC" (the panel's own close button does the same).
  void onCloseButton();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onDestroy() override;
};

/// Registers the scene "InterstitialScene".
void registerInterAdScene();
