#include "board/scene/GameScene.h"

// One frame of the obstacle removal (`ojamaKaihouEvent`).
void GameScene::ojamaKaihouEventUpdate() {}
