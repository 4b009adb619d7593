/*
 * Carries out what the depot's popups decide: it raises a part's level, moves screws between
 * balance and jar, grants the reward for a video, and points the camera. Both commits follow one
 * path: check the part's level, store the part number for the event, write the new level, do the
 * bookkeeping, close the popups, move the camera and start the event. The camera helpers at the
 * end are thin wrappers over the camera rig and do nothing when the rig is absent.
 */
#include "depot/SyaryoukichiScene.h"

#include <array>
#include <string>

#include "app/MyUtil.h"
#include "app/SoundManager.h"
#include "board/scene/RewardVideo.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "data/TrainPartsData.h"
#include "depot/DepotArt.h"
#include "depot/NejiBinPop.h"
#include "depot/NejiDougaRewardPop.h"
#include "depot/NejiSeibiPop.h"
#include "depot/PartsList.h"
#include "depot/PartsPop.h"
#include "depot/PartsSeibiPop.h"
#include "depot/Syaryoukichi.h"
#include "depot/SyaryoukichiSceneCameraViewer.h"
#include "depot/SyaryoukichiSceneUILayerController.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

struct PartsCamera {
  float distance, pitch, yaw;
};

// Entry 0 serves numbers outside 1 to 20. Part 7 gives distance 35, pitch 18, yaw 76; part 21
// gives entry 0, which is 30, 25, 55.
const PartsCamera& partsCamera(int32_t n) {
  static const std::array<PartsCamera, 21> table{{
      {30, 25, 55},  {30, 25, 55}, {25, 25, 0},  {30, 26, -57}, {23, 30, 40}, {30, 25, -70}, {20, 30, 0},
      {35, 18, 76},  {25, 10, -51}, {23, 20, 20}, {20, 25, -36}, {20, 35, 0},  {25, 18, 70},  {30, 27, -75},
      {25, 30, 50},  {20, 40, 37}, {25, 37, -60}, {30, 30, 35}, {25, 25, 0},  {20, 22, 18},  {20, 25, -15},
  }};
  return table[n >= 1 && n <= 20 ? static_cast<std::size_t>(n) : 0];
}

// The level is kept in two arrays, and both must be written together. A negative index turns into
// a huge unsigned number, so the size tests reject it as well as one past the end.
void setLevel(StatusManager& st, int32_t n, int32_t level) {
  const std::size_t i = static_cast<std::size_t>(StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + n);
  if (i < st.items.size()) st.items[i] = level;
  const std::size_t slot = static_cast<std::size_t>(n);
  if (slot < st.trainPartsCustomNos.size()) st.trainPartsCustomNos[slot] = level;
}

// "PartsNo07: RANK1", "PartsNo12: RANK3" and the play-log line of the part's new level.
void bookkeeping(StatusManager& st, int32_t n, int32_t level) {
  MyUtil::SendCustomEvent((n < 10 ? "PartsNo0" : "PartsNo") + std::to_string(n) + ": RANK" + std::to_string(level));
  const auto& datas = Pro::Instance()->trainPartsDatas;
  if (const TrainPartsData* d = static_cast<std::size_t>(n) < datas.size() ? datas[static_cast<std::size_t>(n)].get() : nullptr)
    st.addLog(d->name(), std::to_string(level));
  // Both commits call this after setLevel, so the total is set with the new level already stored.
  st.setTotalSpec();
}

}  // namespace

float SyaryoukichiScene::getTrainPartsDistance(int32_t n) {
  return partsCamera(n).distance;
}

float SyaryoukichiScene::getTrainPartsEulerAnglesX(int32_t n) {
  return partsCamera(n).pitch;
}

float SyaryoukichiScene::getTrainPartsEulerAnglesY(int32_t n) {
  return partsCamera(n).yaw;
}

float SyaryoukichiScene::getPartsKanseiDistance(int32_t n) {
  return n == 5 || n == 7 ? 25 : 20;
}

