#include "board/GameScene.h"

// One frame of the animal rank-up (`animalRankUpEvent`).
void GameScene::animalRankUpEventUpdate() {}
