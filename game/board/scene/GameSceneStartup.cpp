/*
 * Builds the board once the saved data is loaded, and takes its views down when the scene is
 * removed. dataInit waits for the data and hands over to boardBuild, a coroutine that lays rails,
 * bakes the navigation meshes, places the trains and then starts the camera and the HUD. When
 * steps are spread, it yields between parts so that no single frame carries all the work;
 * otherwise it runs through in one go. The scene is held meanwhile, and dataInitCompleteFlg is set
 * only at the end. Leaving, returning and removal also start or check the absence count.
 */
#include "board/scene/GameScene.h"

#include "board/events/CoinHeartNejiMasKakuninPop.h"
#include "board/events/CoinHeartNejiMasKanryouPop.h"
#include "board/events/TakaraBigSmallEventKakuninPop.h"
#include "board/world/CoinHeartNejiMasEventObject.h"
#include "board/world/TakaraBigSmallEventObject.h"

#include <charconv>

#include "app/MainEngine.h"
#include "app/MyUtil.h"
#include "app/SceneController.h"
#include "app/SoundManager.h"
#include "board/camera/CameraUI.h"
#include "board/camera/CameraViewer.h"
#include "board/events/CoinHeartNejiMasPop.h"
#include "board/events/Dice3RensyaPop.h"
#include "board/events/EndingEnsyutsu.h"
#include "board/hud/HelpPop.h"
#include "board/hud/LogPop.h"
#include "board/hud/MenuPop.h"
#include "board/events/DougaMissPop.h"
#include "board/events/EventPop.h"
#include "board/events/ItemGetPop.h"
#include "board/events/ItemSetsumeiPop.h"
#include "board/events/KansyasaiMasPop.h"
#include "board/events/MiniGameMasPop.h"
#include "board/events/OjamaKaihouOshirasePop.h"
#include "board/events/OjamaKaihouPop.h"
#include "board/events/OjamaPop.h"
#include "board/events/PenguinBankMasKakuninPop.h"
#include "board/events/PenguinBankMasKanryouPop.h"
#include "board/events/PenguinBankMasPop.h"
#include "board/events/PenguinBankMasRewardPop.h"
#include "board/events/PenguinBankMasRishiPop.h"
#include "board/events/PenguinMoneyEventPop.h"
#include "board/events/RewardMasKakuninPop.h"
#include "board/events/RewardMasPop.h"
#include "board/events/SlotKakuninPop.h"
#include "board/events/TakaraBigSmallEventPop.h"
#include "board/events/TakaraGetPop.h"
#include "board/events/TicketKakuninPop.h"
#include "board/events/TicketPop.h"
#include "board/events/WarpEventMasPop.h"
#include "board/events/WarpPop.h"
#include "board/hud/DiceUI.h"
#include "board/world/WarpAirship.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/MapUI.h"
#include "board/hud/PartsToritsukePop.h"
#include "board/hud/UILayerController.h"
#include "board/progression/AnimalGetPop.h"
#include "board/progression/AnimalRankUpPop.h"
#include "board/progression/HouchiBonusPop.h"
#include "board/progression/HouchiPop.h"
#include "board/progression/KayakuKaifukuPop.h"
#include "board/progression/MokutekichiPop.h"
#include "board/progression/HeartDougaRewardKanryouPop.h"
#include "board/progression/MoneyDougaRewardKanryouPop.h"
#include "board/progression/MoneyHeartDougaRewardPop.h"
#include "board/progression/MokuhyouPresentKakuninPop.h"
#include "board/progression/SkillChargeKakuninPop.h"
#include "board/progression/StationKaihouJoukenTasseiPop.h"
#include "board/progression/StationSyousaiPop.h"
#include "board/progression/KanryouEnsyutsu.h"
#include "board/world/Rail.h"
#include "board/world/Station.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "board/world/WorldHeart.h"
#include "board/world/WorldNeji.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "services/AdManager.h"
#include "services/UniWebAd.h"

