#include "board/GameScene.h"

#include "app/SoundManager.h"
#include "board/BoardViews.h"
#include "board/CameraViewer.h"
#include "board/hud/Header.h"
#include "board/hud/MapStation.h"
#include "board/hud/MapUI.h"
#include "board/hud/MasCountFukidashi.h"
#include "board/world/MasMark.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"

namespace {

void confirm() { SoundManager::Instance()->playSE("ボタン決定音_プニッ"); }

}  // namespace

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
      if (diceEvent == 7) {
        confirm();
        masMarkPick(m->onButtonNo);
      }
      break;
    case 4:
      if (diceEvent <= 1) {
        confirm();
        m->masCountFukidashiOpen(m->onButtonNo);
      }
      break;
    default: break;
  }
  m->onButtonFlg = 0;
  if (MasCountFukidashi* bubble = BoardViews::shown(m->masCountFukidashi)) {
    if (bubble->onButtonFlg & 1) {
      const PlaceXY cell = bubble->currentMapMasItemImageXY;
      confirm();
      warpPopOpenStandIn(Pro::Instance()->mapDatas[cell.y][cell.x].itemNo());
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

void GameScene::masMarkPick(int32_t markIndex) {
  if (markIndex < 0 || static_cast<std::size_t>(markIndex) >= masMarks.size() || !masMarks[markIndex]) {
    engine::Log::error("選ばれた行き先がありません: ", markIndex);
    return;
  }
  moveMasMark = masMarks[markIndex];
  const MasMark& mark = *moveMasMark;
  const MapData& cell = Pro::Instance()->mapDatas[mark.placeY][mark.placeX];
  const std::vector<int32_t>& taken = statusManager->railItemGetFlg;
  const auto index = static_cast<std::size_t>(cell.railIndex());
  if (cell.masType() == 4 && (index >= taken.size() || taken[index] < 1)) {
    // A gate not yet open: its popup instead, and the choice stays open.
    ojamaPopOpenStandIn(cell.itemNo());
    return;
  }
  diceEvent = 8;
  diceEventKeikaTime = 0;
  CameraViewer& rig = *cameraViewer;
  rig.startFollowOther2(rig.cameraViewChild.get(), CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_INIT,
                        engine::BlendStyle::EaseInOut);
  if (MapUI* m = mapUI.get()) m->close();
  if (Header* h = header.get()) {
    h->open();
    h->masCountOpen();
    h->buttonSetMouseEnable(false);
  }
}
