#include "board/scene/GameScene.h"

// One frame of the treasure get (`takaraGetEvent`).
void GameScene::takaraGetEventUpdate() {}
