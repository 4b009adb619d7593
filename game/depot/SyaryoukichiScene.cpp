/*
 * Runs a visit to the depot from set-up to leaving. Once the scene is loaded, dataInitBuild
 * prepares floor, camera, HUD and popups and raises dataInitCompleteFlg, which lets onUpdate poll
 * the popups and step the two events. The tick methods let StatusManager advance first and then
 * redraw what depends on it. Screws, money and part levels are kept there, so the views only need
 * refreshing after a change. Away time begins with houchiStart when the scene is deactivated or
 * removed, and is settled with houchiEnd when it becomes active again or runs its first frame.
 */
#include "depot/SyaryoukichiScene.h"

#include "app/MainEngine.h"
#include "app/SceneController.h"
#include "app/SoundManager.h"
#include "board/events/DougaMissPop.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "board/scene/RewardVideo.h"
#include "board/world/Penguin.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "depot/NejiBinPop.h"
#include "depot/NejiDougaRewardPop.h"
#include "depot/NejiSeibiPop.h"
#include "depot/PartsKanseiKanryouEnsyutsu.h"
#include "depot/PartsPop.h"
#include "depot/PartsSeibiPop.h"
#include "depot/Syaryoukichi.h"
#include "depot/SyaryoukichiSceneCameraViewer.h"
#include "depot/SyaryoukichiSceneFooter.h"
#include "depot/SyaryoukichiSceneHeader.h"
#include "depot/SyaryoukichiSceneUILayerController.h"
#include "depot/layout/DepotLayout.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "services/AdManager.h"
#include "services/UniWebAd.h"
#include "services/SharePop.h"

namespace {

constexpr const char* kBgmBundle = "bgmresources_syaryoukichiscene";
constexpr const char* kSeBundle = "seresources_syaryoukichiscene";

}  // namespace

// Defined here, where RewardVideo is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
SyaryoukichiScene::SyaryoukichiScene() = default;
SyaryoukichiScene::~SyaryoukichiScene() = default;

void SyaryoukichiScene::_start() {
  SceneBase::_start();
  playSceneStart("SyaryoukichiScene", {kBgmBundle, kSeBundle, "BGM_車両基地内部"});
}

engine::Routine SyaryoukichiScene::dataInit() {
  return buildOnceLoaded([this] { dataInitBuild(); });
}

void SyaryoukichiScene::dataInitBuild() {
  // The depot floor's walkable mesh, for the residents' patrols and the staged penguins.
  const engine::NavBakeReport report = world().module<engine::Navigation>().bake(
      DepotLayout::NAV_SURFACE, engine::NavBakeSettings{}, syaryoukichi ? &syaryoukichi->gameObject() : nullptr);
  // A failed bake is only logged; the rest of the build goes on without the mesh.
  if (!report.ok) engine::Log::error("車両基地のナビメッシュを作れません: ", report.error);
  // Until this build has run rewardVideo_ is null, which is why _remove and onDestroy check it
  // before unsubscribing.
  rewardVideo_ = std::make_unique<RewardVideo>(life(), [this] { openDougaMiss(); });
  rewardVideo_->addRow(RewardKind::rewardNejiReward,
                       {"rewardNejiReward", "動画：ネジリワード", &StatusManager::rewardNejiRewardLog,
                        [this] { rewardNejiRewardClosed(); }, {}});
  if (SyaryoukichiSceneUILayerController* layer = syaryoukichiSceneUILayerController.get()) layer->uiPositionSet();
  cameraOverviewFromHome();
  cameraControl(true);
  Pro* pro = Pro::Instance();
  pro->setDeactiveOK_money(1);
  pro->setDeactiveOK_other(1);
  statusManager->renderQualityUpdate(world().findModule<engine::RenderSystem>());
  statusManager->sceneChangeShowInterFlg = false;
  haikeiSETime = 0;
  haikeiSETimeMax = world().random().range(5.0f, 10.0f);
  if (Syaryoukichi* s = syaryoukichi.get()) s->syaryoukichiUpdate();
  if (SyaryoukichiSceneHeader* h = syaryoukichiSceneHeader.get()) h->init();
  if (SyaryoukichiSceneFooter* f = syaryoukichiSceneFooter.get()) f->init();
  statusManager->setTotalSpec();
  // This count decides how the visit opens: with every part maintained it starts in the overview
  // with camera control on and without the bottle popup.
  const bool partsLeft = getTrainPartsKaihouNum() < StatusManager::TRAIN_PARTS_NUM;
  if (partsLeft) {
    // The bottle view replaces the overview requested above, and camera control, switched on a
    // moment ago, goes off again for the bottle popup.
    if (Syaryoukichi* s = syaryoukichi.get()) cameraLookAt(s->nejiBinCameraPoint.get(), 30, 20, 0);
    cameraControl(false);
    if (NejiBinPop* bin = nejiBinPop.get()) bin->open();
  }
  // With every part maintained (an imported save may hold a full bottle) there is nothing to choose.
  if (partsLeft && statusManager->nejiBinNeji >= StatusManager::TRAIN_PARTS_LVUP_PRICE)
    if (NejiSeibiPop* choice = nejiSeibiPop.get()) choice->open();
  // Set last, because onUpdate returns at once until this is true.
  dataInitCompleteFlg = true;
}

