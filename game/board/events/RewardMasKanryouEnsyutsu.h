#pragma once

#include <array>

#include "board/progression/KanryouEnsyutsu.h"

namespace engine {
class Text;
}

/// The presentation of the reward square's pair of dice tickets, which the square has already
/// granted. Its halo turns 4 degrees a frame while shown.
class RewardMasKanryouEnsyutsu : public KanryouEnsyutsu {
  ENGINE_COMPONENT(RewardMasKanryouEnsyutsu)

 public:
  engine::Ref<engine::Image> penguinImage;
  engine::Ref<engine::GameObject> ticketIcon;
  engine::Ref<engine::Image> gokou;
  engine::Ref<engine::Image> ribbon;
  engine::Ref<engine::Image> waku;
  std::array<engine::Ref<engine::Image>, 2> ticketIcons;
  std::array<engine::Ref<engine::Image>, 2> wakuTicketIcons;
  engine::Ref<engine::Text> ticketGetKanryouText;
  int32_t rewardMasEventTicketFlg = 0;

  /// The pair: 0 tickets 1 and 6, 1 tickets 2 and 5, 2 tickets 3 and 4.
  void open(int32_t rewardMasEventTicketFlgTemp);
  void init();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onUpdate() override;
};
