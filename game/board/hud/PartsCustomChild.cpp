/*
 * Runs one row of three variant buttons. onStart wires the press handlers once, and
 * partsCustomChildInit fills the row for a part and can be run again with another index. The
 * handlers share one press state, and a completed tap is left in onButtonFlg and onButtonNo for
 * the board to pick up. The looks come from StatusManager by way of TrainPartSprites, so
 * buttonUpdate has to run again after a level or fitted variant changes.
 */
#include "board/hud/PartsCustomChild.h"

#include <string>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "board/scene/BoardTap.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "data/TrainPartsData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "train/TrainPartSprites.h"

namespace {

void setSprite(engine::Image* image, const std::string& name) {
  const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  if (!image || !atlas) return;
  if (const engine::Sprite* s = atlas->find(name)) image->setSprite(s);
}

// An index outside the list reads as 0, so a short list gives level 0 or fitted variant 0.
int32_t entry(const std::vector<int32_t>& list, int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : 0;
}

}  // namespace

void PartsCustomChild::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  for (std::size_t i = 0; i < partsCustomButtons.size(); ++i) {
    engine::Image* button = partsCustomButtons[i].get();
    if (!button) continue;
    engine::GameObject* g = &button->gameObject();
    engine::World* w = &world();
    cm->addEventListenerDownUp(
        g, [this, w](const MouseEvent& e) { BoardTap::down({partsCustomButtonDownFlg, downTime, downXY}, e, w->clock().ticks()); },
        [this, w, cm](const MouseEvent& e) {
          if (BoardTap::up({partsCustomButtonDownFlg, downTime, downXY}, w->clock().ticks())) {
            onButtonFlg |= 1;
            onButtonNo = cm->getKey(e);
          }
        });
    cm->addEventListenerMove(g, [this](const MouseEvent& e) {
      BoardTap::move({partsCustomButtonDownFlg, downTime, downXY}, e);
    });
    // Leaving the button clears the press flag, so the press is dropped.
    cm->addEventListenerOut(g, [this](const MouseEvent&) { partsCustomButtonDownFlg = 0; });
    cm->setDownMeido(g, 1);
    // The key is the variant number that the release handler reads back with getKey: the first
    // button gives 1, the last 3.
    cm->setKey(g, static_cast<int32_t>(i) + 1);
    cm->setIsBubbleEvent(g, true);
  }
}

void PartsCustomChild::partsCustomChildInit() {
  // Has to come before buttonUpdate, which combines the flag stored here with each variant's
  // availability.
  buttonSetMouseEnable(true);
  if (engine::Text* t = partsNoText.get()) t->setText(std::to_string(index));
  const Pro* pro = Pro::Instance();
  // Slot 0 is not used as a part. Without data the number is still written, but the name text
  // keeps its earlier content.
  const TrainPartsData* data = pro && index >= 1 && static_cast<std::size_t>(index) < pro->trainPartsDatas.size()
                                   ? pro->trainPartsDatas[static_cast<std::size_t>(index)].get()
                                   : nullptr;
  if (engine::Text* t = partsNameText.get(); t && data) t->setText(data->name());
  buttonUpdate();
}

void PartsCustomChild::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  MyClickManager* cm = MyClickManager::Instance();
  for (const ImageRef& b : partsCustomButtons)
    if (engine::Image* button = b.get()) cm->SetMouseEnable(&button->gameObject(), enable);
}

void PartsCustomChild::buttonUpdate() {
  const StatusManager* st = StatusManager::Instance();
  if (!st) return;
  // The two lists are indexed differently: part 5 has its level at TRAIN_PARTS_ITEM_INDEX_ADD + 5
  // in items, but its fitted variant at plain 5.
  const int32_t level = entry(st->items, StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + index);
  const int32_t fitted = entry(st->trainPartsCustomNos, index);
  MyClickManager* cm = MyClickManager::Instance();
  for (std::size_t i = 0; i < partsCustomButtons.size(); ++i) {
    const TrainPartSprites::Button look =
        TrainPartSprites::customButton(index, level, fitted, static_cast<int32_t>(i) + 1);
    engine::Image* button = partsCustomButtons[i].get();
    setSprite(button, look.frame);
    setSprite(partsCustomImages[i].get(), look.icon);
    // A button takes input when its variant is available and the row as a whole is enabled, so
    // refreshing the looks does not revive a row that was switched off.
    if (button) cm->SetMouseEnable(&button->gameObject(), look.available && buttonEnable);
  }
}

void PartsCustomChild::remapRefs(const engine::CloneMap& map) {
  map.remap(partsNoText);
  map.remap(partsNameText);
  for (std::size_t i = 0; i < 3; ++i) {
    map.remap(partsCustomButtons[i]);
    map.remap(partsCustomImages[i]);
  }
}
