#include "board/scene/GameScene.h"

// One frame of the slot (`slotEvent`).
void GameScene::slotEventUpdate() {}
