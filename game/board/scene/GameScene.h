#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "app/SceneBase.h"
#include "board/machines/PenguinBankMasEvent.h"
#include "board/machines/StationSequences.h"
#include "board/scene/RewardVideo.h"
#include "engine/nav/NavTypes.h"
#include "engine/nav/Navigation.h"
#include "engine/render/SceneLook.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace engine {
enum class BlendStyle;
class Light;
class ParticleSystem;
}  // namespace engine

class Animal;
class KanryouEnsyutsu;
class TakaraGetKanryouEnsyutsu;
class StationZouchikuKanryouEnsyutsu;
class StationKaihouKanryouEnsyutsu;
class RouletteKanryouEnsyutsu;
class RewardMasKanryouEnsyutsu;
class MokuhyouPresentKanryouEnsyutsu;
class KansyasaiKanryouEnsyutsu;
class AnimalRankUpKanryouEnsyutsu;
class AnimalGetKanryouEnsyutsu;
class BoardPop;
class MapData;
class AnimalGet;
class AnimalGetPop;
class AnimalRankUp;
class AnimalRankUpPop;
class CameraUI;
class CameraViewer;
class Cannon;
class Dice;
class CoinHeartNejiMasEventObject;
class CoinHeartNejiMasKakuninPop;
class CoinHeartNejiMasKanryouPop;
class CoinHeartNejiMasPop;
class DiceUI;
class DougaMissPop;
class ReviewPop;
class SharePop;
class EventPop;
class EventStartEnsyutsu;
class Footer;
class GoldKujira;
class Header;
class HouchiBonusPop;
class HouchiPop;
class ItemGetPop;
class ItemSetsumeiPop;
class KansyasaiMasEventObject;
class KansyasaiMasPop;
class KayakuKaifukuPop;
class MapUI;
class MasMark;
class MasMarkSearch;
class MiniGameMasPop;
class MokutekichiPop;
class GachaPop;
struct GachaPrize;
class MoneyHeartDougaRewardPop;
class PartsCustomPop;
class MokuhyouPresentKakuninPop;
class MokuhyouTasseiEventObject;
class Penguin;
class MoneyDougaRewardKanryouPop;
class HeartDougaRewardKanryouPop;
class SkillChargeKakuninPop;
class PartsToritsukePop;
class OjamaKaihouOshirasePop;
class OjamaKaihouPop;
class OjamaPop;
class PenguinBankMasPop;
class Penguin;
class PenguinMoneyEventObject;
class PenguinMoneyEventPop;
class Rail;
class RouletteEnsyutsu;
class RewardMasEventObject;
class RewardMasKakuninPop;
class RewardMasPop;
class Station;
class StationKaihouJoukenTasseiPop;
class SkillKujira;
class SlotEnsyutsu;
class SlotKakuninPop;
class SlotTicketGetPop;
class StationSyousaiPop;
class StationKaihouEnjoPop;
class StationZouchikuPop;
class WhiteOutEnsyutsu;
class TakaraBigSmallEventKakuninPop;
class TakaraBigSmallEventObject;
class TakaraBigSmallEventPop;
class TakaraGet;
class TakaraGetPop;
class TicketKakuninPop;
class Dice3RensyaPop;
class EndingEnsyutsu;
class HelpPop;
class LogPop;
class MenuPop;
class TicketPop;
class Train1;
class Train2;
class Tutorial;
class TutorialPop;
class UILayerController;
class WarpAirship;
class WarpEventMasPop;
class WarpPop;
class WorldHeart;
class WorldNeji;
enum class REWARD_RESULT;

/// The board scene, the hub of the game. Every HUD element, popup and presentation is a passive view
/// that records taps as bits; world objects call request methods that only set flags; every timed
/// sequence is an event machine (a state and an elapsed-seconds timer) held here. The frame loop
/// reads all of these in one fixed order (GameScene.cpp). Its operations are split by concern over
/// the GameScene*.cpp files of scene/ and camera/; each event machine's step lives in a file of its
/// own in machines/.
class GameScene : public SceneBase {
  ENGINE_COMPONENT(GameScene)

 public:
  /// Signboard marks show at a camera field of view (degrees) of this or less.
  static constexpr float KANBAN_MARK_ACTIVE_DISTANCE = 20;
  /// Grid cells the map overlay draws when it opens, then per frame.
  static constexpr int32_t ADD_RAIL_NUM_INIT = 120;
  static constexpr int32_t ADD_RAIL_NUM = 60;
  /// The navigation surface the train drives on.
  static constexpr int TRAIN_NAV_SURFACE = 0;
  /// How far the train customise lifts both cars out of the world, world units.
  static constexpr float SHOWROOM_HEIGHT = 1000;

  // Busy flags, recomputed at the start of every frame.
  /// An event sequence, the tutorial's opening or the photo mode runs.
  bool ensyutsuFlgKyoutsuu = false;
  /// That, or a list screen is shown.
  bool ensyutsuFlgSkill2EventSkip = false;
  /// That, or the gold-whale skill runs: world taps, train buttons and signboards wait.
  bool ensyutsuFlg = false;
  /// 0 normal view, 1 overhead view.
  int32_t cameraViewMode = 0;

  // Popups requested by world objects, opened by the frame loop.
  bool itemGetPopOpenFlg = false;
  /// Seconds the item-get popup has been queued.
  float itemGetPopOpenDelayTime = 0;
  bool stationKaihouJoukenTasseiPopOpenFlg = false;
  int32_t stationKaihouJoukenTasseiStationNo = 0;
  /// The build was chosen from the condition-met popup: its presentation chains into the unlock.
  bool stationDoujiKaihouFlg = false;
  /// The rail index of an obstacle the latest unlock made removable (0: none).
  int32_t ojamaKaihouOshiraseRailIndex = 0;
  bool takaraGetPopOpenFlg = false;
  bool animalGetPopOpenFlg = false;
  bool penguinMoneyEventPopOpenFlg = false;
  bool takaraBigSmallEventPopOpenFlg = false;
  bool rouletteEventStartFlg = false;
  bool coinHeartNejiMasPopOpenFlg = false;
  bool rewardMasPopOpenFlg = false;
  bool kansyasaiMasPopOpenFlg = false;
  bool penguinBankMasPopOpenFlg = false;
  bool miniGameEventMasPopOpenFlg = false;
  bool warpEventMasPopOpenFlg = false;
  /// Warp square 1 to 8 of the queued warp-square popup.
  int32_t warpEventMasNo = 0;
  bool houchiPopOpenFlg = false;
  /// Idle income waiting to be collected.
  double houchiMoney = 0;

  /// Fireworks clock of the screw-and-heart skill and its next target, seconds.
  float skill3KeikaTime = 0;
  float skill3MokuhyouTime = 0;
  /// The station signboard marks are shown.
  bool kanbanMarkActiveFlg = false;

