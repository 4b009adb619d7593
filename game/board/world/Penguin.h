#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/NamedMethods.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class BoxCollider;
class NavMeshAgent;
}  // namespace engine

class GameScene;
class PenguinGetItem;
class PenguinGetScene;
class SyaryoukichiScene;

/// The one penguin character of the game: the staff and townsfolk of the stations, the penguins of
/// square events, of the lure minigame and of the depot. A navigation agent with an animated model
/// whose animator has one bool parameter per state; entering one of its 84 states switches one
/// animation on (two for a few), sets how fast the agent may move and how long the state lasts
/// before the behaviour mode may move on. The modes measure arrival with isMoveEnd.
class Penguin : public engine::Component, public engine::NamedMethods {
  ENGINE_COMPONENT(Penguin)

 public:
  enum class State : int32_t {
    Idle,
    Keirei,
    Tewofuru,
    Oyogu,
    Aruku,
    Hashiru,
    Jump,
    Suwaru,
    Korobu,
    Butsukaru,
    Hakusyu,
    Hipparu,
    ItemHakken,
    ItemGet,
    ItemDash,
    Hokaku,
    Nigeru,
    Yuudou,
    Nayamu,
    FishOpen,
    FishSasaeru,
    ChairDrink,
    TrayHakobu,
    TableFuku,
    TakaraOpen,
    UdewokumuBack,
    Yousetsu,
    Senjou,
    Switchpush,
    SwimStand,
    SwimNaderu,
    Oide,
    ForYou,
    Kansyajou,
    Kansyajoumae,
    ChairSit,
    Syobon,
    Chousa,
    Uranai,
    UranaiBig,
    UranaiSmall,
    SwimOriru,
    AsewoNuguu,
    KoshiniTewoateru,
    TontenKanten,
    Ewokaku,
    Shopping,
    ShoppingNayamu,
    MiageteNayamu,
    Dokusyo,
    MiageteKansoku,
    Jikken,
    Acrobat,
    KuchuBranco,
    JyouroMizuyari,
    SnowBoard,
    Cello1,
    Cello2,
    Violin1,
    Violin2,
    Piano,
    SitYokowomiru,
    SitUtouto,
    SitKids,
    Shikisya,
    Study,
    KidsJump,
    CarBoon,
    OmochaKowasu,
    PetaPetaSawaru,
    UdewoFuriageru,
    KatsuideAruku,
    UkiwaPukapuka,
    PoolsideNeru,
    Koutei,
    Kunren,
    HeishiWork,
    SchoolHouki,
    Slider,
    Biking,
    ZoukinPitcher,
    Nougyou,
    StateStop,
    Taberu
  };
  /// The number of states.
  static constexpr int32_t STATE_NUM = 84;
  /// The path length reported when there is no usable path.
  static constexpr float REMAINING_DISTANCE_INIT = 100000000.0f;
  /// Seconds a walk may go without a usable path before the penguin is put on its destination.
  static constexpr float NO_PATH_TIME_MAX = 3;

  /// How a state moves the agent: stop (speed 0, acceleration 100, the destination kept), or at
  /// the walking, running or sliding speed and acceleration.
  enum class Movement { Stop, Walk, Run, Slide };
  /// One row of the state table.
  struct StateData {
    State state;
    /// The state's own animator parameter ("" for Idle) and a second one switched on with it.
    const char* parameter;
    const char* withParameter;
    /// Duration in seconds; below 0 a random duration in [2, 10].
    float stateTimeMax;
    Movement movement;
  };
  /// The state table, indexed by state.
  static const StateData& stateData(State state);
  /// The animator's parameter names: "ShuppatsuShinkou", then one per state from Keirei.
  static const std::vector<std::string>& parameterNames();

