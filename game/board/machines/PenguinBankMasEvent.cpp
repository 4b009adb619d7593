#include "board/scene/GameScene.h"

// One frame of the penguin-bank square (`penguinBankMasEvent`).
void GameScene::penguinBankMasEventUpdate() {}