  // Event machines: state 0 idle, elapsed seconds of the current step.
  int32_t diceEvent = 0;
  float diceEventKeikaTime = 0;
  int32_t stationKaihouJoukenTasseiEvent = 0;
  float stationKaihouJoukenTasseiEventKeikaTime = 0;
  int32_t stationKaihouEvent = 0;
  float stationKaihouEventKeikaTime = 0;
  int32_t stationZouchikuEvent = 0;
  float stationZouchikuEventKeikaTime = 0;
  int32_t animalGetEvent = 0;
  float animalGetEventKeikaTime = 0;
  int32_t animalRankUpEvent = 0;
  float animalRankUpEventKeikaTime = 0;
  /// The animal being granted, and the one being ranked up.
  int32_t animalGetAnimalNo = 0;
  int32_t animalRankUpAnimalNo = 0;
  /// The ranked-up animal's own scale, put back when its stage ends (the stage halves it).
  glm::vec3 animalRankUpScale{1};
  int32_t takaraGetEvent = 0;
  float takaraGetEventKeikaTime = 0;
  int32_t trainWarpEvent = 0;
  float trainWarpEventKeikaTime = 0;
  int32_t penguinMoneyEvent = 0;
  float penguinMoneyEventKeikaTime = 0;
  int32_t takaraBigSmallEvent = 0;
  float takaraBigSmallEventKeikaTime = 0;
  int32_t rouletteEvent = 0;
  float rouletteEventKeikaTime = 0;
  int32_t slotEvent = 0;
  float slotEventKeikaTime = 0;
  int32_t ojamaKaihouOshiraseEvent = 0;
  float ojamaKaihouOshiraseEventKeikaTime = 0;
  int32_t ojamaKaihouEvent = 0;
  float ojamaKaihouEventKeikaTime = 0;
  int32_t coinHeartNejiMasEvent = 0;
  float coinHeartNejiMasEventKeikaTime = 0;
  int32_t rewardMasEvent = 0;
  float rewardMasEventKeikaTime = 0;
  int32_t kansyasaiMasEvent = 0;
  float kansyasaiMasEventKeikaTime = 0;
  int32_t penguinBankMasEvent = 0;
  float penguinBankMasEventKeikaTime = 0;
  int32_t warpEventMasEvent = 0;
  float warpEventMasEventKeikaTime = 0;
  int32_t mokuhyouTasseiEvent = 0;
  float mokuhyouTasseiEventKeikaTime = 0;
  /// The goal reward paid at the event's start: item 51, 52 or 53 and its amount.
  int32_t mokuhyouTasseiEventItemNo = 0;
  double mokuhyouTasseiEventItemValue = 0;
  int32_t skill2Event = 0;
  float skill2EventKeikaTime = 0;
  int32_t trainCustomEvent = 0;
  float trainCustomEventKeikaTime = 0;
  /// The minigame square: no per-frame step, it only counts as busy.
  int32_t miniGameEventMasEvent = 0;
  float miniGameEventMasEventKeikaTime = 0;

  // The current move (filled by the route search and the train).
  /// Per candidate route, the cells whose rails open when it is taken, in walking order.
  std::vector<std::vector<int32_t>> railKaihouPlaceX;
  std::vector<std::vector<int32_t>> railKaihouPlaceY;
  /// Per candidate route, the waypoint cells the front car drives through, in order.
  std::vector<std::vector<int32_t>> rootPlaceX;
  std::vector<std::vector<int32_t>> rootPlaceY;
  int32_t rootNo = 0;
  int32_t rootIndex = 0;
  /// Squares left on the current move.
  int32_t masCount = 0;
  /// One mark per usable route end, in search order; the picked one.
  std::vector<engine::Ref<MasMark>> masMarks;
  engine::Ref<MasMark> moveMasMark;
  /// The route opening routine runs.
  bool railCoroutineRunning = false;
  /// Pickups of the current move: item numbers and amounts.
  std::vector<int32_t> masGetItemNos;
  std::vector<double> masGetItemValues;

  // The current throw.
  /// Seconds since the latest die was launched.
  float diceTimeOut = 0;
  /// The dice of this throw in launch order, and per die (same index) its world position and its
  /// Euler angles in degrees in the previous frame, for the rest test.
  std::vector<engine::Ref<Dice>> dices;
  std::vector<glm::vec3> dicePositionKakos;
  std::vector<float> diceEulerAngleXKakos;
  std::vector<float> diceEulerAngleYKakos;
  std::vector<float> diceEulerAngleZKakos;
  /// Per die, the face read once they lay still.
  std::vector<int32_t> diceResults;
  /// Set to 1 when the three-dice shot is granted.
  int32_t rewardDice3Hassha = 0;
  /// The timed launch of the second and third die of the three-dice shot.
  engine::SequenceHandle diceSequence;

  // What the construction built.
  /// Entry k is rail piece k; entry 0 is empty.
  std::vector<engine::Ref<Rail>> rails;
  /// Entry n is station n; entry 0 is empty.
  std::vector<engine::Ref<Station>> stations;
  /// Entry n is animal n once befriended.
  std::vector<engine::Ref<Animal>> animals;
  /// The money skill's golden whale (hidden between passes) and its money label.
  engine::Ref<GoldKujira> goldKujira;
  engine::Ref<SkillKujira> skillKujira;
  /// The stages of a new animal and of a friendship raise, hidden when idle.
  engine::Ref<AnimalGet> animalGet;
  engine::Ref<AnimalRankUp> animalRankUp;
  /// Fixed pickup slots; an empty slot holds nothing.
  std::vector<engine::Ref<WorldHeart>> worldHearts;
  std::vector<engine::Ref<WorldNeji>> worldNejis;
  /// Tap effects and labels of collected pickups, oldest first.
  std::vector<engine::Ref<engine::GameObject>> worldHeartTapParticles;
  std::vector<engine::Ref<engine::GameObject>> heartNejiTapWorldHeart;
  std::vector<engine::Ref<engine::GameObject>> worldNejiTapParticles;
  std::vector<engine::Ref<engine::GameObject>> heartNejiTapWorldNeji;

