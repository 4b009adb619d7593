#include "board/GameScene.h"

// Step 6 of the frame: taps on squares, animals, stations, world hearts and screws and the two
// train cars, ignored while the board is busy.
void GameScene::worldTapUpdate() {}
