#include "board/scene/GameScene.h"

// Step 6 of the frame: taps on squares, animals, stations, world hearts and screws and the two
// train cars. Every screen those taps open is a later one, so nothing reads their bits yet.
void GameScene::worldTapUpdate() {}