  // Scene content.
  /// The seabed root: every board object is placed in its local space.
  engine::Ref<engine::GameObject> dorvalin;
  engine::Ref<engine::GameObject> rail1Template;
  engine::Ref<engine::GameObject> rail2Template;
  engine::Ref<engine::GameObject> rail3Template;
  /// The reachable-square mark and the effects of a rail opening and of a pickup.
  engine::Ref<engine::GameObject> masMarkTemplate;
  engine::Ref<engine::GameObject> railKaihouParticlePrefab;
  engine::Ref<engine::GameObject> itemGetParticlePrefab;
  engine::Ref<engine::GameObject> unlockMasStationTemplate;
  engine::Ref<engine::GameObject> unlockMasLockTemplate;
  engine::Ref<engine::GameObject> unlockMasFishTemplate;
  engine::Ref<engine::GameObject> unlockMasTakaraTemplate;
  engine::Ref<engine::GameObject> unlockMasCoinMiniTemplate;
  engine::Ref<engine::GameObject> unlockMasHeartMiniTemplate;
  engine::Ref<engine::GameObject> unlockMasNejiMiniTemplate;
  engine::Ref<engine::GameObject> unlockMasKayakuMiniTemplate;
  engine::Ref<engine::GameObject> unlockMasHatenaEventTemplate;
  engine::Ref<engine::GameObject> unlockMasRouletteTemplate;
  engine::Ref<engine::GameObject> unlockMasCoinTemplate;
  engine::Ref<engine::GameObject> unlockMasHeartTemplate;
  engine::Ref<engine::GameObject> unlockMasNejiTemplate;
  engine::Ref<engine::GameObject> unlockMasRewardTemplate;
  engine::Ref<engine::GameObject> unlockMasKansyasaiTemplate;
  engine::Ref<engine::GameObject> unlockMasPenguinBankTemplate;
  engine::Ref<engine::GameObject> unlockMasMiniGameTemplate;
  std::array<engine::Ref<engine::GameObject>, 4> unlockMasWarpTemplates;  ///< warp looks 1 to 4
  /// Entry n is animal n's template.
  std::vector<engine::Ref<engine::GameObject>> animalTemplates;
  engine::Ref<engine::GameObject> worldHeartTemplate;
  engine::Ref<engine::GameObject> worldHeartParent;
  std::vector<engine::Ref<engine::GameObject>> worldHeartPoints;
  engine::Ref<engine::GameObject> worldNejiTemplate;
  /// The physics die, read by its face markers, and the ticket dice that always count 1 to 6.
  engine::Ref<engine::GameObject> diceTemplate;
  engine::Ref<engine::GameObject> dice1Template;
  engine::Ref<engine::GameObject> dice2Template;
  engine::Ref<engine::GameObject> dice3Template;
  engine::Ref<engine::GameObject> dice4Template;
  engine::Ref<engine::GameObject> dice5Template;
  engine::Ref<engine::GameObject> dice6Template;
  engine::Ref<engine::GameObject> worldNejiParent;
  /// The stations' construction: carpenter, handcart, lumber, surveyor, the two dust effects, and
  /// entry n the penguin of station n's ceremony.
  engine::Ref<engine::GameObject> penguinDaikuPrefab;
  engine::Ref<engine::GameObject> riyacarPrefab;
  engine::Ref<engine::GameObject> mokuzaiPrefab;
  engine::Ref<engine::GameObject> penguinChousaPrefab;
  engine::Ref<engine::GameObject> tontenkantenParticlePrefab;
  engine::Ref<engine::GameObject> tontenkantenBigParticlePrefab;
  std::vector<engine::Ref<engine::GameObject>> penguinPrefabs;
  /// The effects and labels of a collected heart or screw.
  engine::Ref<engine::GameObject> worldHeartTapParticleTemplate;
  engine::Ref<engine::GameObject> worldNejiTapParticleTemplate;
  engine::Ref<engine::GameObject> heartTapTemplate;
  engine::Ref<engine::GameObject> nejiTapTemplate;
  std::vector<engine::Ref<engine::GameObject>> worldNejiPoints;
  /// How the train's navigation surface is baked from the rails.
  engine::NavBakeSettings navMeshSurface_train;

  /// The looks of the board: normal and spec-up skill.
  engine::Skybox skybox1;
  engine::Skybox skybox2;
  /// The sky of the train-customise showroom.
  engine::Skybox skyboxCustom;
  engine::Ref<engine::GameObject> waterPlane1;
  engine::Ref<engine::GameObject> waterPlane2;
  engine::Ref<engine::Light> directionalLight;
  /// Effects of the screw-and-heart skill.
  std::vector<engine::Ref<engine::ParticleSystem>> skill3Particles;

  engine::Ref<CameraViewer> cameraViewer;
  engine::Ref<UILayerController> uiLayerController;
  /// The rectangle of the main-UI layer controller's object (owned by the scene, set at start-up).
  engine::RectTransform* uiControllerRectTransform = nullptr;
  engine::Ref<CameraUI> cameraUI;
  engine::Ref<Header> header;
  engine::Ref<Footer> footer;
  engine::Ref<DiceUI> diceUI;
  engine::Ref<Tutorial> tutorial;
  engine::Ref<TutorialPop> tutorialPop;
  engine::Ref<Train1> train1;
  engine::Ref<Train2> train2;
  engine::Ref<Cannon> cannon;

