/*
 * Turns button presses into actions for each popup, the footer and the depot's models. Widgets
 * collect presses as bits in a flag; each method here takes the bits, clears them and acts, so a
 * press counts once. Popups open one another or hand over to the commit methods, which start the
 * events. Leaving a popup for the depot view gives finger control back, and looking at a part or
 * the jar takes it away.
 */
#include "depot/SyaryoukichiScene.h"

#include "app/FadeManager.h"
#include "app/MyUtil.h"
#include "app/SceneController.h"
#include "app/SoundManager.h"
#include "board/events/DougaMissPop.h"
#include "board/hud/Tutorial.h"
#include "board/hud/TutorialPop.h"
#include "board/scene/BoardViews.h"
#include "data/StatusManager.h"
#include "depot/DepotArt.h"
#include "depot/NejiBinPop.h"
#include "depot/NejiDougaRewardPop.h"
#include "depot/NejiSeibiPop.h"
#include "depot/PartsChild.h"
#include "depot/PartsKanseiKanryouEnsyutsu.h"
#include "depot/PartsList.h"
#include "depot/PartsListNode.h"
#include "depot/PartsPop.h"
#include "depot/PartsSeibiPop.h"
#include "depot/Syaryoukichi.h"
#include "depot/SyaryoukichiSceneFooter.h"
#include "depot/SyaryoukichiSceneUILayerController.h"
#include "depot/TrainParts.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/SharePop.h"

namespace {

// A balance exactly equal to the price is enough.
bool pays() {
  return StatusManager::Instance()->neji >= StatusManager::TRAIN_PARTS_LVUP_PRICE;
}

// A variant can be made of a maintained part below the top level.
bool variantPart(int32_t n) {
  const int32_t level = DepotArt::partsLevel(n);
  return n >= 1 && n <= StatusManager::TRAIN_PARTS_NUM && level >= 1 && level < StatusManager::TRAIN_PARTS_LV_MAX;
}

}  // namespace

void SyaryoukichiScene::partsListButtonUpdate() {
  SyaryoukichiSceneUILayerController* layer = syaryoukichiSceneUILayerController.get();
  PartsList* list = layer ? BoardViews::shown(layer->partsList) : nullptr;
  if (!list) return;
  // The bits are copied and cleared before acting, so a press is not handled again in a later
  // frame.
  const int32_t bits = list->onButtonFlg;
  list->onButtonFlg = 0;
  if (bits & 1) {
    confirm();
    list->close(1);
    cameraOverview();
    cameraControl(true);
  }
  // Slot 0 is skipped, and empty slots are passed over.
  for (std::size_t i = 1; i < list->partsListNodes.size(); ++i) {
    PartsListNode* node = list->partsListNodes[i].get();
    PartsChild* child = node ? node->partsChild.get() : nullptr;
    if (!child) continue;
    if ((child->onButtonFlg & 1) && pays() && variantPart(child->index)) {
      confirm();
      if (PartsKyoukaPop* pop = partsKyoukaPop.get()) pop->open(child->index);
    }
    // Cleared even when the press led to nothing. A press made with too few screws would otherwise
    // open the popup later, once the balance is high enough.
    child->onButtonFlg = 0;
  }
}

void SyaryoukichiScene::footerButtonUpdate() {
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(syaryoukichiSceneFooter), {1, 2});
  if (bit == 1) {
    confirm();
    if (SyaryoukichiSceneUILayerController* layer = syaryoukichiSceneUILayerController.get())
      if (PartsList* list = layer->partsList.get()) list->open(1);
    if (NejiBinPop* bin = nejiBinPop.get()) bin->close();
  } else if (bit == 2) {
    confirm();
    SoundManager* sound = SoundManager::Instance();
    // These are the sounds haikeiSEUpdate starts; they are stopped so that they don't play on into
    // the next scene.
    for (const char* se : {"工事中4", "車両基地_ドリル", "車両基地_電動のこ"})
      sound->stopSE(se);
    SceneController::Instance()->toScene("GameScene");
  }
}

