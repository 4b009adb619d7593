#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "app/SceneBase.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
}

class Penguin;
class PenguinGetItem;
class PenguinGetSceneCameraViewer;
class PenguinGetSceneUILayerController;
class PenguinGetSceneHeader;
class PenguinGetSceneFooter;
class PenguinGetUI;
class PenguinGetHelpPop;
class PenguinGetResultEnsyutsu;
class SharePop;

/// The lure minigame, scene "PenguinGetScene": 80 penguins of seven kinds wander an ice continent;
/// the player drags lures from the footer onto the ice, penguins that spot one carry it into the
/// station and are counted by kind. When the stock is out, the ice empty and nobody busy, the game
/// ends and the result scores the catch. Lure slots are never removed or reordered: penguins hold
/// their slot number.
class PenguinGetScene : public SceneBase {
  ENGINE_COMPONENT(PenguinGetScene)

 public:
  /// Seconds after which an undiscovered lure goes back to the stock.
  static constexpr float PENGUIN_GET_ITEM_RETURN_TIME_MAX = 10;
  /// Seconds after the take until a lure vanishes; penguins ignore a lure taken this long ago.
  static constexpr float PENGUIN_GET_ITEM_REMOVE_TIME_MAX = 5;
  /// Stage units between the finger and the dragged lure icon.
  static constexpr float ITEM_POSITION_Y_ADD = 120;
  /// Radius around the continent's centre in which penguins are placed and wander.
  static constexpr float PENGUIN_ARUKU_HANKEI = 19;
  /// Discovery radius by lure number − 1.
  static const std::vector<float> ITEM_KOUKA_HANKEI;
  /// Item number of lure n is this + n.
  static constexpr int32_t PENGUIN_GET_ITEM_INDEX_ADD = 250;
  static constexpr int32_t PENGUIN_NUM = 80;
  static constexpr int32_t NORMAL_PENGUIN_NUM = 60;
  static constexpr int32_t GOLD_PENGUIN_NUM = 10;
  /// The navigation surface of the ice.
  static constexpr int NAV_SURFACE = 3;

  /// The discovery radius of a lure number; nothing (logged when `log`) for a lure without one.
  static std::optional<float> koukaHankei(int32_t itemNo, bool log = true);
  /// The drop band test: the icon's screen y lies strictly between the footer's upper edge and the
  /// header's lower edge (pixels from the bottom).
  static bool inDropBand(float y, float footerTop, float headerBottom) { return y > footerTop && y < headerBottom; }

  engine::Ref<engine::GameObject> penguinGet;
  engine::Ref<engine::GameObject> nankyoku_tairiku;
  engine::Ref<engine::GameObject> nankyoku_tairiku_rock;
  engine::Ref<engine::GameObject> nankyoku_tairiku_rock2;
  engine::Ref<engine::GameObject> nankyoku_tairiku_rock3;
  engine::Ref<engine::GameObject> nankyoku_tairiku_rock4;
  engine::Ref<engine::GameObject> station;
  engine::Ref<engine::GameObject> penguinInPoint;
  engine::Ref<engine::ParticleSystem> stationInParticle;
  engine::Ref<engine::GameObject> kieruParticle;
  std::vector<engine::Ref<engine::GameObject>> penguinSyutsugenPoints;
  /// Penguin templates by kind: 0 to 4 normal, 5 gold, 6 greedy.
  std::vector<engine::Ref<engine::GameObject>> penguinTemplates;
  /// 0: the dropped lure (lure 1); 1: the copy kinds 5 and 6 carry; 2: the copy kinds 0 to 4 carry.
  std::vector<engine::Ref<engine::GameObject>> itemTemplates;
  /// Effects attached to a dropped lure, by lure number − 1.
  std::vector<engine::Ref<engine::GameObject>> itemParticleTemplates;
  engine::Ref<PenguinGetSceneCameraViewer> penguinGetSceneCameraViewer;
  engine::Ref<PenguinGetSceneUILayerController> penguinGetSceneUILayerController;
  engine::Ref<PenguinGetSceneHeader> penguinGetSceneHeader;
  engine::Ref<PenguinGetSceneFooter> penguinGetSceneFooter;
  engine::Ref<PenguinGetUI> penguinGetUI;
  engine::Ref<PenguinGetHelpPop> penguinGetHelpPop;
  engine::Ref<SharePop> sharePop;
  engine::Ref<PenguinGetResultEnsyutsu> penguinGetResultEnsyutsu;

