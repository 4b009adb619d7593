#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/NamedMethods.h"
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
/// not-yet-opened track, and the marker of the square on a straight piece. It plays the effects of
/// its opening and of a pickup, takes taps on its square and drives a gate square's door.
class Rail : public engine::Component, public engine::NamedMethods {
  ENGINE_COMPONENT(Rail)

 public:
  engine::Ref<GameScene> gameScene;
  /// Receives taps; switched off on pieces that take none.
  engine::Ref<engine::BoxCollider> boxCollider;
  /// The plain-square marker, and the marker of the square's kind (absent on plain track).
  engine::Ref<UnlockMas> unlock_mas1;
  engine::Ref<UnlockMas> unlock_mas2;
  /// Walkable helpers of the bake, hidden on every refresh.
  std::vector<engine::Ref<engine::GameObject>> navMeshUnlock;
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
  /// The rail-opening effect, sized to the piece's kind, with its sound; gone after 2 s.
  void railKaihouParticlePlay();
  /// The pickup effect over the square with its sound; gone after 2 s.
  void itemGetParticlePlay();
  /// A gate square: shows the door and plays the gate's unlock timeline.
  void lockUnlockStart();
  /// Sound cues of the gate opening: the guards' spears, the door.
  void penguinYari();
  void monOpen();
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onDestroy() override { _remove(); }

 private:
  const MapData& cell() const;
  /// Shows a copy of an effect template under the piece and removes it 2 s later.
  void playEffect(const engine::Ref<engine::GameObject>& prefab, glm::vec3 position, float scale,
                  bool placed);
  void squareUpdate(const MapData& c, bool taken);
  void lockUpdate(bool taken);
};
