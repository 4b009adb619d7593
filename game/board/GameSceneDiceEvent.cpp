#include "board/GameScene.h"

// One frame of the dice throw, the route and the move (`diceEvent`).
void GameScene::diceEventUpdate() { diceEventMoveUpdate(); }
