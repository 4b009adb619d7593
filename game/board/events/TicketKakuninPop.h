#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

/// Asks whether to fire the die of a dice ticket. Bits: 2 yes, 4 no.
class TicketKakuninPop : public BoardPop {
  ENGINE_COMPONENT(TicketKakuninPop)

 public:
  /// The ticket asked about, 1 to 6.
  int32_t ticketNo = 0;
  /// The question's text.
  engine::Ref<engine::GameObject> messageText;

  /// Opens the question for ticket n.
  void open(int32_t n) {
    ticketNo = n;
    BoardPop::open();
  }
  /// Shows the view with the question of `ticketNo`.
  void init() override;

  void remapRefs(const engine::CloneMap& map) override;
};
