#pragma once

#include <cstdint>
#include <string>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The description of an item square not yet collected, opened by a tap on the square in the
/// board: its map icon, name and description. Bit 1: background, bit 2: close.
class ItemSetsumeiPop : public BoardPop {
  ENGINE_COMPONENT(ItemSetsumeiPop)

 public:
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> closeButton;
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Text> itemNameText;
  engine::Ref<engine::Text> itemSetsumeiText;
  /// The square's item number.
  int32_t itemNo = 0;

  /// Stores the item number, then opens as a standard popup.
  void open(int32_t itemNoTemp);
  /// Shows the popup with the item's icon, name and description.
  void init() override;

  /// The map icon of an item number; "" for numbers without one (the icon then stays as it was).
  static std::string iconSpriteName(int32_t itemNoTemp);
};
