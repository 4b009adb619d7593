/*
 * Runs the minigame scene: builds the field once the data is loaded, then polls its views each
 * frame. setUp() fills the field and sets dataInitCompleteFlg, which opens onUpdate(). The views
 * do not call the scene; they leave presses as bits in onButtonFlg, and the handlers take them
 * with takeBits() and act. A dragged lure passes from the footer handler to touchUpdate() through
 * catchNo. Idle time is opened with houchiStart() when the scene is deactivated or removed, and
 * closed through houchi().
 */
#include "minigame/PenguinGetScene.h"

#include "app/FadeManager.h"
#include "app/MainEngine.h"
#include "app/MyUtil.h"
#include "app/SceneController.h"
#include "app/SoundManager.h"
#include "board/world/Penguin.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigame/PenguinGetHelpPop.h"
#include "minigame/PenguinGetItem.h"
#include "minigame/PenguinGetResultEnsyutsu.h"
#include "minigame/PenguinGetSceneCameraViewer.h"
#include "minigame/PenguinGetSceneFooter.h"
#include "minigame/PenguinGetSceneHeader.h"
#include "minigame/PenguinGetSceneUILayerController.h"
#include "minigame/PenguinGetUI.h"
#include "services/AdManager.h"
#include "services/SharePop.h"
#include "services/UniWebAd.h"

namespace {

constexpr const char* kBgmBundle = "bgmresources_penguingetscene";
constexpr const char* kSeBundle = "seresources_penguingetscene";
constexpr float kFollowDistance = 150;

// Reads and clears in one go, so a press is handled once. Several presses may arrive together: 5
// means that bits 1 and 4 are both set. A missing view yields 0.
template <class T>
int32_t takeBits(const engine::Ref<T>& view) {
  T* v = view.get();
  if (!v) return 0;
  const int32_t bits = v->onButtonFlg;
  v->onButtonFlg = 0;
  return bits;
}

template <class T>
bool shown(const engine::Ref<T>& view) {
  const T* v = view.get();
  return v && v->gameObject().activeSelf();
}

}  // namespace

// The base class remaps its own references first. The penguins list is left out; spawnPenguin()
// fills it at run time.
void PenguinGetScene::remapRefs(const engine::CloneMap& map) {
  SceneBase::remapRefs(map);
  for (auto* ref : {&penguinGet, &nankyoku_tairiku, &nankyoku_tairiku_rock, &nankyoku_tairiku_rock2,
                    &nankyoku_tairiku_rock3, &nankyoku_tairiku_rock4, &station, &penguinInPoint, &kieruParticle})
    map.remap(*ref);
  map.remap(stationInParticle);
  for (auto* list : {&penguinSyutsugenPoints, &penguinTemplates, &itemTemplates, &itemParticleTemplates})
    for (auto& ref : *list)
      map.remap(ref);
  map.remap(penguinGetSceneCameraViewer);
  map.remap(penguinGetSceneUILayerController);
  map.remap(penguinGetSceneHeader);
  map.remap(penguinGetSceneFooter);
  map.remap(penguinGetUI);
  map.remap(penguinGetHelpPop);
  map.remap(sharePop);
  map.remap(penguinGetResultEnsyutsu);
}

void PenguinGetScene::confirm() {
  SoundManager::Instance()->playSE("ボタン決定音_プニッ");
}

void PenguinGetScene::_start() {
  SceneBase::_start();
  playSceneStart("PenguinGetScene", {kBgmBundle, kSeBundle, "BGM_初めてのお菓子づくり"});
}

// Hands setUp() over as a callback, so that it runs after loading and not at this call.
engine::Routine PenguinGetScene::dataInit() {
  return buildOnceLoaded([this] { setUp(); });
}

void PenguinGetScene::setUp() {
  if (PenguinGetSceneUILayerController* layer = penguinGetSceneUILayerController.get()) layer->uiPositionSet();
  PenguinGetSceneCameraViewer* rig = penguinGetSceneCameraViewer.get();
  if (rig) rig->cameraControlFlg = true;
  Pro* pro = Pro::Instance();
  pro->setDeactiveOK_money(1);
  pro->setDeactiveOK_other(1);
  statusManager->renderQualityUpdate(world().findModule<engine::RenderSystem>());
  // Cleared on entry; resultButtonUpdate() may set it again when the player leaves.
  statusManager->sceneChangeShowInterFlg = false;
  if (rig) rig->startFollowView(rig->cameraViewChild.get(), false, kFollowDistance);
  // Baked before the loop below puts the penguins under the same parent, so they are not yet there
  // when the mesh is made.
  world().module<engine::Navigation>().bake(NAV_SURFACE, engine::NavBakeSettings{}, penguinGet.get());
  for (int32_t i = 0; i < PENGUIN_NUM; ++i) {
    // The index decides the kind: 0 to 59 are normal with a random look, 60 to 69 gold (5), and
    // the remaining 70 to 79 greedy (6).
    const int32_t kind = i < NORMAL_PENGUIN_NUM                    ? MyUtil::xGetRandom(0, 4)
                         : i < NORMAL_PENGUIN_NUM + GOLD_PENGUIN_NUM ? 5
                                                                     : 6;
    if (Penguin* p = spawnPenguin(kind, randomFieldPoint())) p->setPenguinGetPenguin();
  }
  // One counter per template, so the list can be indexed by kind.
  penguinGetNums.assign(penguinTemplates.size(), 0);
  if (PenguinGetSceneHeader* h = penguinGetSceneHeader.get()) h->init();
  if (PenguinGetSceneFooter* f = penguinGetSceneFooter.get()) f->init();
  statusManager->setTotalSpec();
  if (PenguinGetUI* ui = penguinGetUI.get()) ui->startImageOpen();
  // Stays last: until it is set, onUpdate() returns at once and no handler sees a half-built
  // scene.
  dataInitCompleteFlg = true;
}

