#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class GameObject;
}
class GameScene;

/// What the station sequences ask of a station's crew and sets and of the completion
/// presentations. The board's own stage forwards to `GameScene.stations` and the presentations;
/// tests put a recording one in its place.
class StationStage {
 public:
  virtual ~StationStage() = default;
  virtual void stationAshibaFall(int32_t stationNo, int32_t rank) = 0;
  virtual void juukiFall(int32_t stationNo) = 0;
  virtual void penguinChousaFall(int32_t stationNo) = 0;
  virtual void setPenguinDaiku(int32_t stationNo) = 0;
  virtual void startTontenkanten(int32_t stationNo, int32_t rank) = 0;
  virtual void changeTontenkantenPoint(int32_t stationNo) = 0;
  virtual void playWhiteOutParticle(int32_t stationNo, int32_t rank) = 0;
  virtual void setSyunkoushiki(int32_t stationNo) = 0;
  virtual void kusudamaWaru(int32_t stationNo) = 0;
  /// `Station._remove`: the crew, the effects and the ceremony penguins go.
  virtual void remove(int32_t stationNo) = 0;
  /// Any of the five carpenters still has `moveFlg` set.
  virtual bool penguinDaikuMoving(int32_t stationNo) = 0;
  /// Ends every carpenter's walk on its work point (the walk's bound has passed).
  virtual void penguinDaikuToWorkPoints(int32_t stationNo) = 0;
  /// Carpenter C, whom the camera follows while the crew runs (nullptr before it exists).
  virtual engine::GameObject* penguinDaikuC(int32_t stationNo) = 0;
  virtual void stationKaihouKanryouOpen(int32_t stationNo) = 0;
  virtual void stationZouchikuKanryouOpen(int32_t stationNo) = 0;
  /// The unlock's completion presentation is shown.
  virtual bool stationKaihouKanryouShown() = 0;
};

/// The board's stage: the stations of `GameScene.stations` and the scene's presentations.
std::shared_ptr<StationStage> makeBoardStationStage(GameScene& scene);

/// Board-wide steps the three station machines share.
namespace StationSteps {
/// The machines' timed step: once `t` has reached `seconds`, on to the next state with its timer at
/// 0, and true.
bool nextAfter(int32_t& state, float& t, float seconds);
/// Header and footer buttons and the player's camera control, together.
void boardControls(GameScene& scene, bool on);
void trainCarsShow(GameScene& scene, bool on);
/// Every animal on the board (from entry 1).
void animalsShow(GameScene& scene, bool on);
/// Camera point i of station n (nullptr when missing).
engine::GameObject* cameraPoint(GameScene& scene, int32_t n, int32_t i);
/// The other-1 state on a target at a field of view, then its pitch and yaw 0.
void other1(GameScene& scene, engine::GameObject* target, float fieldOfView, float pitch);
/// The follow view on a target at a field of view, then the follow pitch and view yaw 0.
void followView(GameScene& scene, engine::GameObject* target, float fieldOfView, float pitch);
/// The look-at view on a target at a field of view, then the look pitch and yaw.
void lookAt(GameScene& scene, engine::GameObject* target, float fieldOfView, float pitch, float yaw);
/// The hammering: one step a second (`changeTontenkantenPoint`, the counter up), the white-out dust
/// with the second step. True when the hammering is done.
bool tontenkantenStep(StationStage& stage, int32_t n, int32_t rank, int32_t& count, float& t);
/// The wait for the carpenters' walk, bounded by DAIKU_MOVE_TIME_LIMIT seconds after which they are
/// put on their work points (logged). True when the hammering may start.
bool daikuArrived(StationStage& stage, int32_t n, float& waited, float dt);
/// A construction's start: its music, the board's controls, the cars and the animals put away, and
/// no wait for the carpenters' walk yet.
void constructionStart(GameScene& scene);
/// A construction's work on station n, states `first` to first + 2: the carpenters' walk, then the
/// hammering (`count` its steps), then 2 s later the white-out over the site, leaving state
/// first + 3. False on any other state.
bool constructionWork(GameScene& scene, int32_t& state, float& t, int32_t first, int32_t n, int32_t rank,
                      int32_t& count, float dt);
/// Under the white-out: the crew and its sets go, the stations show their new looks and the sparkle
/// plays over `point`.
void constructionReveal(GameScene& scene, int32_t n, engine::GameObject* point);
/// The header and the footer closed and the white-out lifting on the finished station.
void constructionUnveil(GameScene& scene);
}  // namespace StationSteps

/// The three station machines' own state beside their state and timer (held by GameScene): the
/// stations of the unlock and the extension, one hammer-step counter per construction, and the
/// seconds the carpenters have walked.
struct StationSequences {
  /// Seconds the hammering waits for walking carpenters before it puts them on their work points.
  static constexpr float DAIKU_MOVE_TIME_LIMIT = 60;

  int32_t stationKaihouStationNo = 0;
  int32_t stationZouchikuStationNo = 0;
  int32_t stationKaihouEventTontenkantenCount = 0;
  int32_t stationZouchikuEventTontenkantenCount = 0;
  /// Seconds the current construction has waited for the carpenters' walk.
  float daikuMoveWaitTime = 0;
  /// Made at the first use; tests may put their own.
  std::shared_ptr<StationStage> stage;

  StationStage& stageOf(GameScene& scene) {
    if (!stage) stage = makeBoardStationStage(scene);
    return *stage;
  }
};
