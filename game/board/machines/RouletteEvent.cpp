#include "board/scene/GameScene.h"

// One frame of the roulette (`rouletteEvent`); its start is a stand-in (GameSceneStandIns.cpp).
void GameScene::rouletteEventUpdate() {}
