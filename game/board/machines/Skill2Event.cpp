#include "board/scene/GameScene.h"

// One frame of the gold-whale skill (`skill2Event`).
void GameScene::skill2EventUpdate() {}
