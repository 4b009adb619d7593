#include "board/scene/GameScene.h"

// One frame of the coin-heart-screw square (`coinHeartNejiMasEvent`).
void GameScene::coinHeartNejiMasEventUpdate() {}