namespace {

constexpr const char* kBgmBundle = "bgmresources_gamescene";
constexpr const char* kSeBundle = "seresources_gamescene";
// Rows of the grid laid a frame, and rails refreshed a frame, while the board builds.
constexpr std::size_t kRailRowsPerFrame = 25;
// With 1000 entries in rails, one frame refreshes 1 to 800 and the next 801 to 999.
constexpr std::size_t kRailUpdatesPerFrame = 800;

// Holds what the board's build makes while a part of it runs (World::beginHeldBuild); closed
// before each wait for the next frame.
struct HeldPart {
  // Opening and closing are tied to the scope, so an early exit from a block still ends the held
  // build.
  explicit HeldPart(engine::World& w) : world(w) { world.beginHeldBuild(); }
  ~HeldPart() { world.endHeldBuild(); }
  // Copying is barred because the copy's destructor would end the same held build a second time.
  HeldPart(const HeldPart&) = delete;
  HeldPart& operator=(const HeldPart&) = delete;
  engine::World& world;
};

}  // namespace

void GameScene::startPlay() {
  SceneBase::startPlay();
  playSceneStart("GameScene", {kBgmBundle, kSeBundle, "BGM_珊瑚礁", "水_バブルブクブク"});
}

// Looks at the load flag once a frame; nothing of the board is built until it is set.
engine::Routine GameScene::dataInit() {
  while (!statusManager->dataLoadCompleteFlg)
    co_await engine::NextFrame{};
  co_await boardBuild();
}

// The order of the phases matters: setup and the sites' bake, rails in bands, the train surface's
// bake, the sites' mesh, the rail refresh, the train surface's mesh, then trains, camera and HUD.
// Each HeldPart lives in its own block or loop pass so that it is gone before the next co_await.
engine::Routine GameScene::boardBuild() {
  engine::World& w = world();
  const bool spread = w.scenes().spreadSteps();
  boardBuilding = true;
  // The board stands still until it is built, as when it was built in one frame.
  w.holdScene(this);
  // Declared outside the block below because the job has to live on across the frames until
  // finishBake takes it.
  engine::NavBakeJob sites;
  {
    HeldPart held(w);
    rewardVideoInit();
    listsInit();
    worldPickupsInit();
    if (UILayerController* layer = uiLayerController.get()) layer->uiPositionSet();
    cameraViewer->cameraControlFlg = true;
    Pro* pro = Pro::Instance();
    pro->setDeactiveOK_money(1);
    pro->setDeactiveOK_other(1);
    statusManager->renderQualityUpdate(w.findModule<engine::RenderSystem>());
    // Sets the unlock flags in the saved data before any rail is laid or refreshed.
    ojamaRailsInit();
    stationUpdate();
    // Both bakes run on worker threads while the rails are laid and refreshed; each mesh is put
    // in place before anything reads it, in the order the bakes were started.
    sites = setStationSites();
    // Slot 0 stays empty, so rails are numbered from 1 and the refresh loop below starts there.
    rails.assign(1, {});
  }
  const std::size_t rows = Pro::Instance()->mapDatas.size();
  // With 100 rows the spread bands start at 1, 26, 51 and 76, and the end given to the last one,
  // 101, lies past the row count. Without spreading, the step is the whole map and a single pass
  // covers it.
  for (std::size_t y = 1; y < rows; y += spread ? kRailRowsPerFrame : rows) {
    if (spread) co_await engine::NextFrame{};
    HeldPart held(w);
    layRails(y, spread ? y + kRailRowsPerFrame : rows);
  }
  // The last band of rails, gathering the rails' surface for its bake and putting the sites' mesh
  // in place each take a good share of a frame: one a frame.
  engine::NavBakeJob trainSurface;
  if (spread) co_await engine::NextFrame{};
  {
    HeldPart held(w);
    // Started only after the last band, since the bake gathers the surface of the rails that have
    // been laid.
    trainSurface = startTrainSurfaceBake();
  }
  // A spread build waits at least one frame here, then until the bake is ready. Without spreading
  // the body runs once, waits for nothing, and finishBake may get a job that is still running.
  do {
    if (spread) co_await engine::NextFrame{};
  } while (spread && !sites.ready());
  {
    HeldPart held(w);
    finishBake(sites, "駅の工事現場のナビメッシュを作れません: ");
  }
  // The end is cut to the list's size, so the last batch may be shorter. An entry without a rail
  // is passed over.
  for (std::size_t k = 1; k < rails.size(); k += spread ? kRailUpdatesPerFrame : rails.size()) {
    if (spread) co_await engine::NextFrame{};
    HeldPart held(w);
    const std::size_t end = spread ? std::min(rails.size(), k + kRailUpdatesPerFrame) : rails.size();
    for (std::size_t n = k; n < end; ++n)
      if (Rail* r = rails[n].get()) r->railUpdate();
  }
  // Runs after the whole list has been refreshed, not after each batch.
  railKaihouMokuhyouUpdate();
  while (spread && !trainSurface.ready())
    co_await engine::NextFrame{};
  finishBake(trainSurface, "レールのナビメッシュを作れません: ");
  // Comes after both meshes are in place and before the trains and the camera are set up.
  w.releaseHeld();
  trainUpdate();
  animalUpdate();
  // The train goes to its saved cell and heading before cameraInit, which attaches the camera's
  // view child to train 1.
  trainWarp(statusManager->trainPlaceX, statusManager->trainPlaceY,
            static_cast<int32_t>(statusManager->trainHoukou));
  cameraInit();
  // Only an arrival from the title runs this; a board entered from another scene skips the
  // destination popup and the reward button.
  if (SceneController::Instance()->beforeScene() == "TitleScene") fromTitleInit();
  hudInit();
  skill3KeikaTime = 0;
  // The draw is in tenths: 12 becomes 1.2.
  skill3MokuhyouTime = static_cast<float>(MyUtil::xGetRandom(5, 30)) / 10.0f;
  // Set last, so code that tests it finds the rails, trains, camera and HUD already initialized.
  dataInitCompleteFlg = true;
  boardBuilding = false;
}

