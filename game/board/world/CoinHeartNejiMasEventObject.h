#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CoinHeartNejiMasPenguin;
class GameScene;

/// The coin-heart-screw square's stage: a penguin on its chair who hands over the chosen present
/// (a copy of the board's coin, heart or screw marker), which is the stage's until `_remove`.
class CoinHeartNejiMasEventObject : public engine::Component {
  ENGINE_COMPONENT(CoinHeartNejiMasEventObject)

 public:
  /// Its `coinPrefab`, `heartCoinPrefab` and `nejiCoinPrefab` are the presents.
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> cameraPoint;
  engine::Ref<CoinHeartNejiMasPenguin> coinHeartNejiMasPenguin;

  /// Shows the stage; the penguin sits.
  void coinHeartNejiMasEventStart();
  /// The present of item 51, 52 or 53 goes hidden into the penguin's flipper, and it hands it
  /// over (its animation shows it).
  void coinHeartNejiMasEventForYou(int32_t itemNo);
  /// Destroys the present; may run any number of times.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onDestroy() override { _remove(); }
};
