#include "board/scene/GameScene.h"

// One frame of the goal reward box (`mokuhyouTasseiEvent`).
void GameScene::mokuhyouTasseiEventUpdate() {}
