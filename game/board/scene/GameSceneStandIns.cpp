#include "board/scene/GameScene.h"

#include "app/SoundManager.h"
#include "engine/core/World.h"
#include "board/events/TakaraGetPop.h"
#include "engine/core/Log.h"

// STAND-INS: the buttons whose screens are not built yet, all in this file. The screens they would
// open (the footer's capsule) do nothing yet: the taps are dropped silently, as refused taps
// are.

void GameScene::footerStandIn(int32_t) {}