// The frame loop, in this fixed order once the set-up is complete:
//  1. busy flag; the background layer's bits cleared unread
//  2. parts list   3. footer   4. part detail   5. maintenance confirmation (commit)
//  6. variant confirmation (commit)   7. screw video offer   8. its notice   9. bottle (put)
//  10. maintenance choice   11. share   12. completion presentation (back to the board)
//  13. world taps and the work sound, only when not busy   14. the two event machines
//  15. tutorial   16. video-failed popup   17. first frame only: the away time
// Busy keeps the value of step 1 for the whole frame, also when step 5 or 6 starts an event.
void SyaryoukichiScene::onUpdate() {
  if (!dataInitCompleteFlg) return;
  ensyutsuFlg = partsKanseiEvent >= 1 || partsKyoukaEvent > 0;
  if (SyaryoukichiSceneUILayerController* layer = syaryoukichiSceneUILayerController.get()) layer->onButtonFlg = 0;
  partsListButtonUpdate();
  footerButtonUpdate();
  partsPopButtonUpdate();
  partsSeibiPopButtonUpdate();
  partsKyoukaPopButtonUpdate();
  nejiDougaRewardPopButtonUpdate();
  nejiBinPopButtonUpdate();
  nejiSeibiPopButtonUpdate();
  sharePopButtonUpdate();
  kanseiKanryouButtonUpdate();
  if (!ensyutsuFlg) worldButtonUpdate();
  // The machines come after the popup steps, so an event started by a commit gets its first update
  // in the same frame, although ensyutsuFlg still reads false.
  partsKanseiEventUpdate();
  partsKyoukaEventUpdate();
  tutorialUpdate();
  dougaMissPopButtonUpdate();
  if (!firstUpdateCompleteFlg) firstUpdate();
}

// Does for the first frame what _active does on a return to the scene; firstUpdateCompleteFlg
// keeps it from running again. The away income is only recorded here, not added to the money, and
// an income of 0 leaves its popup flag alone.
void SyaryoukichiScene::firstUpdate() {
  houchiMoney = statusManager->houchiEnd();
  if (houchiMoney > 0) houchiPopOpenFlg = true;
  if (statusManager->loginBonusInterval <= 0) loginBonusPopOpenFlg = true;
  firstUpdateCompleteFlg = true;
}

void SyaryoukichiScene::zeroOneSecondUpdate() {
  statusManager->zeroOneSecondUpdate();
  // Between the one-second refreshes the header is redrawn only while skillSpecUpTime is above 0;
  // otherwise the redraw in oneSecondUpdate is enough.
  if (statusManager->skillSpecUpTime > 0)
    if (SyaryoukichiSceneHeader* h = syaryoukichiSceneHeader.get()) h->headerUpdate();
}

void SyaryoukichiScene::oneSecondUpdate() {
  // StatusManager goes first so that the header, buttons and notices below show the values of this
  // tick and not of the last.
  statusManager->oneSecondUpdate();
  timeUpdate();
  buttonUpdate();
  noticeUpdate();
}

void SyaryoukichiScene::timeUpdate() {
  if (SyaryoukichiSceneHeader* h = syaryoukichiSceneHeader.get()) h->headerUpdate();
}

void SyaryoukichiScene::buttonUpdate() {
  if (NejiDougaRewardPop* offer = nejiDougaRewardPop.get(); offer && offer->isShown()) offer->buttonUpdate();
  if (NejiBinPop* bin = nejiBinPop.get(); bin && bin->isShown()) bin->buttonUpdate();
}

