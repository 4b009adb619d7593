/*
 * Registers the object with BoardTap, handing over its press fields, and records a reported tap as
 * a bit.
 */
#include "depot/TrainParts.h"

#include "board/scene/BoardTap.h"
#include "depot/TrainPartsMark.h"

void TrainParts::onStart() {
  BoardTap::listen(&gameObject(), {trainPartsButtonDownFlg, downTime, downXY},
                   [this](const MouseEvent&) { onButtonFlg |= 1; });
}

void TrainParts::remapRefs(const engine::CloneMap& map) {
  map.remap(cameraPoint);
  map.remap(trainPartsMark);
}
