#pragma once

#include <array>
#include <cstdint>

#include "board/events/BoardPop.h"

/// The dice-ticket list: the six tickets with the count held of each and a use button under each,
/// greyed and disabled while none is held. Bits: 1 the backdrop `bg`, 2 `returnButton`, 4 a use
/// button (its ticket, 1 to 6, in `onButtonNo`).
class TicketPop : public BoardPop {
  ENGINE_COMPONENT(TicketPop)

 public:
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> returnButton;
  /// Entry i is ticket i + 1's use button and the text of its count.
  std::array<engine::Ref<engine::GameObject>, 6> diceTicketButtons;
  std::array<engine::Ref<engine::GameObject>, 6> diceTicketNumTexts;
  /// The ticket of the last use button clicked, 1 to 6.
  int32_t onButtonNo = 0;

  /// Shows the view with the counts held, then `buttonUpdate`.
  void init() override;
  /// Each use button's look and state by the count held: usable above 0, else greyed and disabled.
  void buttonUpdate();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
};
