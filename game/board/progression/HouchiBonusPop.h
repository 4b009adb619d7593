#pragma once

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The doubled idle income a video paid (the board has doubled its amount before opening this).
/// Bit 1 OK.
class HouchiBonusPop : public BoardPop {
  ENGINE_COMPONENT(HouchiBonusPop)

 public:
  engine::Ref<engine::Image> okButton;
  engine::Ref<engine::Text> moneyText1, moneyText2, moneyText3;

  /// Shown with its button on, filled from the owner's (already doubled) amount.
  void init() override;
  void remapRefs(const engine::CloneMap& map) override;
};
