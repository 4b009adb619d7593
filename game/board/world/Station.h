#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
class TimelinePlayer;
}  // namespace engine

class CraneCar;
class GameScene;
class KanbanMark;
class Penguin;
class PenguinChousa;
class PenguinDaiku;
class ShovelCar;

/// One of the twenty stations beside their squares: a planned-site sign until the train has
/// reached it, a construction site (first scaffold, two surveyors, the shovel and crane cars) while
/// it waits to be opened, and one building part per rank once open. It stages the construction and
/// opening presentations step by step for the board's station machines (each step starts its own
/// tweens and returns at once) and reports taps on its sign (bit 1) and on its residents (bit 2).
/// It reads the level and rank from the player state and persists nothing. Everything a step
/// creates is the station's (a child of its object) until `_remove`, which may run any number of
/// times and also stops the steps' running sequences.
class Station : public engine::Component {
  ENGINE_COMPONENT(Station)

 public:
  using Points = std::vector<engine::Ref<engine::GameObject>>;
  /// The navigation surface of the station sites the carpenters run on.
  static constexpr int NAV_SURFACE = 1;

  engine::Ref<GameScene> gameScene;
  /// The tap sign, the planned-site sign, the opening-ceremony set and its ball.
  engine::Ref<engine::GameObject> stationKanban;
  engine::Ref<engine::GameObject> kensetsuYoteichiKanban;
  engine::Ref<engine::GameObject> syunkoushiki;
  engine::Ref<engine::GameObject> kusudama;
  /// Building part k + 1 at index k.
  std::array<engine::Ref<engine::GameObject>, 5> stationObjects;
  /// The residents of rank r at index r - 1; resident p of rank r has stationRankNo r, penguinNo p + 1.
  std::array<std::vector<engine::Ref<Penguin>>, 5> stationPenguins;
  /// The walk lists of the residents of rank r at index r - 1, one per resident slot (made here,
  /// filled by the subclass from its walk-list fields).
  std::array<std::vector<Points>, 5> stationPenguinPoints;
  /// The scaffold of building part k + 1 at index k.
  std::array<engine::Ref<engine::GameObject>, 5> stationAshibas;
  /// Where the two surveyors stand and face.
  std::array<engine::Ref<engine::GameObject>, 2> chousaPoints;
  /// The construction markers, marker k belonging to building part k + 1: a world position and a
  /// local scale for the particles, and what carpenter A + k faces while hammering.
  std::array<engine::Ref<engine::GameObject>, 5> tontenkantenParticlePositions;
  /// Copies of the construction markers, made when the station is created: the camera points by rank.
  std::vector<engine::Ref<engine::GameObject>> stationCameraPoints;
  /// The construction points of carpenters A to E (at least 2 each): land, go, then hammer.
  Points koujiPointsA, koujiPointsB, koujiPointsC, koujiPointsD, koujiPointsE;
  /// One per ceremony penguin: local position and yaw under `syunkoushiki`.
  Points syunkouPenguinPoints;
  engine::Ref<engine::ParticleSystem> tontenkantenParticle;
  std::vector<engine::Ref<engine::ParticleSystem>> tontenkantenBigParticles;
  engine::Ref<PenguinChousa> penguinChousaA;
  engine::Ref<PenguinChousa> penguinChousaB;
  engine::Ref<ShovelCar> shovelCar;
  engine::Ref<CraneCar> craneCar;
  engine::Ref<PenguinDaiku> penguinDaikuA, penguinDaikuB, penguinDaikuC, penguinDaikuD, penguinDaikuE;
  std::vector<engine::Ref<Penguin>> syunkouPenguins;
  /// The ball-opening timeline.
  engine::Ref<engine::TimelinePlayer> kusudamaPlayableDirector;
  /// The signboard mark the board shows at close zoom; the station never touches it.
  engine::Ref<KanbanMark> kanbanMark;
  /// 1 to 20.
  int32_t stationNo = 0;
  /// 1 sign tapped, 2 resident tapped; the tapped resident's rank and 1-based number.
  int32_t onButtonFlg = 0;
  int32_t onButtonNo = 0;
  int32_t onButtonNoSUB = 0;
  /// Presses under way on the sign and on a resident; one press time (100-ns ticks) and pointer
  /// (stage units) for both.
  int32_t stationKanbanButtonDownFlg = 0;
  int32_t penguinButtonDownFlg = 0;
  int64_t downTime = 0;
  glm::vec2 downXY{0};

  /// Shows the station as its level and rank ask, then its residents' fixed activities.
  void stationUpdate();
  /// The residents' fixed activities; nothing here.
  virtual void stationPenguinUpdate() {}
  /// Hands walk list p of rank r to resident p of rank r, when the list holds a point.
  void stationPenguinPointsSet();

  // Presentation steps; `rank` is the station's current rank.
  /// The scaffold of the rank drops in with its dust.
  void stationAshibaFall(int32_t rank);
  /// The shovel car, then the crane car, drop in.
  void juukiFall();
  /// Two new surveyors drop in.
  void penguinChousaFall();
  /// Five carpenters drop in with their props; once A has landed they set off.
  void setPenguinDaiku();
  /// Starts the carpenters' walks to construction point 1.
  void movePenguinDaiku();
  /// The dust over the rank's marker; carpenters jump to their next point and hammer; machines play.
  void startTontenkanten(int32_t rank);
  /// Every carpenter to its next construction point.
  void changeTontenkantenPoint();
  /// Five big dust bursts over the rank's marker, 0.5 s apart.
  void playWhiteOutParticle(int32_t rank);
  /// The ceremony set with its penguins.
  void setSyunkoushiki();
  /// The fanfare, the cord pulled at 0.5 s, the ball open at 2.5 s, the claps at 3.5 s.
  void kusudamaWaru();

  // Clean-up; each may run any number of times.
  void removeTontenkantenParticle();
  void removePenguinChousa();
  void removePenguinDaiku();
  void removeSyunkouPenguin();
  /// The four clean-ups, and the steps' running sequences stopped.
  virtual void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  /// Builds the lists; a subclass adds its walk lists after it.
  void onCreate() override;
  /// Registers the taps of the sign and of every resident.
  void onStart() override;
  void onDestroy() override { _remove(); }

  /// A sequence of the steps, bound to the station and stopped by `_remove`.
  engine::SequenceHandle stepSequence();

 private:
  /// Drops an object from `height` above its place over `seconds` (OutBounce); its sequence.
  engine::SequenceHandle drop(engine::GameObject& object, float height, float seconds);
  /// A new surveyor at a point (active, scale 0.4, the point's local position and yaw).
  PenguinChousa* newPenguinChousa(const engine::GameObject* point);
  /// A particle from a template under the station at a marker's world position and local scale.
  engine::ParticleSystem* newParticle(const engine::Ref<engine::GameObject>& prefab, int32_t positionMarker,
                                      int32_t scaleMarker);
  PenguinDaiku* newPenguinDaiku(const Points& points);
  std::array<PenguinDaiku*, 5> penguinDaikus() const;
  void destroy(engine::GameObject* object);

  std::vector<engine::SequenceHandle> stepSequences_;
};
