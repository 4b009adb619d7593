#include "board/scene/GameScene.h"

// One frame of the warp square (`warpEventMasEvent`).
void GameScene::warpEventMasEventUpdate() {}
