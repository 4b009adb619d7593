/*
 * Fills in the ticket question from `ticketNo`: the picture is looked up by name in the atlas, the
 * ticket's name by index in the item table. The number therefore has to be set before `init` runs.
 */
#include "board/events/TicketKakuninPop.h"

#include <string>

#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TicketKakuninPop::init() {
  BoardPop::init();
  const std::string n = std::to_string(ticketNo);
  if (engine::Image* i = ticketImage.get()) {
    const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
    // Ticket 3 looks up "チケット3_a"; without the atlas or the sprite the previous picture stays.
    if (const engine::Sprite* s = atlas ? atlas->find("チケット" + n + "_a") : nullptr) i->setSprite(s);
  }
  const Pro* pro = Pro::Instance();
  const int32_t itemNo = StatusManager::DICE_TICKET_ITEM_INDEX_ADD + ticketNo;
  // An index outside the table or an empty entry leaves the name blank, and the question still
  // appears.
  const bool known = itemNo >= 0 && static_cast<std::size_t>(itemNo) < pro->itemDatas.size() &&
                     pro->itemDatas[static_cast<std::size_t>(itemNo)];
  if (engine::Text* t = ticketText.get())
    t->setText((known ? pro->itemDatas[static_cast<std::size_t>(itemNo)]->name() : std::string()) +
               "を\n使いますか？");
}

void TicketKakuninPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(bg);
  map.remap(yesButton);
  map.remap(returnButton);
  map.remap(ticketImage);
  map.remap(ticketText);
}