glm::vec3 PenguinGetScene::randomFieldPoint() {
  const glm::vec3 c = nankyoku_tairiku ? nankyoku_tairiku->transform().localPosition() : glm::vec3(0);
  engine::Random& random = world().random();
  for (;;) {
    const glm::vec3 p{c.x + random.range(-PENGUIN_ARUKU_HANKEI, PENGUIN_ARUKU_HANKEI), 0,
                      c.z + random.range(-PENGUIN_ARUKU_HANKEI, PENGUIN_ARUKU_HANKEI)};
    if (glm::length(p - c) < PENGUIN_ARUKU_HANKEI) return p;
  }
}

Penguin* PenguinGetScene::spawnPenguin(int32_t kind, glm::vec3 position) {
  // A negative kind turns into a huge unsigned value and so fails the range test below along with
  // kinds that are too large.
  const auto k = static_cast<std::size_t>(kind);
  const engine::GameObject* original = k < penguinTemplates.size() ? penguinTemplates[k].get() : nullptr;
  if (!original || !penguinGet) {
    engine::Log::error("ペンギンのテンプレートがありません: ", kind);
    return nullptr;
  }
  engine::GameObject* g = world().instantiate(*original, penguinGet.get());
  g->setActive(true);
  auto* penguin = g->getComponent<Penguin>();
  if (!penguin) return nullptr;
  // Set before setPosition(), so the penguin already knows its scene when it is placed.
  penguin->penguinGetScene = engine::Ref<PenguinGetScene>(this);
  penguins.emplace_back(penguin);
  penguin->setPosition(position);
  return penguin;
}

void PenguinGetScene::zeroOneSecondUpdate() {
  statusManager->zeroOneSecondUpdate();
}

// The status is advanced first, so that the header and footer are refreshed from the new values.
void PenguinGetScene::oneSecondUpdate() {
  statusManager->oneSecondUpdate();
  if (PenguinGetSceneHeader* h = penguinGetSceneHeader.get()) h->headerUpdate();
  if (PenguinGetSceneFooter* f = penguinGetSceneFooter.get()) f->buttonUpdate();
}

void PenguinGetScene::timeUpdate() {
  if (PenguinGetSceneHeader* h = penguinGetSceneHeader.get()) h->headerUpdate();
}

void PenguinGetScene::buttonUpdate() {
  if (PenguinGetSceneFooter* f = penguinGetSceneFooter.get()) f->buttonUpdate();
}

void PenguinGetScene::houchi() {
  houchiMoney = statusManager->houchiEnd();
}

void PenguinGetScene::_active() {
  SceneBase::_active();
  houchi();
}

void PenguinGetScene::_deactive() {
  SceneBase::_deactive();
  statusManager->houchiStart();
}

// The frame, in order: the touch layer carries or drops the lure icon; then the header's, the
// footer's, the help popup's, the share popup's and the result's bits; then the lure timers; on
// the first frame only, the idle period is closed.
void PenguinGetScene::onUpdate() {
  if (!dataInitCompleteFlg) return;
  touchUpdate();
  headerButtonUpdate();
  footerButtonUpdate();
  helpPopButtonUpdate();
  sharePopButtonUpdate();
  resultButtonUpdate();
  itemTimeUpdate();
  // As the set-up gate above comes first, this falls on the first frame after setUp() and not on
  // the first frame of the object.
  if (!firstUpdateCompleteFlg) {
    houchi();
    firstUpdateCompleteFlg = true;
  }
}

// Moves are handled before releases, so when both arrive in one frame the icon is placed first and
// the lure dropped afterwards. The icon rides 120 above the pointer: a pointer at (0, -200) puts
// it at (0, -80).
void PenguinGetScene::touchUpdate() {
  PenguinGetSceneUILayerController* layer = penguinGetSceneUILayerController.get();
  if (!layer) return;
  const int32_t bits = takeBits(penguinGetSceneUILayerController);
  engine::Image* icon = layer->catchItemImage.get();
  if (bits & (1 | 4))
    if (engine::RectTransform* r = icon ? icon->gameObject().rectTransform() : nullptr)
      r->setAnchoredPosition(layer->onButtonPosition + glm::vec2{0, ITEM_POSITION_Y_ADD});
  if (bits & (2 | 8)) {
    // Gets the raw pointer position, without the icon's offset. The return value is not used: the
    // drag ends below whether or not the lure landed.
    if (catchNo > 0) itemDrop(layer->onButtonPosition);
    catchNo = 0;
    if (icon) icon->gameObject().setActive(false);
  }
}