void SyaryoukichiScene::partsKanseiCommit(int32_t n) {
  // Only an unmaintained part is maintained; a stale card or confirmation does nothing.
  if (n < 1 || n > StatusManager::TRAIN_PARTS_NUM || DepotArt::partsLevel(n) != 0) return;
  confirm();
  // The event reads this number later for its camera distance and its completion screen, so it has
  // to be set before the event starts.
  partsKanseiPartsNo = n;
  StatusManager& st = *statusManager;
  setLevel(st, n, 1);
  // The jar is emptied here and not when it fills, so its count survives while the player is still
  // choosing a part.
  st.nejiBinNeji = 0;
  if (st.mokuhyouTasseiJoukyous.size() > 3) st.mokuhyouTasseiJoukyous[3] = getTrainPartsKaihouNum();
  bookkeeping(st, n, 1);
  if (PartsSeibiPop* p = partsSeibiPop.get()) p->close();
  if (SyaryoukichiSceneUILayerController* layer = syaryoukichiSceneUILayerController.get())
    if (PartsList* list = layer->partsList.get(); list && list->isShown()) list->close(1);
  if (NejiSeibiPop* p = nejiSeibiPop.get()) p->close();
  if (NejiBinPop* p = nejiBinPop.get(); p && p->isShown()) p->close();
  // Comes before the event start, whose own camera call then replaces this look within the same
  // frame; what lasts is the delayed step 0.1 seconds later.
  commitCamera();
  partsKanseiEventStart();
}

// Takes the price without looking at the balance, so the caller has to check that first. A part at
// level 1 goes to level 2, and the event then shows the part stored in partsKyoukaPartsNo.
void SyaryoukichiScene::partsKyoukaCommit(int32_t n) {
  const int32_t level = DepotArt::partsLevel(n);
  // Only a maintained part below the top level takes a variant.
  if (n < 1 || n > StatusManager::TRAIN_PARTS_NUM || level < 1 || level >= StatusManager::TRAIN_PARTS_LV_MAX) return;
  confirm();
  partsKyoukaPartsNo = n;
  addNeji(-StatusManager::TRAIN_PARTS_LVUP_PRICE);
  StatusManager& st = *statusManager;
  setLevel(st, n, level + 1);
  bookkeeping(st, n, level + 1);
  if (PartsKyoukaPop* p = partsKyoukaPop.get()) p->close();
  if (SyaryoukichiSceneUILayerController* layer = syaryoukichiSceneUILayerController.get())
    if (PartsList* list = layer->partsList.get(); list && list->isShown()) list->close(1);
  if (PartsPop* p = partsPop.get(); p && p->isShown()) p->close();
  commitCamera();
  partsKyoukaEventStart();
}

void SyaryoukichiScene::commitCamera() {
  if (Syaryoukichi* s = syaryoukichi.get()) cameraLookAt(s->partsOkiba.get(), 10, 0, 0);
  // A call still waiting from an earlier commit is dropped, so that it can't move the camera in
  // the middle of this one.
  if (cameraTween_) cameraTween_->kill();
  cameraTween_ = engine::tweens::delayedCall(world(), 0.1f, [this] {
    cameraOverview();
    if (SyaryoukichiSceneCameraViewer* rig = syaryoukichiSceneCameraViewer.get()) {
      // The overview sets pitch and yaw to 0, so the pitch of 10 has to follow it.
      rig->setViewFollowEulerAnglesX(10);
      rig->setViewFollowEulerAnglesY(0);
    }
  }, this);
}

// Each press moves 10 screws from the balance to the jar. Once the jar holds the price, its popup
// gives way to the choice of parts.
void SyaryoukichiScene::nejiPut() {
  confirm();
  addNeji(-10);
  statusManager->nejiBinNeji += 10;
  if (statusManager->nejiBinNeji >= StatusManager::TRAIN_PARTS_LVUP_PRICE) {
    SoundManager::Instance()->playSE("駅解放後ポップ_テッテレー");
    if (NejiBinPop* p = nejiBinPop.get()) p->close();
    if (NejiSeibiPop* p = nejiSeibiPop.get()) p->open();
  }
  Syaryoukichi* s = syaryoukichi.get();
  if (s) s->binNejiStart();
  if (NejiBinPop* p = nejiBinPop.get()) p->buttonUpdate();
  if (s) s->syaryoukichiUpdate();
}

