#pragma once

#include "board/events/BoardPop.h"

namespace engine {
class Text;
}

/// The hearts a video paid, copied from the offer popup's text. Bit 1 OK. It opens over the
/// offer, which stays open.
class HeartDougaRewardKanryouPop : public BoardPop {
  ENGINE_COMPONENT(HeartDougaRewardKanryouPop)

 public:
  engine::Ref<engine::Text> heartText;

  void init() override;
  void remapRefs(const engine::CloneMap& map) override;
};