  engine::Ref<MapUI> mapUI;
  engine::Ref<ItemGetPop> itemGetPop;
  engine::Ref<ItemSetsumeiPop> itemSetsumeiPop;
  engine::Ref<EventPop> eventPop;
  engine::Ref<StationKaihouJoukenTasseiPop> stationKaihouJoukenTasseiPop;
  engine::Ref<TakaraGetPop> takaraGetPop;
  engine::Ref<AnimalGetPop> animalGetPop;
  engine::Ref<AnimalRankUpPop> animalRankUpPop;
  engine::Ref<PenguinMoneyEventPop> penguinMoneyEventPop;
  /// The merchant's stage, and the banknote bundle he is handed.
  engine::Ref<PenguinMoneyEventObject> penguinMoneyEventObject;
  engine::Ref<engine::GameObject> satsutabaPrefab;
  engine::Ref<TakaraBigSmallEventPop> takaraBigSmallEventPop;
  engine::Ref<CoinHeartNejiMasPop> coinHeartNejiMasPop;
  // The chance events' stages and popups beyond their intros.
  engine::Ref<TakaraBigSmallEventKakuninPop> takaraBigSmallEventKakuninPop;
  engine::Ref<TakaraBigSmallEventObject> takaraBigSmallEventObject;
  engine::Ref<CoinHeartNejiMasKakuninPop> coinHeartNejiMasKakuninPop;
  engine::Ref<CoinHeartNejiMasKanryouPop> coinHeartNejiMasKanryouPop;
  engine::Ref<CoinHeartNejiMasEventObject> coinHeartNejiMasEventObject;
  /// The presents of the coin-heart-screw square: spinning coin, heart and screw markers.
  engine::Ref<engine::GameObject> coinPrefab, heartCoinPrefab, nejiCoinPrefab;
  engine::Ref<RewardMasPop> rewardMasPop;
  engine::Ref<KansyasaiMasPop> kansyasaiMasPop;
  engine::Ref<PenguinBankMasPop> penguinBankMasPop;
  engine::Ref<MiniGameMasPop> miniGameMasPop;
  engine::Ref<WarpEventMasPop> warpEventMasPop;
  engine::Ref<HouchiPop> houchiPop;
  engine::Ref<HouchiBonusPop> houchiBonusPop;
  engine::Ref<KayakuKaifukuPop> kayakuKaifukuPop;
  engine::Ref<MoneyHeartDougaRewardPop> moneyHeartDougaRewardPop;
  engine::Ref<MoneyDougaRewardKanryouPop> moneyDougaRewardKanryouPop;
  engine::Ref<HeartDougaRewardKanryouPop> heartDougaRewardKanryouPop;
  engine::Ref<SkillChargeKakuninPop> skillChargeKakuninPop;
  /// The goal reward's stage and its box choice.
  engine::Ref<MokuhyouTasseiEventObject> mokuhyouTasseiEventObject;
  engine::Ref<MokuhyouPresentKakuninPop> mokuhyouPresentKakuninPop;
  engine::Ref<StationSyousaiPop> stationSyousaiPop;
  engine::Ref<StationKaihouEnjoPop> stationKaihouEnjoPop;
  engine::Ref<StationZouchikuPop> stationZouchikuPop;
  engine::Ref<WhiteOutEnsyutsu> whiteOutEnsyutsu;
  engine::Ref<StationKaihouKanryouEnsyutsu> stationKaihouKanryouEnsyutsu;
  engine::Ref<StationZouchikuKanryouEnsyutsu> stationZouchikuKanryouEnsyutsu;
  /// The sparkle over a finished station.
  engine::Ref<engine::ParticleSystem> starFieldParticle;
  engine::Ref<PartsToritsukePop> partsToritsukePop;
  /// The train-customise popup (its parts list).
  engine::Ref<PartsCustomPop> partsCustomPop;
  engine::Ref<MokutekichiPop> mokutekichiPop;
  /// The capsule gacha's explanation.
  engine::Ref<GachaPop> gachaPop;
  engine::Ref<TicketPop> ticketPop;
  engine::Ref<TicketKakuninPop> ticketKakuninPop;
  engine::Ref<Dice3RensyaPop> dice3RensyaPop;
  engine::Ref<MenuPop> menuPop;
  engine::Ref<HelpPop> helpPop;
  engine::Ref<LogPop> logPop;
  engine::Ref<EndingEnsyutsu> endingEnsyutsu;
  engine::Ref<SlotKakuninPop> slotKakuninPop;
  engine::Ref<DougaMissPop> dougaMissPop;
  engine::Ref<SharePop> sharePop;
  engine::Ref<ReviewPop> reviewPop;
  /// The completion presentations.
  engine::Ref<AnimalGetKanryouEnsyutsu> animalGetKanryouEnsyutsu;
  engine::Ref<AnimalRankUpKanryouEnsyutsu> animalRankUpKanryouEnsyutsu;
  engine::Ref<MokuhyouPresentKanryouEnsyutsu> mokuhyouPresentKanryouEnsyutsu;
  engine::Ref<RouletteKanryouEnsyutsu> rouletteKanryouEnsyutsu;
  engine::Ref<RewardMasKanryouEnsyutsu> rewardMasKanryouEnsyutsu;
  engine::Ref<KansyasaiKanryouEnsyutsu> kansyasaiKanryouEnsyutsu;
  engine::Ref<TakaraGetKanryouEnsyutsu> takaraGetKanryouEnsyutsu;
  /// The iris over the board, and the full-screen games it opens.
  engine::Ref<EventStartEnsyutsu> eventStartEnsyutsu;
  engine::Ref<RouletteEnsyutsu> rouletteEnsyutsu;
  engine::Ref<SlotEnsyutsu> slotEnsyutsu;
  engine::Ref<SlotTicketGetPop> slotTicketGetPop;
  /// The reward square's stage (always shown, high above the board), its question and the pair won.
  engine::Ref<RewardMasEventObject> rewardMasEventObject;
  engine::Ref<RewardMasKakuninPop> rewardMasKakuninPop;
  int32_t rewardMasEventTicketFlg = 0;
  /// The thanksgiving stage and the prize of the ceremony (51, 52 or 53).
  engine::Ref<KansyasaiMasEventObject> kansyasaiMasEventObject;
  int32_t kansyasaiMasEventItemNo = 0;
  /// The airship warp's question, its airship and target; the warp square's running tweens.
  engine::Ref<WarpPop> warpPop;
  engine::Ref<WarpAirship> warpAirship;
  int32_t trainWarpStationNo = 0;
  engine::SequenceHandle warpEventMasSequence;
  engine::SequenceHandle warpEventMasScaleSequence;
  /// The doors' popups, the door being announced and the one being opened, the sparkle of an
  /// opened door and its points (entry k for level k, 1 to 6).
  engine::Ref<OjamaPop> ojamaPop;
  engine::Ref<OjamaKaihouPop> ojamaKaihouPop;
  engine::Ref<OjamaKaihouOshirasePop> ojamaKaihouOshirasePop;
  int32_t ojamaKaihouOshiraseItemNo = 0;
  int32_t ojamaKaihouRailIndex = 0;
  engine::Ref<engine::ParticleSystem> ojamaKaihouParticle;
  std::vector<engine::Ref<engine::GameObject>> ojamaKaihouPoints;
  /// The penguin bank's stage and popups (machines/PenguinBankMasEvent.h).
  PenguinBankMas penguinBank;
  /// The treasure chest's opening prop and the ticket it gave (0 before the draw).
  engine::Ref<TakaraGet> takaraGet;
  int32_t takaraGetItemNo = 0;

  /// The board is built: the ticks, the music (unless the board reloads itself) and the ads.
  void startPlay() override;
  /// Back from the background: the idle-income check, once the board has run its first frame.
  void _active() override;
  /// To the background: stamps the idle clocks and saves.
  void _deactive() override;
  /// The board is left: stops the effects, stamps the idle clocks and saves, stops every view.
  void _remove() override;
  /// Waits for the player state, then builds the board over several frames (boardBuild()).
  engine::Routine dataInit() override;
  /// True from the start of the board's build until it is done.
  bool building() const override { return boardBuilding; }
  /// The player state's 0.1-second tick; the header follows the spec-up skill's income.
  void zeroOneSecondUpdate() override;
  /// The player state's 1-second tick, then the timers, buttons, notices and looks of the board.
  void oneSecondUpdate() override;