  std::vector<engine::Ref<Penguin>> penguins;
  std::vector<engine::Ref<Penguin>> stationInPenguins;
  /// Penguins counted per kind.
  std::vector<int32_t> penguinGetNums;
  /// The lure number being dragged, 0 when none.
  int32_t catchNo = 0;
  engine::SequenceHandle stationAnimationSequence;
  /// The last idle income StatusManager::houchiEnd returned (shown nowhere, added by nobody).
  double houchiMoney = 0;
  /// Set once the end test has passed; the game ends once.
  bool gameEndFlg = false;

  /// The six lure slot lists, kept in step.
  std::vector<engine::Ref<PenguinGetItem>> penguinGetItems;
  std::vector<bool> penguinGetItemTaberuFlgs;
  std::vector<float> penguinGetItemReturnTimes;
  std::vector<float> penguinGetItemRemoveTimes;
  std::vector<engine::Ref<engine::GameObject>> penguinGetItemKieruParticles;
  std::vector<int32_t> penguinGetItemHakkenPenguinNos;

  /// Seconds since the slot's lure was first taken (0 for a slot that does not exist).
  float getPenguinGetItemRemoveTime(int32_t slot) const;
  /// A penguin has spotted the slot's lure: one more discoverer, the return count restarts.
  void penguinGetItemHakken(int32_t slot, Penguin& penguin);
  /// Places one new normal penguin at a spawn point, wandering.
  void addPenguin();
  /// A penguin has taken the slot's lure.
  void getItem(int32_t slot, Penguin& penguin);
  /// A carrier entered the station: counted by kind, the station bounces, then the end test.
  void penguinStationIn(Penguin& penguin);
  /// Adds the penguins still discovering, carrying or chasing to their kinds' counters.
  void penguinDataUpdate();
  /// Header and footer refreshes (unused by the game's own loop).
  void timeUpdate();
  void buttonUpdate();

  /// Drops the held lure at a pointer position (stage units from the screen centre); false when
  /// nothing was dropped.
  bool itemDrop(glm::vec2 pointer);
  /// The end test: stock out, no penguin busy, no lure shown.
  bool isGameEnd() const;
  /// Set-up once the game state has loaded: bars placed, camera framed, the ice's walkable mesh
  /// baked, the 80 penguins placed, counters zeroed, bars shown, the start banner.
  void setUp();

  void _start() override;
  engine::Routine dataInit() override;
  void zeroOneSecondUpdate() override;
  void oneSecondUpdate() override;
  void _active() override;
  void _deactive() override;
  void _remove() override;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onUpdate() override;
  void onDestroy() override;

 private:
  Penguin* spawnPenguin(int32_t kind, glm::vec3 position);
  glm::vec3 randomFieldPoint();
  void touchUpdate();
  void headerButtonUpdate();
  void footerButtonUpdate();
  void helpPopButtonUpdate();
  void sharePopButtonUpdate();
  void resultButtonUpdate();
  void itemTimeUpdate();
  /// The hit point of a drop: the icon inside the band, the ray on the ice or a rock.
  std::optional<glm::vec3> dropPoint(glm::vec2 pointer);
  int32_t itemSlot();
  void placeLure(std::size_t slot, std::size_t index, glm::vec3 at);
  void itemKieru(std::size_t slot);
  void gameEndCheck();
  void houchi();
  static void confirm();
};

/// Registers the scene "PenguinGetScene".
void registerPenguinGetScene();