  engine::Ref<GameScene> gameScene;
  engine::Ref<PenguinGetScene> penguinGetScene;
  engine::Ref<SyaryoukichiScene> syaryoukichiScene;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::BoxCollider> boxCollider;
  /// The discovery mark over the head, shown only in ItemHakken.
  engine::Ref<engine::GameObject> hakken;
  /// Where carried things are attached.
  engine::Ref<engine::GameObject> itemPoint;
  engine::Ref<PenguinGetItem> getPenguinGetItem;
  glm::vec3 targetPosition{0};
  float remainingDistance = REMAINING_DISTANCE_INIT;
  float walkSpeed = 1, runSpeed = 3, sliderSpeed = 6;
  float walkAcceleration = 1, runAcceleration = 10, sliderAcceleration = 20;
  int32_t stationNo = 0;
  int32_t stationRankNo = 0;
  int32_t penguinNo = 0;
  State state = State::Idle;
  float stateTime = 0;
  float stateTimeMax = 0;
  std::vector<engine::Ref<engine::GameObject>> stationPenguinPoints;
  int32_t stationPenguinPointIndex = 0;
  State stationPenguinWalkState = State::Aruku;
  std::vector<engine::Ref<engine::GameObject>> syaryoukichiPenguinPoints;
  int32_t syaryoukichiPenguinPointIndex = 0;
  State syaryoukichiPenguinWalkState = State::Aruku;
  glm::vec3 partsPenguinMoveCompleteLookForward{0};
  bool eventFlg = false;
  bool stationPenguinFlg = false;
  bool penguinGetFlg = false;
  bool itemHakkenFlg = false;
  bool itemGetFlg = false;
  bool oikakeruFlg = false;
  engine::Ref<Penguin> oikakeruPenguin;
  bool syaryoukichiPenguinFlg = false;
  int32_t partsKanseiPenguinFlg = 0;
  float nextPointIntervalTime = 0;
  float nextPointIntervalTimeMax = 0;
  int32_t targetPenguinGetItemIndex = -1;
  /// Seconds the current walk has had no usable path, and whether it was given with setTargetPosition.
  float noPathTime = 0;
  bool targetPositionFlg = false;
  engine::SequenceHandle thisSequence;

  /// Enters a state (again, if it is the current one): its animation, duration and movement.
  void setState(State next);
  /// Multiplies the walking and running speeds and accelerations by max(scale x / 0.2, 1) of the
  /// penguin's own scale, on top of their current values.
  void speedHosei();
  /// The length of the agent's path: REMAINING_DISTANCE_INIT with no agent, while it is pending,
  /// invalid or has no corners; 0 with one corner; else the corner-to-corner sum.
  float getPathRemainingDistance();
  /// The arrival test of the modes, once a frame while the agent is on: the state's time grows by
  /// the frame; arrived within `moveEndDistance`, when the length is infinite, or when the state
  /// has run its time. A walk given with setTargetPosition that has no usable path for
  /// NO_PATH_TIME_MAX seconds is put on its destination (logged) and arrives.
  bool isMoveEnd(float moveEndDistance = 0.1f);
  /// Walks the agent to a point (kept in targetPosition), the destination isMoveEnd watches.
  void setTargetPosition(glm::vec3 position);
  void setNavMeshAgentEnable(bool enable);
  /// Places the agent at a point at once, without a path.
  void setPosition(glm::vec3 position);
  /// Stops the running tween without completing it.
  void _remove();
  /// Makes the penguin a walking resident of its station: it keeps the walk list (points in the
  /// scene) that its station routine follows.
  void setStationPenguinPoint(const std::vector<engine::Ref<engine::GameObject>>& points);
  /// The state a resident walks to its next point in.
  void setStationPenguinWalkState(State walkState) { stationPenguinWalkState = walkState; }
  /// Sends the resident to point `stationPenguinPointIndex` (0 past the end) in its walk state.
  void setStationPenguinNextPoint();
  /// One frame of the townsfolk routine: pause in Idle, then walk to the next point.
  void shiminPenguin();

  /// Board event walk: with the agent on, the point becomes its destination; the state becomes
  /// Aruku, Hashiru or ItemDash, and once within 0.1 of the point the penguin stops (Idle) and
  /// reports to GameScene::eventPenguinMoveEnd, once.
  void setEventAruku(glm::vec3 position) { setEventWalk(position, State::Aruku); }
  void setEventHashiru(glm::vec3 position) { setEventWalk(position, State::Hashiru); }
  void setEventItemDash(glm::vec3 position) { setEventWalk(position, State::ItemDash); }
  /// The depot mechanic's switch sound, fired by its animation.
  void switchPushOn();
  /// Minigame mode (PenguinMinigame.cpp): wander and rest on the ice, spot a lure, eat it, carry the
  /// rest into the station.
  void setPenguinGetPenguin();
  void setPenguinGetAruku();
  void setPenguinGetAruku(glm::vec3 point, bool itemHakkenFlgTemp);
  void getItem();
  void penguinGetPenguinUpdate();
  /// Depot modes (PenguinDepot.cpp): the patrol of a resident, and the run of a staged mechanic to
  /// a place where it turns to a direction and may push the switch.
  void setSyaryoukichiPenguinPoint(const std::vector<engine::Ref<engine::GameObject>>& points);
  void setSyaryoukichiPenguinWalkState(State walkState) { syaryoukichiPenguinWalkState = walkState; }
  void setSyaryoukichiPenguinNextPoint();
  void setPartsKanseiPenguinAruku(glm::vec3 point, glm::vec3 lookForward, bool switchPush);
  void syaryoukichiPenguinUpdate();
  /// Hooks of event penguins, fired by their animations.
  virtual void presentVisible() {}
  virtual void presentSound() {}

