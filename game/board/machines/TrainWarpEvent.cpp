#include "board/scene/GameScene.h"

// One frame of the airship warp of the trains (`trainWarpEvent`).
void GameScene::trainWarpEventUpdate() {}
