#include "board/GameScene.h"

void GameScene::rouletteEventStart() {
  rouletteEvent = 1;
  rouletteEventKeikaTime = 0;
}

// One frame of the roulette (`rouletteEvent`).
void GameScene::rouletteEventUpdate() {}