  void idle() { setState(State::Idle); }
  void korobu() { setState(State::Korobu); }
  void hakusyu() { setState(State::Hakusyu); }
  void hipparu() { setState(State::Hipparu); }
  void itemGet() { setState(State::ItemGet); }
  void itemDash() { setState(State::ItemDash); }
  void yuudou() { setState(State::Yuudou); }
  void chairDrink() { setState(State::ChairDrink); }
  void takaraOpen() { setState(State::TakaraOpen); }
  void yousetsu() { setState(State::Yousetsu); }
  void senjou() { setState(State::Senjou); }
  void swimStand() { setState(State::SwimStand); }
  void swimNaderu() { setState(State::SwimNaderu); }
  void oide() { setState(State::Oide); }
  void forYou() { setState(State::ForYou); }
  void kansyajou() { setState(State::Kansyajou); }
  void chairSit() { setState(State::ChairSit); }
  void syobon() { setState(State::Syobon); }
  void uranai() { setState(State::Uranai); }
  void uranaiBig() { setState(State::UranaiBig); }
  void uranaiSmall() { setState(State::UranaiSmall); }
  void koshiniTewoateru() { setState(State::KoshiniTewoateru); }
  void tontenKanten() { setState(State::TontenKanten); }
  void ewokaku() { setState(State::Ewokaku); }
  void shopping() { setState(State::Shopping); }
  void shoppingNayamu() { setState(State::ShoppingNayamu); }
  void miageteNayamu() { setState(State::MiageteNayamu); }
  void dokusyo() { setState(State::Dokusyo); }
  void miageteKansoku() { setState(State::MiageteKansoku); }
  void jikken() { setState(State::Jikken); }
  void acrobat() { setState(State::Acrobat); }
  void kuchuBranco() { setState(State::KuchuBranco); }
  void jyouroMizuyari() { setState(State::JyouroMizuyari); }
  void snowBoard() { setState(State::SnowBoard); }
  void cello1() { setState(State::Cello1); }
  void cello2() { setState(State::Cello2); }
  void violin1() { setState(State::Violin1); }
  void violin2() { setState(State::Violin2); }
  void piano() { setState(State::Piano); }
  void sitYokowomiru() { setState(State::SitYokowomiru); }
  void sitUtouto() { setState(State::SitUtouto); }
  void sitKids() { setState(State::SitKids); }
  void shikisya() { setState(State::Shikisya); }
  void study() { setState(State::Study); }
  void kidsJump() { setState(State::KidsJump); }
  void carBoon() { setState(State::CarBoon); }
  void omochaKowasu() { setState(State::OmochaKowasu); }
  void petaPetaSawaru() { setState(State::PetaPetaSawaru); }
  void udewoFuriageru() { setState(State::UdewoFuriageru); }
  void katsuideAruku() { setState(State::KatsuideAruku); }
  void ukiwaPukapuka() { setState(State::UkiwaPukapuka); }
  void poolsideNeru() { setState(State::PoolsideNeru); }
  void koutei() { setState(State::Koutei); }
  void kunren() { setState(State::Kunren); }
  void heishiWork() { setState(State::HeishiWork); }
  void schoolHouki() { setState(State::SchoolHouki); }
  void slider() { setState(State::Slider); }
  void biking() { setState(State::Biking); }
  void zoukinPitcher() { setState(State::ZoukinPitcher); }
  void nougyou() { setState(State::Nougyou); }
  void stateStop() { setState(State::StateStop); }
  void taberu() { setState(State::Taberu); }
  void switchPush() { setState(State::Switchpush); }

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  /// The behaviour of the scene the penguin lives in: on the board an event walk before the
  /// resident routine; in the minigame its minigame mode.
  void onUpdate() override;
  void onDestroy() override { _remove(); }

 private:
  void setEventWalk(glm::vec3 position, State walkState);
  void eventWalkUpdate();
  void stationPenguinRoutineUpdate();
};