void SyaryoukichiScene::noticeUpdate() {
  SyaryoukichiSceneFooter* f = syaryoukichiSceneFooter.get();
  if (f && f->gameObject().activeInHierarchy()) f->noticeUpdate();
}

void SyaryoukichiScene::_active() {
  SceneBase::_active();
  houchiMoney = statusManager->houchiEnd();
  if (houchiMoney > 0) houchiPopOpenFlg = true;
  if (statusManager->loginBonusInterval <= 0) loginBonusPopOpenFlg = true;
}

void SyaryoukichiScene::_deactive() {
  SceneBase::_deactive();
  // Starts the away time that the next _active settles with houchiEnd.
  statusManager->houchiStart();
}

void SyaryoukichiScene::_remove() {
  engine::Log::info(gameObject().name(), "._remove()");
  SoundManager::Instance()->stopSEAll();
  statusManager->houchiStart();
  // No video handler of the depot may run once it is left.
  if (rewardVideo_) rewardVideo_->unsubscribeAll();
  if (SyaryoukichiSceneHeader* h = syaryoukichiSceneHeader.get()) h->_remove();
  if (SyaryoukichiSceneFooter* f = syaryoukichiSceneFooter.get()) f->_remove();
  if (PartsPop* p = partsPop.get()) p->_remove();
  if (PartsSeibiPop* p = partsSeibiPop.get()) p->_remove();
  if (PartsKyoukaPop* p = partsKyoukaPop.get()) p->_remove();
  if (NejiDougaRewardPop* p = nejiDougaRewardPop.get()) p->_remove();
  if (NejiDougaRewardKanryouPop* p = nejiDougaRewardKanryouPop.get()) p->_remove();
  if (NejiBinPop* p = nejiBinPop.get()) p->_remove();
  if (NejiSeibiPop* p = nejiSeibiPop.get()) p->_remove();
  if (DougaMissPop* p = dougaMissPop.get()) p->_remove();
  if (WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get()) w->_remove();
  if (PartsKanseiKanryouEnsyutsu* p = partsKanseiKanryouEnsyutsu.get()) p->_remove();
  if (SharePop* p = sharePop.get()) p->_remove();
  // The world clears its staged penguins and part copy after the HUD and popups have been removed,
  // and the base class finishes last.
  if (Syaryoukichi* s = syaryoukichi.get()) s->_remove();
  SceneBase::_remove();
}

void SyaryoukichiScene::onDestroy() {
  engine::Log::info(gameObject().name(), ".OnDestroy()");
  // Repeats the step from _remove to cover a scene that is destroyed without passing through it.
  if (rewardVideo_) rewardVideo_->unsubscribeAll();
  SceneBase::onDestroy();
}

void SyaryoukichiScene::confirm() const {
  SoundManager::Instance()->playSE("ボタン決定音_プニッ");
}

void SyaryoukichiScene::addNeji(int32_t num) {
  statusManager->addNeji(num);
  // Refreshed at once; otherwise the change would wait for the next tick to appear.
  if (SyaryoukichiSceneHeader* h = syaryoukichiSceneHeader.get()) h->headerUpdate();
}

void SyaryoukichiScene::addMoney(double num) {
  statusManager->addMoney(num);
  if (SyaryoukichiSceneHeader* h = syaryoukichiSceneHeader.get()) h->headerUpdate();
}

void SyaryoukichiScene::addHeart(int32_t num) {
  statusManager->addHeart(num);
  if (SyaryoukichiSceneHeader* h = syaryoukichiSceneHeader.get()) h->headerUpdate();
}

// Entry 0 of the master list is not counted, so 21 entries mean parts 1 to 20. A part counts once
// whatever its level: levels 0, 1 and 3 give 2. Part numbers beyond the end of the items list
// count as level 0.
int32_t SyaryoukichiScene::getTrainPartsKaihouNum() const {
  const std::size_t last = Pro::Instance()->trainPartsDatas.size();
  int32_t count = 0;
  for (std::size_t n = 1; n < last; ++n) {
    const std::size_t i = StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + n;
    if (i < statusManager->items.size() && statusManager->items[i] > 0) ++count;
  }
  return count;
}

void SyaryoukichiScene::remapRefs(const engine::CloneMap& map) {
  SceneBase::remapRefs(map);
}
