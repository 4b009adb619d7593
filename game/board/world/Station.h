#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GameScene;
class KanbanMark;

/// One of the twenty stations beside their squares: a planned-site sign until the train has
/// reached it, a construction site while it waits to be opened, and one building part per rank once
/// open. It reads the level and rank from the player state and persists nothing.
class Station : public engine::Component {
  ENGINE_COMPONENT(Station)

 public:
  engine::Ref<GameScene> gameScene;
  /// 1 to 20.
  int32_t stationNo = 0;
  /// The tap sign, the planned-site sign, the opening-ceremony set and its ball.
  engine::Ref<engine::GameObject> stationKanban;
  engine::Ref<engine::GameObject> kensetsuYoteichiKanban;
  engine::Ref<engine::GameObject> syunkoushiki;
  engine::Ref<engine::GameObject> kusudama;
  /// Building part k + 1 and its scaffold at index k.
  std::array<engine::Ref<engine::GameObject>, 5> stationObjects;
  std::array<engine::Ref<engine::GameObject>, 5> stationAshibas;
  /// The construction markers, marker k belonging to building part k + 1.
  std::array<engine::Ref<engine::GameObject>, 5> tontenkantenParticlePositions;
  /// Copies of the construction markers, made when the station is created: the camera points by rank.
  std::vector<engine::Ref<engine::GameObject>> stationCameraPoints;
  /// The signboard mark the board shows at close zoom.
  engine::Ref<KanbanMark> kanbanMark;
  /// 1 sign tapped, 2 resident tapped; the resident's rank and number.
  int32_t onButtonFlg = 0;
  int32_t onButtonNo = 0;
  int32_t onButtonNoSUB = 0;

  /// Shows the station as its level and rank ask.
  void stationUpdate();
  /// Removes the station's construction crew and effects.
  virtual void _remove() {}

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onDestroy() override { _remove(); }
};
