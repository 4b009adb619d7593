#include "board/scene/GameScene.h"

// One frame of the animal get (`animalGetEvent`).
void GameScene::animalGetEventUpdate() {}
