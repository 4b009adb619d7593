#pragma once

#include <cstdint>
#include <vector>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The slot's result: the two tickets won, added to the player's items when it opens. Bit 1 OK.
class SlotTicketGetPop : public BoardPop {
  ENGINE_COMPONENT(SlotTicketGetPop)

 public:
  engine::Ref<engine::GameObject> okButton;
  std::vector<engine::Ref<engine::Image>> ticketImages;
  std::vector<engine::Ref<engine::Text>> ticketNames;
  std::vector<int32_t> itemNos;

  /// Shows the tickets `itemNosTemp` (one per icon) and adds one of each, through the capped add.
  void open(const std::vector<int32_t>& itemNosTemp);
  void init() override;

  void remapRefs(const engine::CloneMap& map) override;
};

/// Builds the hidden result popup under `layer`.
SlotTicketGetPop* buildSlotTicketGetPop(GameScene& scene, engine::GameObject* layer);