// Empties the scene's working lists so that nothing from an earlier build is carried over. If the
// UI layer is missing, uiControllerRectTransform keeps its former value.
void GameScene::listsInit() {
  if (UILayerController* layer = uiLayerController.get())
    uiControllerRectTransform = layer->gameObject().rectTransform();
  railKaihouPlaceX.clear();
  railKaihouPlaceY.clear();
  rootPlaceX.clear();
  rootPlaceY.clear();
  masMarks.clear();
  rootNo = 0;
  masGetItemNos.clear();
  masGetItemValues.clear();
  animals.assign(Pro::Instance()->animalDatas.size() + 2, {});
  worldHeartTapParticles.clear();
  heartNejiTapWorldHeart.clear();
  worldNejiTapParticles.clear();
  heartNejiTapWorldNeji.clear();
}

void GameScene::worldPickupsInit() {
  // The saved counts only say how many lie on the board: the first slots are filled again.
  worldHearts.assign(StatusManager::WORLD_HEART_NUM_MAX, {});
  // With a saved count of 3, slots 0 to 2 are filled and the rest stay empty. A count above the
  // maximum stops at the last slot.
  for (int32_t i = 0; i < StatusManager::WORLD_HEART_NUM_MAX && i < statusManager->worldHeartNum; ++i)
    worldHearts[i] = spawnWorldHeart(i);
  worldNejis.assign(StatusManager::WORLD_NEJI_NUM_MAX, {});
  for (int32_t i = 0; i < StatusManager::WORLD_NEJI_NUM_MAX && i < statusManager->worldNejiNum; ++i)
    worldNejis[i] = spawnWorldNeji(i);
}