  // Construction.
  /// The centre of grid cell (x, y) in the seabed root's space, raised by `height`.
  static glm::vec3 cellWorldPosition(int32_t x, int32_t y, float height = 0);
  /// Builds every rail piece from the grid and starts the bake of the train's navigation surface
  /// on a worker thread (put in place by finishBake()).
  engine::NavBakeJob setRails();
  /// Builds the pieces of the grid's rows [fromRow, toRow) (inner rows only).
  void layRails(std::size_t fromRow, std::size_t toRow);
  /// Starts the bake of the train's navigation surface over the rails laid.
  engine::NavBakeJob startTrainSurfaceBake();
  /// Builds the piece whose creating cell is (x, y); nothing for other cells.
  void addRail(int32_t x, int32_t y);
  /// Refreshes every rail's look and the opened-rail goal.
  void railUpdate();
  /// The opened-rail goal: the share of opened rails, in percent.
  void railKaihouMokuhyouUpdate();
  /// Shows every station as its level and rank ask.
  void stationUpdate();
  /// Starts the bake of the stations' construction sites, which the carpenters run on.
  engine::NavBakeJob setStationSites();
  /// Puts a started bake's mesh in place (waiting for it), logging `failure` when it made none.
  void finishBake(engine::NavBakeJob& job, const char* failure);
  /// Shows the fitted train parts on both cars.
  void trainUpdate();
  /// Creates and releases every befriended animal.
  void animalUpdate();
  /// Puts both cars on a square with a heading.
  void trainWarp(int32_t x, int32_t y, int32_t houkou);
  /// One more pickup in the first free slot, while fewer than the maximum lie on the board.
  void addWorldHeart();
  /// One more screw in the first free slot, while fewer than the maximum lie on the board.
  void addWorldNeji();
  /// Removes a collected pickup; an empty slot stays empty.
  void removeWorldHeart(int32_t slot);
  /// Removes a collected screw; an empty slot stays empty.
  void removeWorldNeji(int32_t slot);
  /// The idle-income check: queues the idle-income popup and spawns the pickups of the absence.
  void houchi();
  /// The pickups an absence leaves: one per whole interval (seconds) of the credited time
  /// houchiMoney / spec, at most `cap`; none when the income per second is not above 0.
  static int32_t houchiPickupCount(double houchiMoney, double spec, int32_t interval, int32_t cap);

  // Resources, forwarded to the player state (which clamps), then the HUD refreshed.
  /// Coins (negative to pay); the header follows.
  void addMoney(double num);
  /// Hearts; the header follows.
  void addHeart(int32_t num);
  /// Screws; the header follows.
  void addNeji(int32_t num);
  /// Gunpowder; the footer and the dice controls follow.
  void addKayaku(int32_t num);
  /// An item's count or level.
  void addItems(int32_t itemNo, int32_t num);

  // Requests from world objects: they only queue a popup.
  /// Queues the item-get popup (opened 1.5 s later).
  void setItemGetPopOpenFlg();
  /// Also marks the station's unlock condition met (level 0), reports and logs it.
  void setStationKaihouJoukenTasseiPopOpenFlg(int32_t itemNo);
  /// Queues the animal-get popup.
  void setAnimalGetPopOpenFlg();
  /// Queues the treasure popup.
  void setTakaraGetPopOpenFlg();
  /// Queues the roulette's start.
  void setRouletteEventStartFlg();
  /// Queues the reward square's popup.
  void setRewardMasPopOpenFlg();
  /// Queues the thanksgiving square's popup.
  void setKansyasaiMasPopOpenFlg();
  /// Queues the penguin-bank square's popup.
  void setPenguinBankMasPopOpenFlg();
  /// Queues the minigame square's popup.
  void setMiniGameEventMasPopOpenFlg();
  /// Queues the popup of warp square 1 to 8.
  void setWarpEventMasPopOpenFlg(int32_t no);

  /// States of some machines, and the gold whale's to set (world objects read the fields directly).
  int32_t getDiceEvent() const { return diceEvent; }
  int32_t getStationKaihouEvent() const { return stationKaihouEvent; }
  int32_t getAnimalGetEvent() const { return animalGetEvent; }
  int32_t getOjamaKaihouEvent() const { return ojamaKaihouEvent; }
  int32_t getSkill2Event() const { return skill2Event; }
  void setSkill2Event(int32_t state) { skill2Event = state; }

  /// Closes (opens) the header's lower row: focus, map, viewpoint and camera panels, bank plate.
  void headerUnderClose();
  /// Opens the header's lower row and the bank plate again.
  void headerUnderOpen();

  // Framing tables.
  /// Where the station list centres the view for a station; (0, 0, 0) for other numbers.
  glm::vec3 getThumbnailButtonCameraViewChildPosition(int32_t stationNoTemp) const;
  /// Fields of view (degrees) of an animal's close-ups: the list, the photo mode, the get and the
  /// rank-up presentations.
  static float getAnimalListCameraFieldOfView(int32_t animalNoTemp);
  static float getCameraUIAnimalCameraFieldOfView(int32_t animalNoTemp);
  static float getAnimalGetCameraFieldOfView(int32_t animalNoTemp);
  static float getAnimalRankUpCameraFieldOfView(int32_t animalNoTemp);
  /// Offset along x added to the rank-up stage's animal point.
  static glm::vec3 getAnimalRankUpAnimalPositionHosei(int32_t animalNoTemp);
  /// Field of view of the close-up after a station is unlocked (rank 1) or extended (2 to 5).
  static float getStationKaihouZouchikuEventKanryouCameraFieldOfView(int32_t stationNoTemp, int32_t rankTemp);
  /// Field of view of the obstacle-removal framing.
  static float getOjamaKaihouFieldOfView() { return 60; }

  // Reachable squares, route opening and the move.
  /// Marks every square the train reaches with exactly masCount steps, forward routes first.
  void setMasMarkPoint();
  /// Hides, stops and destroys every mark, then empties the list.
  void removeMasMark();
  /// Empty the route lists (and the route number).
  void removeRailKaihouPlace();
  void removeRootPlace();
  /// Append (x, y) to route r's lists unless the route holds it.
  void addRailKaihouPlace(int32_t r, int32_t x, int32_t y);
  void addRootPlace(int32_t r, int32_t x, int32_t y);
  /// The pick of mark `index` while the throw waits for it: the move starts (true), or an
  /// uncleared obstacle's square keeps the choice open (false).
  bool moveMasMarkSet(int32_t index);
  /// Opens the rails of the picked route square by square; start it with startRoutine.
  [[nodiscard]] engine::Routine railCoroutine(engine::Ref<MasMark> currentMasMark);

  // The dice throw.
  /// Opens the dice controls with the camera behind the cannon (`diceEvent` 1).
  void diceEventStart();
  /// Leaves the throw from the controls: the camera back over the train, the bars back.
  void stopDice();
  /// Destroys every die of the throw and empties the per-die lists.
  void removeDices();
  /// The rewarded-video flows of every reward kind (RewardVideo.h), rows added at start-up.
  std::unique_ptr<RewardVideo> rewardVideo;
  /// The grants of the kinds built so far (what a watched video pays, step 3 of the flow).
  void rewardDice3HasshaGrant();
  void rewardHouchiBonusGrant();
  /// The recovery video: the wait ends and 5 gunpowder are added.
  void rewardKayakuKaifukuGrant();
  void rewardMoneyRewardGrant();
  void rewardHeartRewardGrant();
  void rewardSkillChargeGrant();
  /// The money-and-heart video offer, opened with the confirm sound while no presentation runs
  /// (the front car, its reward button and the rear car's chest).
  void moneyHeartDougaRewardPopOpen();

