#include "board/scene/GameScene.h"

// One frame of the station extension construction (`stationZouchikuEvent`).
void GameScene::stationZouchikuEventUpdate() {}
