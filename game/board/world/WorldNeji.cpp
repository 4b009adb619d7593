/*
 * Hands the screw's press state to BoardTap, whose callback sets bit 0 of onButtonFlg.
 */
#include "board/world/WorldNeji.h"

#include "board/scene/BoardTap.h"

void WorldNeji::onStart() {
  BoardTap::listen(&gameObject(), {heartButtonDownFlg, downTime, downXY},
                   [this](const MouseEvent&) { onButtonFlg |= 1; });
}
