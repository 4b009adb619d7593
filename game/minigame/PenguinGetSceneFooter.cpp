/*
 * Connects the lure buttons to click handling and keeps the first button's picture and number in
 * line with the stock. The press handlers only record the press in onButtonFlg and onButtonNo, and
 * nothing here clears them. Opening and closing switch the buttons as a group, and both fades
 * share thisSequence, which _remove kills on destruction.
 */
#include "minigame/PenguinGetSceneFooter.h"

#include <string>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PenguinGetSceneFooter::remapRefs(const engine::CloneMap& map) {
  map.remap(footer);
  for (auto& b : itemButtons)
    map.remap(b);
  for (auto& t : itemTexts)
    map.remap(t);
}

void PenguinGetSceneFooter::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  for (std::size_t i = 0; i < itemButtons.size(); ++i) {
    engine::Image* button = itemButtons[i].get();
    // An empty entry is skipped but still uses up its number, so the button at index 2 has key 3
    // either way.
    if (!button) continue;
    cm->addEventListenerDown(&button->gameObject(), [this, cm](const MouseEvent& e) {
      onButtonFlg |= 1;
      onButtonNo = cm->getKey(e);
    });
    cm->setDownMeido(&button->gameObject(), 1);
    cm->setKey(&button->gameObject(), static_cast<int32_t>(i + 1));
  }
}

void PenguinGetSceneFooter::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
  buttonUpdate();
}

void PenguinGetSceneFooter::buttonUpdate() {
  if (itemButtons.empty() || !itemButtons[0]) return;
  const std::vector<int32_t>& items = StatusManager::Instance()->items;
  // An item list too short to hold entry 251 counts as no stock.
  const int32_t stock = items.size() > 251 ? items[251] : 0;
  engine::Text* count = itemTexts.empty() ? nullptr : itemTexts[0].get();
  engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  const engine::Sprite* look = atlas ? atlas->find(stock < 1 ? "ペンギンゲット_札束b" : "ペンギンゲット_札束a") : nullptr;
  // If the atlas or the sprite is missing, the button keeps its current picture while the count is
  // still updated.
  if (look) itemButtons[0]->setSprite(look);
  if (!count) return;
  count->gameObject().setActive(stock >= 1);
  if (stock >= 1) count->setText(std::to_string(stock));
}

void PenguinGetSceneFooter::buttonSetMouseEnable(bool b) {
  buttonEnable = b;
  MyClickManager* cm = MyClickManager::Instance();
  for (auto& button : itemButtons)
    if (button) cm->SetMouseEnable(&button->gameObject(), b);
}

void PenguinGetSceneFooter::open() {
  init();
  PopAnimation::fadeIn(gameObject(), thisSequence);
}

void PenguinGetSceneFooter::close() {
  // The buttons go off before the fade starts, so presses are not taken while the footer
  // disappears.
  buttonSetMouseEnable(false);
  PopAnimation::fadeOut(gameObject(), thisSequence);
}

void PenguinGetSceneFooter::_remove() {
  PopAnimation::kill(thisSequence);
}