  // Event machine starts and steps (one file each).
  /// Starts the roulette machine.
  void rouletteEventStart();
  /// The wheel has shown its prize: the roulette's last step (state 5).
  void rouletteEnd();
  /// The treasure popup's OK: the chest opens and its ticket is drawn and granted at once.
  void takaraGetEventStart();
  /// The ticket of a roll of 1 to 100: 14 in 100 each for tickets 1 to 6, 16 for ticket 7.
  static int32_t takaraGetTicket(int32_t roll);
  /// Starts the slot machine (the grant of its video).
  void slotEventStart();
  /// Both reels have shown their tickets: the slot's last step (state 5).
  void slotEnd();
  /// The gold-whale visit after skill 2 paid: the camera on the whale, then its money label.
  void skill2EventStart();
  /// The train customise: header and footer closed, both cars lifted SHOWROOM_HEIGHT into the
  /// showroom sky with their agents and sway off, the camera on the locomotive, the parts list open.
  void trainCustomEventStart();
  /// A swipe or pinch from state 2 on ends the visit where the camera stands, bars' buttons on.
  void skill2EventCut();
  /// The lowest-numbered animal not yet owned is granted and swims out of its container; the
  /// sequence ends in photo mode on it. With every animal owned nothing is granted or staged.
  void animalGetEventStart();
  /// The rank-up popup's animal (already raised and paid for) is staged with the flying hearts; the
  /// sequence ends on its page of the animal list.
  void animalRankUpEventStart();
  /// A goal's star claimed in the list: the list and bars close, the reward is drawn and paid, and
  /// the stage's penguin waits before three boxes (machines/MokuhyouTasseiEvent.cpp).
  void mokuhyouTasseiEventStart();
  /// The stage's penguin reached its box (states 12, 22, 32): it turns and opens it; false in any
  /// other state.
  bool mokuhyouTasseiEventPenguinArrive(Penguin& penguin);
  /// A question-mark square: one of the three chance events is drawn and its popup queued.
  void hatenaEventStart();
  /// A penguin sent on an event walk has arrived: the merchant's return or departure, the refusing
  /// merchant's exit, or the goal presentation's penguin at its chest; otherwise nothing.
  void eventPenguinMoveEnd(Penguin& penguin);
  /// The bank popup's OK: the stage and the teller, the header's lower row and footer away.
  void penguinBankMasEventStart();
  /// The minigame square's OK: lures 251, 252, 253 set to 5, 0, 0, the bars' buttons off, the
  /// lure minigame loaded.
  void miniGameMasEventStart();
  /// The reward popup's OK: the host beckons, then the question.
  void rewardMasEventStart();
  /// The reward video's grant: pair f (0 to 2) of dice tickets and the gunpowder ticket.
  void rewardMasRewardGrant();
  /// The ticket pair f: 0 tickets 1 and 6, 1 tickets 2 and 5, 2 tickets 3 and 4 (items).
  static std::array<int32_t, 2> rewardMasTickets(int32_t f);
  /// The thanksgiving popup's OK: the prize drawn, the ceremony started.
  void kansyasaiMasEventStart();
  /// The airship warp to station 1 to 20 (another number is refused and logged).
  void trainWarpEventStart(int32_t stationNo);
  /// The warp square's OK: the leap to the landing of `warpEventMasNo` (1 to 8; another is refused).
  void warpEventMasEventStart();
  /// The bank video's grant: twice the balance paid, the savings cleared.
  void penguinBankMasRewardGrant();
  /// Square events' staging: the look-at view on a stage's camera point at a field of view, low
  /// pitch and yaw; the way back to the board view (header opened again with `headerOpen`).
  void squareEventLookAt(engine::GameObject* cameraPoint, float fieldOfView, float yaw);
  void squareEventBoardReturn(bool headerOpen = true);

  // The station sequences (machines/StationSequences.h): condition met, unlock, extension.
  StationSequences stationSequences;
  void stationKaihouJoukenTasseiEventStart();
  void stationKaihouEventStart();
  void stationZouchikuEventStart();
  /// Unlocking station 2 also hides station 4's planned-site sign.
  void stationKaihouEventSyougaibutsuDeactive(int32_t stationNo);
  /// The level-up of a list row or the detail popup (price and threshold checked): None when
  /// unaffordable, Extension when the extension confirmation opened, LevelUp when levelled.
  enum class StationLvup { None, Extension, LevelUp };
  StationLvup stationLvupPurchase(int32_t stationNo);
  /// The door notice after an unlock: the camera on the door of `ojamaKaihouOshiraseRailIndex`.
  void ojamaKaihouOshiraseEventStart();
  /// The door whose requirement equals the stations built now, marked announced: its rail index,
  /// 0 for none.
  int32_t getOjamaKaihouRailIndex();
  /// The rail of door `itemNo` (201 to 206), marked paid; 0 when it has none.
  int32_t ojamaKaihouRailIndexOf(int32_t itemNo);
  /// The payment: the level up, the move to the door, then the removal.
  void ojamaKaihouEventStart();
  /// Rail piece n, or nullptr.
  Rail* railAt(int32_t railIndex) const;
  /// The camera back over the train, the header refreshed and the bars' buttons on.
  void cameraBackToTrain();
  /// The start of the move to the picked mark (`diceEvent` 8).
  void moveMasMarkStart();
  /// The merchant penguin's loan, fixed when its event is drawn.
  double penguinMoneyEventPrice = 0;
  /// The big-or-small treasure's draw, made at its start: whether the boxes hold money, and how much.
  bool takaraBigSmallEventAtariFlg = false;
  double takaraBigSmallEventPrice = 0;
  /// The coin-heart-screw square's choice: 51 money, 52 hearts, 53 screws.
  int32_t coinHeartNejiMasEventItemNo = 0;

  /// The chance events' starts, each from its intro popup's OK.
  void penguinMoneyEventStart();
  void takaraBigSmallEventStart();
  void coinHeartNejiMasEventStart();
  /// The chosen box has shown its result (big-or-small state 31).
  void takaraBigSmallEnd();
  /// The merchant's outcome: the first one of a game always succeeds, later ones on a draw of
  /// 1 or 2 of 0 to 2; the guarantee is used up here.
  bool penguinMoneyEventOutcome(int32_t roll);

  /// Runs an action after a delay, bound to the board: it never runs once the board is gone.
  engine::SequenceHandle delayedCall(float seconds, std::function<void()> action);

