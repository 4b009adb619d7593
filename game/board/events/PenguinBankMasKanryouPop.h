#pragma once

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The bank's deposit-done popup with the balance after the deposit. Bit 1 `returnButton`.
class PenguinBankMasKanryouPop : public BoardPop {
  ENGINE_COMPONENT(PenguinBankMasKanryouPop)

 public:
  engine::Ref<engine::Image> returnButton;
  engine::Ref<engine::Text> yokinText1, yokinText2, yokinText3;

  /// Shows the view with the balance.
  void init() override;
};
