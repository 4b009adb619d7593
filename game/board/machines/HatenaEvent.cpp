/*
 * Blocks header, footer and camera input, then lets a random draw pick which of three popup flags
 * to raise.
 */
#include "board/scene/GameScene.h"

#include "app/MyUtil.h"
#include "board/camera/CameraViewer.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "data/StatusManager.h"

void GameScene::hatenaEventStart() {
  if (Header* h = header.get()) h->buttonSetMouseEnable(false);
  if (Footer* f = footer.get()) f->buttonSetMouseEnable(false);
  if (CameraViewer* rig = cameraViewer.get()) rig->cameraControlFlg = false;
  switch (MyUtil::xGetRandom(1, 3)) {
    case 1:
      // Fixed at the draw, before the flag goes up: with 1000 in hand the price is 500.
      penguinMoneyEventPrice = statusManager->money * 0.5;
      penguinMoneyEventPopOpenFlg = true;
      break;
    case 2:
      takaraBigSmallEventPopOpenFlg = true;
      break;
    default:
      coinHeartNejiMasPopOpenFlg = true;
      break;
  }
}