 protected:
  void onUpdate() override;
  void onDestroy() override;

 private:
  /// One event machine: its state, its timer and its per-frame step, in the frame loop's order.
  struct EventMachine {
    int32_t GameScene::*event;
    float GameScene::*keikaTime;
    void (GameScene::*update)();
  };
  static const std::array<EventMachine, 22>& eventMachines();

  /// The route search with its scratch, made at the first search.
  std::shared_ptr<MasMarkSearch> masMarkSearch;

  /// Builds the board in parts, one a frame (all in one when the world builds scenes at once):
  /// the lists, pickups and stations, the rails by bands of rows, their looks, the bakes as
  /// their workers finish, then the train, animals, camera and HUD. What it makes is held until
  /// the end (World::beginHeldBuild), so the board starts as if built in one frame.
  engine::Routine boardBuild();
  bool boardBuilding = false;
  void listsInit();
  void worldPickupsInit();
  void ojamaRailsInit();
  void cameraInit();
  void fromTitleInit();
  void hudInit();
  void removeViews();
  /// Every popup the board holds, for the scene's removal.
  std::vector<BoardPop*> pops() const;
  engine::Ref<WorldHeart> spawnWorldHeart(int32_t slot);
  engine::Ref<WorldNeji> spawnWorldNeji(int32_t slot);
  void addRailStraight(int32_t x, int32_t y);
  void addRailCurve(int32_t x, int32_t y);
  void addRailJunction(int32_t x, int32_t y);
  /// A new rail piece from a template at a local position and yaw, for the cell (x, y).
  Rail* placeRail(const engine::Ref<engine::GameObject>& railTemplate, int32_t x, int32_t y,
                  glm::vec3 position, float yaw);
  /// The marker template of a straight piece's square, and the marker's own yaw when it has one.
  const engine::Ref<engine::GameObject>* unlockMasTemplate(const MapData& cell, float railYaw,
                                                           float& yaw) const;
  void setUnlockMas(Rail& rail, const MapData& cell, float railYaw);

  void ensyutsuFlgUpdate();
  void trainButtonUpdate();
  void popOpenUpdate();
  void hudButtonUpdate();
  // ---- the HUD's, map's and pickup popups' bits (one file each) ----
  /// The confirm sound of a button the board acts on.
  static void confirm();
  void headerButtonUpdate();
  void cameraUIButtonUpdate();
  /// The share and review popups' bits (GameSceneShareDispatch.cpp).
  void sharePopUpdate();
  void reviewPopUpdate();
  void mapUIButtonUpdate();
  void itemGetPopButtonUpdate();
  void itemSetsumeiPopButtonUpdate();
  /// The chance events' popups: the intros' OK, the box choice, the offers, the present's OK.
  void chancePopsButtonUpdate();
  /// The message popup shared by the merchant, the boxes and the bank.
  void eventPopButtonUpdate();
  /// The end of a staged chance event: the board's view back over the train, the header refreshed,
  /// the bars' buttons and the camera control on.
  void chanceEventRestore();
  /// The camera looks at a stage's point: field of view 3, eased, pitched 10 degrees, unturned.
  void chanceStageLook(engine::GameObject* cameraPoint);
  /// The roulette wheel's drag bits.
  void rouletteEnsyutsuButtonUpdate();
  /// The slot's stop buttons (only while the reels are the player's) and its result's OK.
  void slotEnsyutsuButtonUpdate();
  /// The treasure popup's OK.
  void takaraGetPopUpdate();
  void miniGameMasPopUpdate();
  void rewardMasPopsButtonUpdate();
  void ojamaPopUpdate();
  void ojamaKaihouOshirasePopUpdate();
  void warpPopUpdate();
  void warpEventMasPopUpdate();
  /// The warps' moves of both cars (machines/TrainWarpEvent.cpp): following their agents or not,
  /// raised together with the airship (per frame), set over the saved square, tweened together.
  void trainCarsAgentFollow(bool on);
  void trainCarsRaise(float dy);
  void trainCarsToWarpedSquare(float height);
  void trainCarsSequence(engine::SequenceHandle& handle,
                         const std::function<engine::TweenHandle(engine::Transform&)>& step);
  float train1LocalY() const;
  void warpAirshipPlace(float height);
  void kansyasaiMasPopUpdate();
  /// The bank's popups and messages; a deposit (false when no income measures it) and a withdrawal.
  void penguinBankMasPopsButtonUpdate();
  bool penguinBankMasDeposit(double nyuukin);
  void penguinBankMasWithdraw(double times);
  /// Both train cars shown or hidden.
  void trainCarsActive(bool on);
  /// The end of a reward behind its presentation (treasure get, goal reward): the white-out lifts,
  /// the event's stage hides, the totals are counted again, the camera follows the train, and the
  /// bars and the cars come back.
  void rewardEventEnd(engine::GameObject* stage);
  /// Header and footer buttons and the player's camera control, on or off, for an event.
  void eventBarsEnable(bool on);
  /// The station list, its rows and the station popups (scene/GameSceneStationDispatch.cpp).
  void stationListButtonUpdate();
  void stationPopsButtonUpdate();
  /// The restore step of the unlock and the extension: the board back behind the presentation.
  void stationEventRestore(int32_t stationNo);
  void houchiPopButtonUpdate();
  /// The view pivot over the front car (y 0).
  void cameraViewChildToTrain1();
  /// After an event: the pivot over the front car, the resting follow view, view mode 0 and the
  /// header's figures refreshed.
  void cameraViewBackToTrain1();
  /// The parts-fitting notice's return and the destination popup's OK (GameSceneHudDispatch.cpp).
  void partsToritsukePopUpdate();
  void mokutekichiPopUpdate();
  void footerButtonUpdate();
  /// A skill button's tap: skill 1, 2 or 3 starts when its cooldown is below 1 second.
  void footerSkillStart(int32_t skillNo);
  /// The capsule button: the explanation while taps are unarmed, else a draw paid at once and shown
  /// (GameSceneGacha.cpp); the gacha popup's bits.
  void footerGacha();
  void gachaPay(const GachaPrize& prize);
  void gachaPopUpdate();
  void footerDepot();
  /// The animal list from the footer: animal 1 selected, the camera on it.
  void animalListOpenFromFooter();
  /// The animal list's, its rows', the rank-up popup's and the animal-get popup's bits.
  void animalListButtonUpdate();
  void animalRankUpPopUpdate();
  void animalGetPopUpdate();
  /// The animal list's close-up of animal n: it stops and rises by 1000 over the board, the camera
  /// looks at it with that field of view and blend.
  void animalListAnimalShow(int32_t animalNoTemp, float fieldOfView, engine::BlendStyle blend);
  /// The shown animal (the list's selection) comes down and swims on.
  void animalListAnimalReturn();
  void kayakuKaifukuPopUpdate();
  /// The video offer's and its done popups' bits, and the skill-charge offer's
  /// (GameSceneRewardPops.cpp).
  void rewardPopsUpdate();
  void skillChargeKakuninPopUpdate();
  /// The goal list's and its rows' bits, and the box choice's (GameSceneMokuhyouDispatch.cpp).
  void mokuhyouListButtonUpdate();
  /// The header's goal button: the goal list opens, the station and animal lists close.
  void mokuhyouListOpenFromHeader();
  void mokuhyouPresentKakuninPopUpdate();
  void slotKakuninPopUpdate();
  void dougaMissPopUpdate();
  void diceUIUpdate();
  void ticketPopUpdate();
  void ticketKakuninPopUpdate();
  void dice3RensyaPopUpdate();
  /// The completion presentations' bits (GameSceneKanryouDispatch.cpp).
  void kanryouEnsyutsuButtonUpdate();
  /// Every completion presentation, for the scene's removal.
  std::vector<KanryouEnsyutsu*> kanryouEnsyutsus() const;
  /// Asks the scene controller for an interstitial and marks that one was asked for.
  void interRequest();
  /// A presentation's OK: delayed, an interstitial when `minStations` or more stations are open,
  /// the buttons off, a save and the close 0.5 s later; otherwise the close at once. `then` runs
  /// after the close.
  void kanryouEnsyutsuClose(KanryouEnsyutsu& pop, int32_t minStations, bool delayed,
                            std::function<void()> then = {});
  /// After a station built with n stations open: the ending, the three-dice notice or the review.
  void stationKaihouKanryouFollowUp(int32_t n);
  /// The menu's, the how-to-play sheet's, the play log's and the ending's bits (GameSceneMenuPops.cpp).
  void menuPopButtonUpdate();
  void helpPopButtonUpdate();
  /// Keeps the tutorial active while a chapter is left; its popup's tap (bit 1) goes to `next`.
  void tutorialPopUpdate();
  void logPopButtonUpdate();
  void endingEnsyutsuButtonUpdate();

