#include "board/scene/GameScene.h"

// One frame of the animal rank-up (`animalRankUpEvent`).
void GameScene::animalRankUpEventUpdate() {}
