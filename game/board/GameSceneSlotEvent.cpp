#include "board/GameScene.h"

// One frame of the slot (`slotEvent`).
void GameScene::slotEventUpdate() {}
