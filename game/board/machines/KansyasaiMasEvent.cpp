#include "board/scene/GameScene.h"

// One frame of the thanksgiving square (`kansyasaiMasEvent`).
void GameScene::kansyasaiMasEventUpdate() {}
