#include "board/scene/GameScene.h"

// One frame of the station unlock-condition presentation (`stationKaihouJoukenTasseiEvent`).
void GameScene::stationKaihouJoukenTasseiEventUpdate() {}
