#include "board/scene/GameScene.h"

// One frame of the obstacle notice (`ojamaKaihouOshiraseEvent`).
void GameScene::ojamaKaihouOshiraseEventUpdate() {}
