/*
 * Shows how many of each dice ticket the player holds and lets a use button be pressed only where
 * there is at least one. The counts are read from the player's item list whenever the view is
 * filled, not cached here. A click leaves a bit and the ticket number behind for the popup's owner
 * to read.
 */
#include "board/events/TicketPop.h"

#include <string>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// An index past the end of the item list counts as none held.
int32_t held(int32_t ticketNo) {
  const std::vector<int32_t>& items = StatusManager::Instance()->items;
  const auto itemNo = static_cast<std::size_t>(StatusManager::DICE_TICKET_ITEM_INDEX_ADD + ticketNo);
  return itemNo < items.size() ? items[itemNo] : 0;
}

}  // namespace

// The use buttons are also the popup's own bit-4 buttons (enabled and disabled with it); their
// listeners are replaced by ones that record which ticket it was.
void TicketPop::onStart() {
  BoardPop::onStart();
  MyClickManager* cm = MyClickManager::Instance();
  for (int32_t n = 1; n <= 6; ++n) {
    engine::GameObject* button = diceTicketButtons[n - 1].get();
    if (!button) continue;
    // The key carries the ticket number to the shared listener: entry 2 of the array gets key 3.
    cm->setKey(button, n);
    cm->addEventListener(button, [this](const MouseEvent& e) {
      onButtonFlg |= 4;
      onButtonNo = MyClickManager::Instance()->getKey(e);
    });
    cm->setDownMeido(button, 1);
  }
}

void TicketPop::init() {
  BoardPop::init();
  for (int32_t n = 1; n <= 6; ++n)
    if (engine::GameObject* g = diceTicketNumTexts[n - 1].get())
      if (auto* t = g->getComponent<engine::Text>()) t->setText("×" + std::to_string(held(n)));
  // Must follow the base `init`: these buttons belong to the popup as well, and the state by count
  // has to be the last one applied.
  buttonUpdate();
}

void TicketPop::buttonUpdate() {
  const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  MyClickManager* cm = MyClickManager::Instance();
  for (int32_t n = 1; n <= 6; ++n) {
    engine::GameObject* button = diceTicketButtons[n - 1].get();
    if (!button) continue;
    const bool usable = held(n) > 0;
    const char* look = usable ? "チケットポップ_つかうボタン" : "チケットポップ_つかえないボタン";
    // A missing sprite keeps the old picture; the click state below is set regardless.
    if (auto* image = button->getComponent<engine::Image>())
      if (const engine::Sprite* s = atlas ? atlas->find(look) : nullptr) image->setSprite(s);
    cm->SetMouseEnable(button, usable);
  }
}

void TicketPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(bg);
  map.remap(returnButton);
  for (auto& b : diceTicketButtons)
    map.remap(b);
  for (auto& t : diceTicketNumTexts)
    map.remap(t);
}