  /// The launch button in one-die mode with gunpowder: spends one and fires a die.
  void diceHassha();
  /// The launch button in three-dice mode: plays the rewarded video.
  void rewardDice3HasshaRequest();
  /// The ticket die n fired after the confirmation.
  void ticketDiceHassha(int32_t ticketNo);
  /// A die from a template, appended to the throw under `parent` with zero rest entries.
  Dice* addDice(const engine::Ref<engine::GameObject>& diceTemplateTemp, engine::GameObject* parent);
  /// The camera on the first die, turned as the main camera is.
  void followFirstDice();
  /// The face the next die is scripted to show: the opening's fixed faces, else 0 (free).
  int32_t diceFace() const;
  /// One frame of the rest test over every die.
  void diceSettleUpdate(float dt);
  /// Reads every die's face into `diceResults` and their sum into `masCount`.
  void diceResultRead();
  void worldTapUpdate();
  /// The world taps in their order: squares, animals and stations, hearts and screws, the two cars.
  void squareTapUpdate();
  /// Indices in `rails` of the squares a tap acts on (stations, items, gates), made again when the
  /// rails change: the rest are not looked at every frame.
  std::vector<std::size_t> squareTapRails_;
  std::size_t squareTapRailsCount_ = 0;
  std::uint64_t squareTapRailsLast_ = 0;
  void animalStationTapUpdate();
  void pickupTapUpdate();
  void trainTapUpdate();
  /// In photo mode, the look-at view eased onto a target not already followed (true when it acted).
  bool photoModeLookAt(engine::GameObject* target, float fieldOfView);
  /// A collected heart or screw: its amount, the goal step, the burst and the label, both cleaned
  /// up 5 s later (the oldest of their kind).
  void pickupTap(engine::GameObject& pickup, bool heart);
  /// The marks stand in the world while the throw waits for a pick; a tapped one is picked.
  void masMarkUpdate();
  /// A throw whose search left no usable square ends at once.
  void masMarkNothingEnd();
  /// States 8 to 10 of the throw: the rails open, the car sets off, the move ends.
  void diceEventMoveUpdate();
  void diceEventMoveEnd();
  void eventUpdate();
  void frameEndUpdate();
  void kanbanMarkUpdate();
  void fireworksUpdate();
  void fallChestRewardUpdate();

  void timeUpdate();
  void buttonUpdate();
  void noticeUpdate();
  void particleUpdate();

  void diceEventUpdate();
  /// Steps of the throw: wait for rest and read, mark the squares, open the choice.
  void diceEventRest(float dt);
  void diceEventMark();
  void diceEventChoice(float dt);
  void stationKaihouJoukenTasseiEventUpdate();
  void stationKaihouEventUpdate();
  void stationZouchikuEventUpdate();
  void animalGetEventUpdate();
  void animalRankUpEventUpdate();
  void takaraGetEventUpdate();
  void trainWarpEventUpdate();
  void penguinMoneyEventUpdate();
  void takaraBigSmallEventUpdate();
  void rouletteEventUpdate();
  void slotEventUpdate();
  /// What the roulette and the slot share, a game behind the event-start iris: the start (bars off,
  /// the iris closing, state 1); states 1 and 2 (the game opened by `openGame` once the iris has
  /// closed, half a second later the music and the iris opening, state 3; false on other states);
  /// and the end (camera mode, header, bars back, state 0).
  void irisGameStart(int32_t& state, float& keikaTime);
  bool irisGameOpening(int32_t& state, float& keikaTime, const std::function<void()>& openGame);
  void irisGameEnd(int32_t& state, float& keikaTime);
  void ojamaKaihouOshiraseEventUpdate();
  void ojamaKaihouEventUpdate();
  void coinHeartNejiMasEventUpdate();
  void rewardMasEventUpdate();
  void kansyasaiMasEventUpdate();
  void penguinBankMasEventUpdate();
  void warpEventMasEventUpdate();
  void mokuhyouTasseiEventUpdate();
  /// States 12, 22, 32: the bounded wait for the penguin.
  void mokuhyouTasseiEventPenguinWait();
  /// State 43: the board back behind the presentation.
  void mokuhyouTasseiEventEnd();
  void skill2EventUpdate();
  void trainCustomEventUpdate();
  /// The customise list's variant taps, polled while it is open: the tapped variant is fitted to
  /// the row's part, or taken off when it already is, and both cars redraw.
  void partsCustomPopUpdate();
  /// Both cars moved up (dy > 0) or down by dy as a jump, their agents and sway switched with it.
  void trainCustomCarsLift(float dy);

  /// Adds the reward rows of the kinds built so far.
  void rewardVideoInit();
};

/// Registers the scene "GameScene".
void registerGameScene();
