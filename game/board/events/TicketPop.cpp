#include "board/events/TicketPop.h"

#include <string>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "data/StatusManager.h"
#include "engine/ui/Text.h"

// The ticket buttons are also the popup's own bit-4 buttons (enabled and disabled with it); their
// listeners are replaced by ones that record which ticket it was.
void TicketPop::onStart() {
  BoardPop::onStart();
  MyClickManager* cm = MyClickManager::Instance();
  for (int32_t n = 1; n <= 6; ++n) {
    engine::GameObject* button = ticketButtons[n - 1].get();
    if (!button) continue;
    cm->addEventListener(button, [this, n](const MouseEvent&) {
      onButtonNo = n;
      onButtonFlg |= 4;
    });
    cm->setDownMeido(button, 1);
  }
}

void TicketPop::init() {
  BoardPop::init();
  const std::vector<int32_t>& items = StatusManager::Instance()->items;
  for (int32_t n = 1; n <= 6; ++n) {
    const auto itemNo = static_cast<std::size_t>(StatusManager::DICE_TICKET_ITEM_INDEX_ADD + n);
    const int32_t held = itemNo < items.size() ? items[itemNo] : 0;
    if (engine::GameObject* g = ticketTexts[n - 1].get())
      if (auto* t = g->getComponent<engine::Text>()) t->setText("×" + std::to_string(held));
  }
}

void TicketPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  for (auto& b : ticketButtons)
    map.remap(b);
  for (auto& t : ticketTexts)
    map.remap(t);
}
