#include "board/scene/GameScene.h"

// One frame of the train customise (`trainCustomEvent`).
void GameScene::trainCustomEventUpdate() {}
