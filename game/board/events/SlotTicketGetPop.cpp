/*
 * Shows the tickets won at the slot and adds them to the player's items while filling the popup.
 * open keeps the numbers and leaves the opening to BoardPop; init pairs them by index with the
 * icons and names.
 */
#include "board/events/SlotTicketGetPop.h"

#include "app/SoundManager.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The numbers are stored first because init reads them.
void SlotTicketGetPop::open(const std::vector<int32_t>& itemNosTemp) {
  itemNos = itemNosTemp;
  BoardPop::open();
}

// Adds the tickets on each run, so running it twice for one win would give them twice.
void SlotTicketGetPop::init() {
  SoundManager::Instance()->playSE("駅解放後ポップ_テッテレー");
  BoardPop::init();
  const Pro* pro = Pro::InstanceIfAny();
  StatusManager* st = StatusManager::InstanceIfAny();
  // Stops at the shorter list, so a number without an icon is neither shown nor added. Two equal
  // numbers add two of that ticket.
  for (std::size_t i = 0; i < ticketImages.size() && i < itemNos.size(); ++i) {
    const int32_t n = itemNos[i];
    if (engine::Image* image = ticketImages[i].get(); image && pro) image->setSprite(pro->getItemSprite(n));
    if (i < ticketNames.size())
      if (engine::Text* name = ticketNames[i].get(); name && pro && n > 0 &&
                                                     static_cast<std::size_t>(n) < pro->itemDatas.size() &&
                                                     pro->itemDatas[static_cast<std::size_t>(n)])
        name->setText(pro->itemDatas[static_cast<std::size_t>(n)]->name());
    // Through the capped add, so a count at 999 stays 999.
    if (st) st->addItems(n, 1);
  }
}

void SlotTicketGetPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(okButton);
  for (auto& r : ticketImages) map.remap(r);
  for (auto& r : ticketNames) map.remap(r);
}
