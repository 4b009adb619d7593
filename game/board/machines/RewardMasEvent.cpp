#include "board/scene/GameScene.h"

// One frame of the reward square (`rewardMasEvent`).
void GameScene::rewardMasEventUpdate() {}
