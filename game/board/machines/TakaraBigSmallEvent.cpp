#include "board/scene/GameScene.h"

// One frame of the big-or-small treasure chance event (`takaraBigSmallEvent`).
void GameScene::takaraBigSmallEventUpdate() {}
