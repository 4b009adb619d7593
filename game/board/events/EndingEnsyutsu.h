#pragma once

#include "board/events/BoardPop.h"
#include "engine/ui/Image.h"

/// The ending, a full-screen presentation shown once every station is open (the footer banner
/// stops while it is shown). Bits: 1 `closeButton`, 2 `shareButton` (the share popup opens over
/// it and the ending stays).
class EndingEnsyutsu : public BoardPop {
  ENGINE_COMPONENT(EndingEnsyutsu)

 public:
  engine::Ref<engine::Image> closeButton;
  engine::Ref<engine::Image> shareButton;

  void remapRefs(const engine::CloneMap& map) override {
    BoardPop::remapRefs(map);
    map.remap(closeButton);
    map.remap(shareButton);
  }
};