// Opens the rails of the obstacles already cleared. At ojamaKaihouLevel 3, passes 1 to 3 each look
// up their obstacle's map cell and mark its rail as both unlocked and collected, while 4 and 5 are
// skipped. A level without a cell on the map changes nothing.
void GameScene::ojamaRailsInit() {
  Pro* pro = Pro::Instance();
  for (int32_t i = 1; i <= 5; ++i) {
    if (statusManager->ojamaKaihouLevel < i) continue;
    const MapData* cell = pro->getOjamaMapData(StatusManager::OJAMA_ITEM_INDEX_ADD + i);
    if (!cell) continue;
    // The cast turns a negative index into a huge value, which the two size tests below then
    // reject. Each list is tested on its own because the sizes may differ.
    const auto index = static_cast<std::size_t>(cell->railIndex());
    if (index < statusManager->railKaihouFlg.size()) statusManager->railKaihouFlg[index] = 1;
    if (index < statusManager->railItemGetFlg.size()) statusManager->railItemGetFlg[index] = 1;
  }
}

// Starts with the ordinary follow view, or, when a part number is waiting, with a view fixed on
// train 1 and the part-fitting popup opened for that number.
void GameScene::cameraInit() {
  CameraViewer& rig = *cameraViewer;
  cameraViewChildToTrain1();
  if (statusManager->trainPartsToritsukePartsNo <= 0) {
    rig.startFollowViewInit(20);
  } else {
    rig.startFollowTrainCustom(&train1->gameObject(), engine::BlendStyle::EaseInOut);
    rig.setViewLookEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_INIT);
    rig.setViewLookEulerAnglesY(0);
    rig.setScreenY(0.4f);
    if (PartsToritsukePop* pop = partsToritsukePop.get())
      pop->open(statusManager->trainPartsToritsukePartsNo);
  }
  // The number is used once: clearing it makes the next build start with the ordinary view.
  statusManager->trainPartsToritsukePartsNo = 0;
  cameraViewMode = 0;
}

void GameScene::fromTitleInit() {
  // The destination popup waits until the opening part of the tutorial is marked as ended, and a
  // result of 0 or less from next() means there is nothing to show.
  if (statusManager->tutorialFlg & StatusManager::TUTORIAL_OPENING_END) {
    const int32_t target = MokutekichiPop::next();
    if (target > 0)
      if (MokutekichiPop* pop = mokutekichiPop.get()) pop->open(target);
  }
  // One finished interval is enough: with money at 0 and heart at 120 the flag is still true.
  statusManager->trainRewardButtonFlg =
      statusManager->moneyRewardInterval <= 0 || statusManager->heartRewardInterval <= 0;
  statusManager->trainRewardButtonTime = 0;
}

void GameScene::hudInit() {
  statusManager->setTotalSpec();
  if (Header* h = header.get()) {
    h->init();
    // With savings the balance plate is opened; without them it is moved to y 770 instead.
    if (statusManager->yokin > 0)
      h->bankYokinzandakaOpen();
    else if (engine::GameObject* plate = h->bankYokinzandaka.get())
      plate->rectTransform()->setAnchoredY(770);
  }
  if (Footer* f = footer.get()) f->init();
}

// The counterpart of _deactive: leaving starts the absence count and returning evaluates it.
void GameScene::_active() {
  SceneBase::_active();
  // Before the first frame, the first frame's own check covers the absence; a second check would
  // count the same absence twice against the timers.
  if (firstUpdateCompleteFlg) houchi();
}

void GameScene::_deactive() {
  SceneBase::_deactive();
  statusManager->houchiStart();
}

// The views are removed before the base class's own removal. The absence count starts here too,
// since a removed scene may not have gone through _deactive.
void GameScene::_remove() {
  engine::Log::info(gameObject().name(), "._remove()");
  SoundManager::Instance()->stopSEAll();
  statusManager->houchiStart();
  removeViews();
  SceneBase::_remove();
}