void SyaryoukichiScene::partsPopButtonUpdate() {
  PartsPop* pop = BoardViews::shown(partsPop);
  // The branches below use pop without a null test, so takeBits has to give 0 whenever shown gives
  // null. The same holds for the other popup methods here.
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(partsPop), {1, 2, 4});
  if (bit == 1 || bit == 2) {
    confirm();
    cameraOverview();
    cameraControl(true);
    pop->close();
  } else if (bit == 4) {
    confirm();
    // The popup also opens for parts that can't take a variant, so level and balance are both
    // tested at the press.
    if (pays() && variantPart(pop->trainPartsNo))
      if (PartsKyoukaPop* k = partsKyoukaPop.get()) k->open(pop->trainPartsNo);
  }
}

void SyaryoukichiScene::partsSeibiPopButtonUpdate() {
  PartsSeibiPop* pop = BoardViews::shown(partsSeibiPop);
  const int32_t bits = BoardViews::takeBits(partsSeibiPop);
  // Closing wins over confirming: with bits 1 and 2 both set the value is 3, 3 & 5 is 1, and the
  // popup closes without a commit.
  if (bits & (1 | 4)) {
    confirm();
    pop->close();
  } else if (bits & 2) {
    // No confirm() here, because the commit calls it once it has accepted the part.
    partsKanseiCommit(pop->partsNo);
  }
}

void SyaryoukichiScene::partsKyoukaPopButtonUpdate() {
  PartsKyoukaPop* pop = BoardViews::shown(partsKyoukaPop);
  const int32_t bits = BoardViews::takeBits(partsKyoukaPop);
  if (bits & (1 | 4)) {
    confirm();
    // The balance is tested here because partsKyoukaCommit subtracts the price unchecked. If it is
    // too low, the press is used up and the popup stays open.
    pop->close();
  } else if ((bits & 2) && pays()) {
    partsKyoukaCommit(pop->partsNo);
  }
}

void SyaryoukichiScene::nejiDougaRewardPopButtonUpdate() {
  NejiDougaRewardPop* pop = BoardViews::shown(nejiDougaRewardPop);
  const int32_t bits = BoardViews::takeBits(nejiDougaRewardPop);
  if (bits & (1 | 4)) {
    confirm();
    pop->close();
  } else if (bits & 2) {
    confirm();
    // The offer stays open during the request; rewardNejiRewardClosed closes it when the reward is
    // granted.
    rewardNejiRequest();
  }
  // Polled on its own, since the notice can be up whether or not the offer is.
  if (BoardViews::takeBits(nejiDougaRewardKanryouPop) & 1) {
    confirm();
    nejiDougaRewardKanryouPop->close();
  }
}

void SyaryoukichiScene::nejiBinPopButtonUpdate() {
  NejiBinPop* pop = BoardViews::shown(nejiBinPop);
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(nejiBinPop), {1, 2, 4});
  if (bit == 1) {
    confirm();
    // The jar was viewed from its own camera point, so closing it sends the free look back to its
    // home position.
    cameraOverviewFromHome();
    cameraControl(true);
    pop->close();
  } else if (bit == 2) {
    nejiPut();
  } else if (bit == 4) {
    confirm();
    if (NejiDougaRewardPop* offer = nejiDougaRewardPop.get()) offer->open();
  }
}

void SyaryoukichiScene::nejiSeibiPopButtonUpdate() {
  NejiSeibiPop* pop = BoardViews::shown(nejiSeibiPop);
  if (!(BoardViews::takeBits(nejiSeibiPop) & 1)) return;
  // Button numbers start at 1: button 2 reads slot 1. Button 0 gives slot -1, which falls outside
  // the range and yields part 0.
  const int32_t slot = pop->onButtonNo - 1;
  const int32_t n = slot >= 0 && slot < 3 ? pop->newTrainPartsNo[static_cast<std::size_t>(slot)] : 0;
  // A card without a part (a stale layout) maintains nothing.
  if (n <= 0) return;
  confirm();
  if (PartsSeibiPop* seibi = partsSeibiPop.get()) seibi->open(n);
}

void SyaryoukichiScene::sharePopButtonUpdate() {
  SharePop* pop = sharePop.get();
  if (!pop) return;
  // Closing over the completion presentation starts its rectangle slot again.
  if (!pop->rectangleBehind)
    pop->rectangleBehind = [this] { return BoardViews::shown(partsKanseiKanryouEnsyutsu) != nullptr; };
  pop->pollButtons();
}