void PenguinGetScene::headerButtonUpdate() {
  if (!(takeBits(penguinGetSceneHeader) & 1)) return;
  confirm();
  if (PenguinGetHelpPop* pop = penguinGetHelpPop.get()) pop->open();
}

// Starts a drag. The press is taken before the checks, so one that fails them is discarded. The
// stock is only read here, at item 250 + 1 = 251. Because touchUpdate() has already run in this
// frame, the icon follows the pointer from the next one.
void PenguinGetScene::footerButtonUpdate() {
  PenguinGetSceneFooter* footer = penguinGetSceneFooter.get();
  if (!footer) return;
  const int32_t bits = takeBits(penguinGetSceneFooter);
  if (!(bits & 1) || footer->onButtonNo != 1) return;
  if (statusManager->items[PENGUIN_GET_ITEM_INDEX_ADD + 1] <= 0) return;
  catchNo = 1;
  PenguinGetSceneUILayerController* layer = penguinGetSceneUILayerController.get();
  engine::Image* icon = layer ? layer->catchItemImage.get() : nullptr;
  if (!icon) return;
  icon->gameObject().setActive(true);
  if (engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high())
    if (const engine::Sprite* s = atlas->find("ペンギンゲット_ショップ_アイコン1")) icon->setSprite(s);
}

void PenguinGetScene::helpPopButtonUpdate() {
  // While the popup is hidden its bits are left untouched. The test also proves the reference
  // non-null for the close() call.
  if (!shown(penguinGetHelpPop)) return;
  if (takeBits(penguinGetHelpPop) & (1 | 2)) {
    confirm();
    penguinGetHelpPop->close();
  }
}

void PenguinGetScene::sharePopButtonUpdate() {
  SharePop* pop = sharePop.get();
  if (!pop) return;
  // Closing over the result presentation starts its rectangle slot again.
  if (!pop->rectangleBehind) pop->rectangleBehind = [this] { return shown(penguinGetResultEnsyutsu); };
  pop->pollButtons();
}

// OK wins if both bits arrive together, and the share press is then dropped. An OK press during a
// fade is dropped too, since the bits are already taken when the fade is tested.
void PenguinGetScene::resultButtonUpdate() {
  if (!shown(penguinGetResultEnsyutsu)) return;
  const int32_t bits = takeBits(penguinGetResultEnsyutsu);
  if (bits & 1) {
    if (FadeManager::Instance()->isFading()) return;
    confirm();
    // With one station the flags stay as they are; from two on they are set for the scene change.
    if (statusManager->getStationKaihouNum() > 1) {
      statusManager->showInterOnceFlg = false;
      statusManager->sceneChangeShowInterFlg = true;
    }
    // Disabled before the change of scene begins, so that OK is not pressed a second time while
    // leaving.
    penguinGetResultEnsyutsu->buttonSetMouseEnable(false);
    SceneController::Instance()->toScene("GameScene");
  } else if (bits & 2) {
    confirm();
    if (SharePop* share = sharePop.get()) share->open_penguinGetResultEnsyutsu();
  }
}

// Takes down what the scene started: sounds, penguins, views, then the station tween. The penguins
// are deactivated before their lists are cleared, because the lists are how they are reached. The
// base class goes last, after the scene's own parts are finished.
void PenguinGetScene::_remove() {
  engine::Log::info(gameObject().name(), "._remove()");
  SoundManager::Instance()->stopSEAll();
  statusManager->houchiStart();
  for (auto* list : {&penguins, &stationInPenguins}) {
    for (auto& p : *list)
      if (Penguin* penguin = p.get()) penguin->gameObject().setActive(false);
    list->clear();
  }
  if (PenguinGetSceneHeader* h = penguinGetSceneHeader.get()) h->_remove();
  if (PenguinGetSceneFooter* f = penguinGetSceneFooter.get()) f->_remove();
  if (PenguinGetHelpPop* p = penguinGetHelpPop.get()) p->_remove();
  if (PenguinGetResultEnsyutsu* r = penguinGetResultEnsyutsu.get()) r->_remove();
  if (SharePop* p = sharePop.get()) p->_remove();
  // Killed before the handle is let go, since afterwards the scene could no longer reach the
  // sequence.
  if (stationAnimationSequence) stationAnimationSequence->kill();
  stationAnimationSequence.reset();
  SceneBase::_remove();
}

void PenguinGetScene::onDestroy() {
  engine::Log::info(gameObject().name(), ".OnDestroy()");
  SceneBase::onDestroy();
}
