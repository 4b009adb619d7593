#pragma once

#include "app/Singleton.h"

/// The player's game state. This first cut carries only what the scene framework reads; the
/// currencies, timers, save and load join it with the player state.
class StatusManager : public Singleton<StatusManager> {
  ENGINE_COMPONENT(StatusManager)

 public:
  /// A scene exit asked for an interstitial on the next change.
  bool sceneChangeShowInterFlg = false;
  /// An interstitial request has been on record since the last one was shown.
  bool showInterOnceFlg = false;
  bool dataLoadCompleteFlg = false;

  /// Writes the state to the save store.
  void dataSave();

 protected:
  void onCreate() override { keepOnlyInstance(); }
};
