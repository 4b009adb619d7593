#include "board/scene/GameScene.h"

// One frame of the penguin-money chance event (`penguinMoneyEvent`).
void GameScene::penguinMoneyEventUpdate() {}
