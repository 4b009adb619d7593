#include "board/scene/GameScene.h"

#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/DougaMissPop.h"
#include "board/events/SlotKakuninPop.h"
#include "board/hud/Footer.h"
#include "board/hud/PartsToritsukePop.h"
#include "board/hud/UILayerController.h"
#include "board/progression/MokutekichiPop.h"
#include "board/progression/StationList.h"
#include "board/scene/BoardViews.h"
#include "data/StatusManager.h"

void GameScene::confirm() {
  SoundManager::Instance()->playSE("ボタン決定音_プニッ");
}

// Step 5 of the frame: each HUD element's and open popup's bits are read, acted on and cleared, in
// the frame loop's fixed order of views: the lists and bars, the controls and the map, the station
// popups, the resource and item popups, the event and video popups, the small notices, then the
// presentations.
void GameScene::hudButtonUpdate() {
  stationListButtonUpdate();
  animalListButtonUpdate();
  mokuhyouListButtonUpdate();
  headerButtonUpdate();
  footerButtonUpdate();
  cameraUIButtonUpdate();
  diceUIUpdate();
  mapUIButtonUpdate();
  stationPopsButtonUpdate();
  kayakuKaifukuPopUpdate();
  itemSetsumeiPopButtonUpdate();
  ticketPopUpdate();
  ticketKakuninPopUpdate();
  animalGetPopUpdate();
  takaraGetPopUpdate();
  itemGetPopButtonUpdate();
  houchiPopButtonUpdate();
  slotKakuninPopUpdate();
  animalRankUpPopUpdate();
  rewardPopsUpdate();
  penguinBankMasPopsButtonUpdate();
  miniGameMasPopUpdate();
  rewardMasPopsButtonUpdate();
  ojamaPopUpdate();
  ojamaKaihouOshirasePopUpdate();
  warpPopUpdate();
  warpEventMasPopUpdate();
  kansyasaiMasPopUpdate();
  chancePopsButtonUpdate();
  eventPopButtonUpdate();
  mokuhyouPresentKakuninPopUpdate();
  partsCustomPopUpdate();
  partsToritsukePopUpdate();
  mokutekichiPopUpdate();
  skillChargeKakuninPopUpdate();
  gachaPopUpdate();
  dice3RensyaPopUpdate();
  dougaMissPopUpdate();
  menuPopButtonUpdate();
  helpPopButtonUpdate();
  tutorialPopUpdate();
  logPopButtonUpdate();
  kanryouEnsyutsuButtonUpdate();
  rouletteEnsyutsuButtonUpdate();
  slotEnsyutsuButtonUpdate();
  endingEnsyutsuButtonUpdate();
  sharePopUpdate();
  reviewPopUpdate();
}

void GameScene::slotKakuninPopUpdate() {
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(slotKakuninPop), {1, 4, 2});
  if (bit == 0) return;
  confirm();
  if (bit == 2)
    rewardVideo->request(RewardKind::rewardTicketGet);
  else
    slotKakuninPop->close();
}

void GameScene::dougaMissPopUpdate() {
  if (!(BoardViews::takeBits(dougaMissPop) & 3)) return;
  confirm();
  dougaMissPop->close();
}

void GameScene::partsToritsukePopUpdate() {
  if (!(BoardViews::takeBits(partsToritsukePop) & 1)) return;
  confirm();
  // Back to the board view where the view stands.
  cameraViewer->startFollowViewInit();
  partsToritsukePop->close();
}

void GameScene::mokutekichiPopUpdate() {
  if (!(BoardViews::takeBits(mokutekichiPop) & 1)) return;
  confirm();
  mokutekichiPop->close();
}
