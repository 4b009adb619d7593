#include "board/events/TicketKakuninPop.h"

#include <string>

#include "engine/ui/Text.h"

void TicketKakuninPop::init() {
  BoardPop::init();
  const int32_t n = ticketNo;
  if (engine::GameObject* g = messageText.get())
    if (auto* t = g->getComponent<engine::Text>())
      t->setText("サイコロチケット" + std::to_string(n) + "を使って\n" + std::to_string(n) +
                 "の目のサイコロを撃つ？");
}

void TicketKakuninPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(messageText);
}