void SyaryoukichiScene::rewardNejiRequest() {
  // This and the forwarders below pass the reward's kind to the shared video object. Without that
  // object requests do nothing and the questions answer false.
  if (rewardVideo_) rewardVideo_->request(RewardKind::rewardNejiReward);
}

bool SyaryoukichiScene::rewardNejiRewardAdFlg() const {
  return rewardVideo_ && rewardVideo_->adFlg(RewardKind::rewardNejiReward);
}

void SyaryoukichiScene::setRewardNejiReward() {
  if (rewardVideo_) rewardVideo_->set(RewardKind::rewardNejiReward);
}

void SyaryoukichiScene::rewardNejiRewardHandler(REWARD_RESULT result) {
  if (rewardVideo_) rewardVideo_->handler(RewardKind::rewardNejiReward, result);
}

void SyaryoukichiScene::rewardNejiRewardClosedHandler() {
  if (rewardVideo_) rewardVideo_->closedHandler(RewardKind::rewardNejiReward);
}

bool SyaryoukichiScene::rewardNejiRewardSubscribed() const {
  return rewardVideo_ && rewardVideo_->subscribed(RewardKind::rewardNejiReward);
}

// The screw grant, run by the shared video contract after goal counter 4 and before the
// analytics event, the count and the play log.
void SyaryoukichiScene::rewardNejiRewardClosed() {
  rewardNejiReward = 1;
  NejiDougaRewardPop* offer = nejiDougaRewardPop.get();
  // The amount comes from the offer popup if there is one, else from the fixed constant, so the
  // reward is granted even without the popup.
  addNeji(offer ? offer->nejiDougaRewardNeji : StatusManager::NEJI_DOUGA_REWARD_NUM);
  statusManager->nejiRewardInterval = StatusManager::NEJI_REWARD_INTERVAL_MAX;
  if (offer) {
    offer->buttonUpdate();
    offer->close();
  }
  if (NejiDougaRewardKanryouPop* notice = nejiDougaRewardKanryouPop.get()) notice->open();
  // Runs after the grant so that the jar's buttons are refreshed against the new balance.
  if (NejiBinPop* bin = nejiBinPop.get()) bin->buttonUpdate();
}

void SyaryoukichiScene::cameraOverview() {
  // No target and no placement: the free look becomes live from where camera 1 already stands,
  // with pitch and yaw 0.
  if (SyaryoukichiSceneCameraViewer* rig = syaryoukichiSceneCameraViewer.get()) rig->startFollowView(nullptr, false, 0, false);
}

void SyaryoukichiScene::cameraOverviewFromHome() {
  SyaryoukichiSceneCameraViewer* rig = syaryoukichiSceneCameraViewer.get();
  if (!rig) return;
  rig->startFollowView(nullptr, false, 0, true);
  rig->setViewFollowEulerAnglesX(0);
  rig->setViewFollowEulerAnglesY(0);
}

void SyaryoukichiScene::cameraLookAt(engine::GameObject* target, float distance, float pitch, float yaw) {
  SyaryoukichiSceneCameraViewer* rig = syaryoukichiSceneCameraViewer.get();
  if (!rig) return;
  rig->startFollowView(target, true, distance, false);
  // The angles must follow startFollowView, which sets the look pitch to 40 and would overwrite
  // them.
  rig->setViewLookEulerAnglesX(pitch);
  rig->setViewLookEulerAnglesY(yaw);
}

void SyaryoukichiScene::cameraControl(bool on) {
  // Only switches finger control; the view itself stays as it is.
  if (SyaryoukichiSceneCameraViewer* rig = syaryoukichiSceneCameraViewer.get()) rig->cameraControlFlg = on;
}
