#pragma once

#include "board/events/BoardPop.h"

namespace engine {
class Image;
}

/// The capsule gacha's explanation, shown by the first capsule tap of a board visit while the stock
/// is full. A standard popup: bits 1 background, 2 OK (arms the capsule taps), 4 close. Its glow
/// turns 4 degrees a frame.
class GachaPop : public BoardPop {
  ENGINE_COMPONENT(GachaPop)

 public:
  static constexpr float GOKOU_SPIN_PER_FRAME = 4;

  engine::Ref<engine::Image> bg, okButton, closeButton;
  engine::Ref<engine::Image> gokou;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onUpdate() override;
};
