#include "board/scene/GameScene.h"

#include "board/camera/CameraViewer.h"
#include "board/hud/Header.h"
#include "board/hud/MapStation.h"
#include "board/hud/MapUI.h"
#include "board/hud/MasCountFukidashi.h"
#include "board/events/WarpPop.h"
#include "board/scene/BoardViews.h"
#include "data/Pro.h"
#include "data/StatusManager.h"

// The map overlay while it is shown: its own bits (return 1, branch mark 2, square icon 4), then the
// bubble's warp button, then the station badges; every bit is cleared in the same frame.
void GameScene::mapUIButtonUpdate() {
  MapUI* m = BoardViews::shown(mapUI);
  if (!m) return;
  switch (BoardViews::firstBit(m->onButtonFlg, {1, 2, 4})) {
    case 1:
      confirm();
      m->close();
      if (Header* h = header.get()) h->open();
      break;
    case 2:
      // The route's pick plays the confirm sound; a gate not yet open keeps the choice (and the
      // map) open.
      if (diceEvent == 7 && moveMasMarkSet(m->onButtonNo)) m->close();
      break;
    case 4:
      if (diceEvent <= 1) {
        confirm();
        m->masCountFukidashiOpen(m->onButtonNo);
      }
      break;
    default:
      break;
  }
  m->onButtonFlg = 0;
  if (MasCountFukidashi* bubble = BoardViews::shown(m->masCountFukidashi)) {
    if (bubble->onButtonFlg & 1) {
      const PlaceXY cell = bubble->currentMapMasItemImageXY;
      confirm();
      if (WarpPop* w = warpPop.get()) w->open(Pro::Instance()->mapDatas[cell.y][cell.x].itemNo());
    }
    bubble->onButtonFlg = 0;
  }
  const std::vector<int32_t>& levels = statusManager->stationLevels;
  for (std::size_t n = 1; n < m->mapStations.size(); ++n) {
    MapStation* badge = m->mapStations[n].get();
    if (!badge) continue;
    // A tap on the badge of a station not built yet is dropped with the clearing.
    if ((badge->onButtonFlg & 1) && n < levels.size() && levels[n] > 0 && diceEvent <= 1) {
      confirm();
      m->masCountFukidashiOpen(Pro::getStationPlaceXY(static_cast<int32_t>(n)));
    }
    badge->onButtonFlg = 0;
  }
}
