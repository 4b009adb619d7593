#include "board/scene/GameScene.h"

// One frame of the station unlock construction (`stationKaihouEvent`).
void GameScene::stationKaihouEventUpdate() {}