void GameScene::onDestroy() {
  engine::Log::info(gameObject().name(), " OnDestroy");
  SceneBase::onDestroy();
}

// Calls _remove on the views that exist. Every pointer is tested first, so this also works on a
// board that was only partly built.
void GameScene::removeViews() {
  if (Header* h = header.get()) h->_remove();
  if (Footer* f = footer.get()) f->_remove();
  if (CameraUI* c = cameraUI.get()) c->_remove();
  if (DiceUI* d = diceUI.get()) d->_remove();
  if (MapUI* m = mapUI.get()) m->_remove();
  if (WarpAirship* a = warpAirship.get()) a->_remove();
  for (BoardPop* pop : pops())
    if (pop) pop->_remove();
  for (KanryouEnsyutsu* pop : kanryouEnsyutsus())
    if (pop) pop->_remove();
  if (Train1* t = train1.get()) t->_remove();
  if (Train2* t = train2.get()) t->_remove();
  // Station numbers start at 1; slot 0 is not visited.
  for (std::size_t n = 1; n < stations.size(); ++n)
    if (Station* s = stations[n].get()) s->_remove();
  if (TakaraBigSmallEventObject* o = takaraBigSmallEventObject.get()) o->_remove();
  if (CoinHeartNejiMasEventObject* o = coinHeartNejiMasEventObject.get()) o->_remove();
}

// Builds a new list on each call, with null entries for popups that do not exist, so callers have
// to test each one. removeViews reaches the popups through this list: a new one must be added here
// to get its _remove call. The pointers are borrowed and should not be kept.
std::vector<BoardPop*> GameScene::pops() const {
  return {itemGetPop.get(),
          itemSetsumeiPop.get(),
          eventPop.get(),
          stationKaihouJoukenTasseiPop.get(),
          takaraGetPop.get(),
          animalGetPop.get(),
          animalRankUpPop.get(),
          penguinMoneyEventPop.get(),
          takaraBigSmallEventPop.get(),
          coinHeartNejiMasPop.get(),
          takaraBigSmallEventKakuninPop.get(),
          coinHeartNejiMasKakuninPop.get(),
          coinHeartNejiMasKanryouPop.get(),
          rewardMasPop.get(),
          kansyasaiMasPop.get(),
          penguinBankMasPop.get(),
          rewardMasKakuninPop.get(),
          penguinBank.penguinBankMasKakuninPop.get(),
          penguinBank.penguinBankMasRishiPop.get(),
          penguinBank.penguinBankMasRewardPop.get(),
          penguinBank.penguinBankMasKanryouPop.get(),
          miniGameMasPop.get(),
          warpEventMasPop.get(),
          warpPop.get(),
          ojamaPop.get(),
          ojamaKaihouPop.get(),
          ojamaKaihouOshirasePop.get(),
          houchiPop.get(),
          houchiBonusPop.get(),
          kayakuKaifukuPop.get(),
          moneyHeartDougaRewardPop.get(),
          moneyDougaRewardKanryouPop.get(),
          heartDougaRewardKanryouPop.get(),
          skillChargeKakuninPop.get(),
          mokuhyouPresentKakuninPop.get(),
          stationSyousaiPop.get(),
          partsToritsukePop.get(),
          mokutekichiPop.get(),
          ticketPop.get(),
          ticketKakuninPop.get(),
          slotKakuninPop.get(),
          dougaMissPop.get(),
          dice3RensyaPop.get(),
          menuPop.get(),
          helpPop.get(),
          logPop.get(),
          endingEnsyutsu.get()};
}

engine::SequenceHandle GameScene::delayedCall(float seconds, std::function<void()> action) {
  // Bound to the scene: a board left before the delay has passed (a reload, a return to the
  // title) never runs it against its destroyed objects.
  return engine::tweens::delayedCall(world(), seconds, std::move(action), this);
}
