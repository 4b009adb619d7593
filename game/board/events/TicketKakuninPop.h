#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Asks whether to use a dice ticket: its picture and name over a yes and a return button. Bits:
/// 1 the backdrop `bg`, 2 `yesButton`, 4 `returnButton`.
class TicketKakuninPop : public BoardPop {
  ENGINE_COMPONENT(TicketKakuninPop)

 public:
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> yesButton;
  engine::Ref<engine::GameObject> returnButton;
  engine::Ref<engine::Image> ticketImage;
  engine::Ref<engine::Text> ticketText;
  /// The ticket asked about, 1 to 6.
  int32_t ticketNo = 0;

  /// Opens the question for ticket n.
  void open(int32_t n) {
    ticketNo = n;
    BoardPop::open();
  }
  /// Shows the view with the picture and name of ticket `ticketNo`.
  void init() override;

  void remapRefs(const engine::CloneMap& map) override;
};
