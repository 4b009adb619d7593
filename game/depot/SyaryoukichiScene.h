#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/SceneBase.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class DougaMissPop;
class NejiBinPop;
class NejiDougaRewardKanryouPop;
class NejiDougaRewardPop;
class NejiSeibiPop;
class PartsKanseiKanryouEnsyutsu;
class PartsKyoukaPop;
class PartsPop;
class PartsSeibiPop;
class SharePop;
class Penguin;
class RewardVideo;
class Syaryoukichi;
class SyaryoukichiSceneCameraViewer;
class SyaryoukichiSceneFooter;
class SyaryoukichiSceneHeader;
class SyaryoukichiSceneUILayerController;
class Tutorial;
class TutorialPop;
class WhiteOutEnsyutsu;
enum class REWARD_RESULT;

/// The depot scene: screws poured into a bottle maintain a train part (level 0 to 1), 500 wallet
/// screws make a colour variant (level 2, then 3); each commit is staged by an event machine and ends
/// in the completion presentation, whose OK goes back to the board. Its HUD and popups are passive
/// views that set bits; the frame loop (SyaryoukichiScene.cpp) reads them in one fixed order. The
/// scene keeps no game state of its own: everything that outlives the visit is in StatusManager.
class SyaryoukichiScene : public SceneBase {
  ENGINE_COMPONENT(SyaryoukichiScene)

 public:
  /// Idle income last reported by houchiEnd (paid by the board).
  double houchiMoney = 0;
  bool houchiPopOpenFlg = false;
  bool loginBonusPopOpenFlg = false;
  /// Busy: a staged event runs; computed at the start of each frame.
  bool ensyutsuFlg = false;
  /// Seconds since the last background work sound, and until the next (5 to 10).
  float haikeiSETime = 0;
  float haikeiSETimeMax = 0;
  /// Maintenance event: state 0 idle, 1 to 6; seconds in the state; the part (0 before the first).
  int32_t partsKanseiEvent = 0;
  float partsKanseiEventKeikaTime = 0;
  int32_t partsKanseiPartsNo = 0;
  float bubbleParticlePlayCount = 0;
  /// Variant event: state 0 idle, 1 to 8; seconds in the state; the part.
  int32_t partsKyoukaEvent = 0;
  float partsKyoukaEventKeikaTime = 0;
  int32_t partsKyoukaPartsNo = 0;
  /// Set to 1 by every granted screw video.
  int32_t rewardNejiReward = 0;

  engine::Ref<SyaryoukichiSceneCameraViewer> syaryoukichiSceneCameraViewer;
  engine::Ref<SyaryoukichiSceneUILayerController> syaryoukichiSceneUILayerController;
  engine::Ref<SyaryoukichiSceneHeader> syaryoukichiSceneHeader;
  engine::Ref<SyaryoukichiSceneFooter> syaryoukichiSceneFooter;
  engine::Ref<PartsPop> partsPop;
  engine::Ref<PartsSeibiPop> partsSeibiPop;
  engine::Ref<PartsKyoukaPop> partsKyoukaPop;
  engine::Ref<NejiDougaRewardPop> nejiDougaRewardPop;
  engine::Ref<NejiDougaRewardKanryouPop> nejiDougaRewardKanryouPop;
  engine::Ref<NejiBinPop> nejiBinPop;
  engine::Ref<NejiSeibiPop> nejiSeibiPop;
  engine::Ref<DougaMissPop> dougaMissPop;
  /// The depot's tutorial chapter and the popup it speaks in.
  engine::Ref<Tutorial> tutorial;
  engine::Ref<TutorialPop> tutorialPop;
  engine::Ref<WhiteOutEnsyutsu> whiteOutEnsyutsu;
  engine::Ref<PartsKanseiKanryouEnsyutsu> partsKanseiKanryouEnsyutsu;
  engine::Ref<SharePop> sharePop;
  engine::Ref<Syaryoukichi> syaryoukichi;
  /// The penguin the staged penguins are copied from.
  engine::Ref<Penguin> penguinTemplate;
  engine::Ref<engine::ParticleSystem> bubbleParticle;
  engine::Ref<engine::ParticleSystem> kanseiParticle;
  std::vector<engine::Ref<engine::ParticleSystem>> waterFallBigParticles;

