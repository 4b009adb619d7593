#pragma once

#include <array>
#include <cstdint>

#include "board/events/BoardPop.h"

/// The dice-ticket popup: one button per ticket 1 to 6 showing how many the player holds, and a
/// close button. Bits: 2 close, 4 a ticket (its number 1 to 6 in `onButtonNo`).
class TicketPop : public BoardPop {
  ENGINE_COMPONENT(TicketPop)

 public:
  /// The ticket last tapped, 1 to 6.
  int32_t onButtonNo = 0;
  /// Entry n - 1 is ticket n's button and the text of its count.
  std::array<engine::Ref<engine::GameObject>, 6> ticketButtons;
  std::array<engine::Ref<engine::GameObject>, 6> ticketTexts;

  /// Shows the view with the counts held.
  void init() override;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
};
