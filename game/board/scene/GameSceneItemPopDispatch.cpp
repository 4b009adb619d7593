#include "board/scene/GameScene.h"

#include "board/camera/CameraViewer.h"
#include "board/events/ItemGetPop.h"
#include "board/events/ItemSetsumeiPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/scene/BoardViews.h"

// The pickups' popup credits as it opens; its close gives the bars their buttons back.
void GameScene::itemGetPopButtonUpdate() {
  if (!(BoardViews::takeBits(itemGetPop) & 1)) return;
  confirm();
  if (Header* h = header.get()) h->buttonSetMouseEnable(true);
  if (Footer* f = footer.get()) f->buttonSetMouseEnable(true);
  itemGetPop->close();
}

// The square's description: background (1) or close (2) takes the camera back from the close-up.
void GameScene::itemSetsumeiPopButtonUpdate() {
  if (!(BoardViews::takeBits(itemSetsumeiPop) & 3)) return;
  confirm();
  CameraViewer& rig = *cameraViewer;
  rig.startFollowView(rig.cameraViewChild.get(), false, rig.cameraFieldOfViewKioku,
                      engine::BlendStyle::EaseInOut);
  itemSetsumeiPop->close();
}
