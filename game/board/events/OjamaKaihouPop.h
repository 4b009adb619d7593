#pragma once

#include "board/events/BoardPop.h"

/// The door-opened popup: `closeButton` (bit 1) reloads the board with the new area.
class OjamaKaihouPop : public BoardPop {
  ENGINE_COMPONENT(OjamaKaihouPop)

 public:
  engine::Ref<engine::GameObject> closeButton;
};