void SyaryoukichiScene::kanseiKanryouButtonUpdate() {
  PartsKanseiKanryouEnsyutsu* p = BoardViews::shown(partsKanseiKanryouEnsyutsu);
  const int32_t bits = BoardViews::takeBits(partsKanseiKanryouEnsyutsu);
  if (bits & 1) {
    // The bits are already taken, so a press during a fade is dropped and can't start a second
    // scene change.
    if (FadeManager::Instance()->isFading()) return;
    confirm();
    // Left in the status manager because this scene's own fields don't carry over to the next
    // scene.
    statusManager->trainPartsToritsukePartsNo = p->trainPartsNo;
    p->buttonSetMouseEnable(false);
    if (statusManager->getStationKaihouNum() > 1) {
      statusManager->showInterOnceFlg = false;
      statusManager->sceneChangeShowInterFlg = true;
    }
    SceneController::Instance()->toScene("GameScene");
  } else if (bits & 2) {
    confirm();
    if (SharePop* share = sharePop.get()) share->open_partsKanseiKanryouEnsyutsu(p->trainPartsNo);
  }
}

void SyaryoukichiScene::worldButtonUpdate() {
  Syaryoukichi* s = syaryoukichi.get();
  if (!s) return;
  for (std::size_t n = 1; n < s->trainParts.size(); ++n) {
    // The inner list needs at least two entries, as the model that takes presses is entry 1.
    TrainParts* model = s->trainParts[n].size() > 1 ? s->trainParts[n][1].get() : nullptr;
    if (!model) continue;
    if (model->onButtonFlg & 1) {
      confirm();
      const int32_t no = static_cast<int32_t>(n);
      cameraLookAt(model->cameraPoint.get(), getTrainPartsDistance(no), getTrainPartsEulerAnglesX(no),
                   getTrainPartsEulerAnglesY(no));
      cameraControl(false);
      if (PartsPop* pop = partsPop.get()) pop->open(model->trainPartsNo);
    }
    model->onButtonFlg = 0;
  }
  // The copy being worked on is polled only while it is active. It uses the part's distance from
  // the table but a fixed pitch of 40 and yaw 0.
  if (TrainParts* copy = s->makingTrainParts.get(); copy && copy->gameObject().activeInHierarchy()) {
    if (copy->onButtonFlg & 1) {
      confirm();
      cameraLookAt(&copy->gameObject(), getTrainPartsDistance(copy->trainPartsNo), 40, 0);
      cameraControl(false);
      if (PartsPop* pop = partsPop.get()) pop->open(copy->trainPartsNo);
    }
    copy->onButtonFlg = 0;
  }
  haikeiSEUpdate();
  if (s->onButtonFlg & 1) {
    confirm();
    cameraLookAt(s->nejiBinCameraPoint.get(), 30, 20, 0);
    cameraControl(false);
    if (NejiBinPop* bin = nejiBinPop.get()) bin->open();
  }
  // Cleared on every pass, pressed or not.
  s->onButtonFlg = 0;
}

// Plays a random workshop sound, then draws a new wait of 5 to 10 seconds. It is called from
// worldButtonUpdate after the null test there, so the timer stands still while there is no depot
// object.
void SyaryoukichiScene::haikeiSEUpdate() {
  haikeiSETime += world().time().deltaTime;
  if (haikeiSETime < haikeiSETimeMax) return;
  SoundManager* sound = SoundManager::Instance();
  const int32_t r = MyUtil::xGetRandom(1, 5);
  if (r == 1)
    sound->playSE("工事中4");
  else if (r <= 3)
    sound->playSE("車両基地_ドリル", 2);
  else
    sound->playSE("車両基地_電動のこ", 2);
  haikeiSETime = 0;
  haikeiSETimeMax = world().random().range(5.0f, 10.0f);
}

void SyaryoukichiScene::tutorialUpdate() {
  const StatusManager* st = StatusManager::Instance();
  if (Tutorial* t = tutorial.get())
    t->gameObject().setActive(st && st->tutorialFlg != StatusManager::TUTORIAL_END_ALL);
  if (BoardViews::takeBits(tutorialPop) & 1)
    if (Tutorial* t = tutorial.get()) t->next();
}

void SyaryoukichiScene::dougaMissPopButtonUpdate() {
  if (BoardViews::takeBits(dougaMissPop) & (1 | 2)) {
    confirm();
    dougaMissPop->close();
  }
}

void SyaryoukichiScene::openDougaMiss() {
  if (DougaMissPop* p = dougaMissPop.get()) p->open();
}
