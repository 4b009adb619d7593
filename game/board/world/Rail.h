#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class BoxCollider;
}

class GameScene;
class MapData;
class UnlockMas;

/// One rail piece of the board (a straight, a 2 x 2 curve or a junction), placed by the board's
/// construction at its creating cell. Its look follows the saved rail flags: the opened or the
/// not-yet-opened track, and the marker of the square on a straight piece.
class Rail : public engine::Component {
  ENGINE_COMPONENT(Rail)

 public:
  engine::Ref<GameScene> gameScene;
  /// Receives taps; switched off on pieces that take none.
  engine::Ref<engine::BoxCollider> boxCollider;
  /// The plain-square marker, and the marker of the square's kind (absent on plain track).
  engine::Ref<UnlockMas> unlock_mas1;
  engine::Ref<UnlockMas> unlock_mas2;
  /// The opened look and the not-yet-opened look.
  std::vector<engine::Ref<engine::GameObject>> rails;
  std::vector<engine::Ref<engine::GameObject>> unlocks;
  /// The creating cell (column, row).
  int32_t placeX = 0;
  int32_t placeY = 0;
  /// 1 the square was tapped.
  int32_t onButtonFlg = 0;
  int32_t railButtonDownFlg = 0;
  int64_t downTime = 0;
  glm::vec2 downXY{0};
  /// Removes the last effect played on this piece.
  engine::SequenceHandle thisSequence;

  /// Decides once, after placement, whether the square takes taps; otherwise the collider goes off.
  void setEventListener();
  /// Refreshes the look from the saved flags; the piece shows only once enough obstacles are cleared.
  void railUpdate();
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onDestroy() override { _remove(); }

 private:
  const MapData& cell() const;
  void squareUpdate(const MapData& c, bool taken);
  void lockUpdate(bool taken);
};