  SyaryoukichiScene();
  ~SyaryoukichiScene() override;

  void _start() override;
  void _active() override;
  void _deactive() override;
  void _remove() override;
  engine::Routine dataInit() override;
  void zeroOneSecondUpdate() override;
  void oneSecondUpdate() override;

  /// Screws into (num > 0) or out of (num < 0) the wallet, clamped; refreshes the header.
  void addNeji(int32_t num);
  void addMoney(double num);
  void addHeart(int32_t num);
  /// Parts with a level above 0, over part numbers 1 to the master data's last.
  int32_t getTrainPartsKaihouNum() const;
  /// The close-up of part n: look-at distance, pitch and yaw (30, 25, 55 outside 1..20).
  static float getTrainPartsDistance(int32_t n);
  static float getTrainPartsEulerAnglesX(int32_t n);
  static float getTrainPartsEulerAnglesY(int32_t n);
  /// The follow distance of the maintained copy: 25 for parts 5 and 7, otherwise 20.
  static float getPartsKanseiDistance(int32_t n);
  int32_t getPartsKanseiEvent() const { return partsKanseiEvent; }
  int32_t getPartsKyoukaEvent() const { return partsKyoukaEvent; }

  void partsKanseiEventStart();
  void partsKyoukaEventStart();
  /// The screw video: its success flag, handlers and grant.
  bool rewardNejiRewardAdFlg() const;
  void setRewardNejiReward();
  void rewardNejiRewardHandler(REWARD_RESULT result);
  void rewardNejiRewardClosedHandler();
  void rewardNejiRewardClosed();
  /// The screw video's handlers are subscribed (for tests).
  bool rewardNejiRewardSubscribed() const;

  /// The commits and the put, as the frame loop runs them (also for tests).
  void partsKanseiCommit(int32_t n);
  void partsKyoukaCommit(int32_t n);
  void nejiPut();
  void rewardNejiRequest();

  // Camera requests of the frame loop and the events.
  void cameraOverview();
  void cameraOverviewFromHome();
  void cameraLookAt(engine::GameObject* target, float distance, float pitch, float yaw);
  void cameraControl(bool on);

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onUpdate() override;
  void onDestroy() override;

 private:
  void dataInitBuild();
  void confirm() const;

  // Frame-loop steps, in order (SyaryoukichiSceneDispatch.cpp).
  void partsListButtonUpdate();
  void footerButtonUpdate();
  void partsPopButtonUpdate();
  void partsSeibiPopButtonUpdate();
  void partsKyoukaPopButtonUpdate();
  void nejiDougaRewardPopButtonUpdate();
  void nejiBinPopButtonUpdate();
  void nejiSeibiPopButtonUpdate();
  void sharePopButtonUpdate();
  void kanseiKanryouButtonUpdate();
  void worldButtonUpdate();
  void haikeiSEUpdate();
  void tutorialUpdate();
  void dougaMissPopButtonUpdate();
  void firstUpdate();

  // Event machines (SyaryoukichiSceneEvents.cpp).
  void eventStart();
  void partsKanseiEventUpdate();
  void partsKyoukaEventUpdate();
  void eventCleanUp();
  void commitCamera();

  void timeUpdate();
  void buttonUpdate();
  void noticeUpdate();
  void openDougaMiss();

  std::unique_ptr<RewardVideo> rewardVideo_;
  engine::SequenceHandle cameraTween_;
};

/// Registers the depot scene's layout with the scene manager.
void registerSyaryoukichiScene();
