/*
 * Fills and listens to one row of the animal list. onStart wires the four cells to a shared press
 * record, and a completed tap is left in `onButtonFlg` and `onButtonNo` for the board to pick up.
 * animalChildInit redraws the cells from the owned levels and the list's selected animal, and
 * decides which of them can be tapped.
 */
#include "board/progression/AnimalChild.h"

#include <string>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "board/hud/UILayerController.h"
#include "board/progression/AnimalList.h"
#include "board/scene/BoardTap.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

void setSprite(engine::Image* image, const std::string& name) {
  const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  if (!image || !atlas) return;
  // A name the atlas does not have leaves the image with its present sprite.
  if (const engine::Sprite* s = atlas->find(name)) image->setSprite(s);
}

}  // namespace

void AnimalChild::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  for (std::size_t i = 0; i < thumbnailButtons.size(); ++i) {
    engine::Image* cell = thumbnailButtons[i].get();
    if (!cell) continue;
    engine::GameObject* g = &cell->gameObject();
    engine::World* w = &world();
    cm->addEventListenerDownUp(
        g,
        [this, w](const MouseEvent& e) {
          BoardTap::down({thumbnailButtonDownFlg, downTime, downXY}, e, w->clock().ticks());
          // A new press also restarts the record for holding a cell down.
          downKeizokuTime = downTime;
          downKeizokuFlg = 0;
        },
        [this, w, cm](const MouseEvent& e) {
          if (BoardTap::up({thumbnailButtonDownFlg, downTime, downXY}, w->clock().ticks())) {
            onButtonFlg |= 1;
            // The key is the one given to the cell by setKey below, so a single handler body can
            // serve all four.
            onButtonNo = cm->getKey(e);
          }
        });
    cm->addEventListenerMove(g, [this](const MouseEvent& e) {
      BoardTap::move({thumbnailButtonDownFlg, downTime, downXY}, e);
    });
    // Leaving the cell drops the press, so letting go elsewhere does not count as a tap.
    cm->addEventListenerOut(g, [this](const MouseEvent&) { thumbnailButtonDownFlg = 0; });
    cm->setKey(g, static_cast<int32_t>(i) + 1);
    cm->setDownMeido(g, 1);
    cm->setIsBubbleEvent(g, true);
  }
}

void AnimalChild::animalChildInit() {
  // Turns every cell on and sets buttonEnable first; the loop then switches the locked and
  // selected ones off, so this must stay ahead of it.
  buttonSetMouseEnable(true);
  const StatusManager* st = StatusManager::Instance();
  const GameScene* scene = gameScene.get();
  const UILayerController* layer = scene ? scene->uiLayerController.get() : nullptr;
  const AnimalList* list = layer ? layer->animalList.get() : nullptr;
  // With no list to ask, 0 stands for no selection, since animal numbers start at 1.
  const int32_t selected = list ? list->animalNo : 0;
  MyClickManager* cm = MyClickManager::Instance();
  for (std::size_t i = 0; i < 4; ++i) {
    // In row 2 the second cell (i = 1) gives 4 * 2 - 3 + 1 = 6, so it shows animal 6 and the
    // picture ending in "_6a".
    const int32_t n = 4 * index - 3 + static_cast<int32_t>(i);
    const auto item = static_cast<std::size_t>(StatusManager::ANIMAL_ITEM_INDEX_ADD + n);
    // An animal without an entry in the items counts as level 0 and is drawn locked.
    const int32_t level = st && item < st->items.size() ? st->items[item] : 0;
    engine::Image* cell = thumbnailButtons[i].get();
    const std::string picture = "海底の仲間_" + std::to_string(n) + "a";
    float iconY = MAX_ICON_Y;
    if (level < 1) {
      setSprite(cell, "生き物リスト_ボタンb");
      if (cell) cm->SetMouseEnable(&cell->gameObject(), false);
      setSprite(animalImages[i].get(), "生き物リスト_カギ");
    } else if (n == selected) {
      setSprite(cell, "生き物リスト_ボタンc");
      if (cell) cm->SetMouseEnable(&cell->gameObject(), false);
      setSprite(animalImages[i].get(), picture);
      iconY = MAX_ICON_SELECTED_Y;
    } else {
      setSprite(cell, "生き物リスト_ボタンa");
      if (cell) cm->SetMouseEnable(&cell->gameObject(), buttonEnable);
      setSprite(animalImages[i].get(), picture);
    }
    if (engine::Image* icon = maxIcons[i].get()) {
      if (engine::RectTransform* r = icon->gameObject().rectTransform()) r->setAnchoredY(iconY);
      icon->gameObject().setActive(level >= StatusManager::ANIMAL_LV_MAX);
    }
  }
}

// Also reaches locked and selected cells; animalChildInit applies their own state again.
void AnimalChild::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  MyClickManager* cm = MyClickManager::Instance();
  for (const ImageRef& cell : thumbnailButtons)
    if (engine::Image* c = cell.get()) cm->SetMouseEnable(&c->gameObject(), enable);
}

// Points a cloned row at its own cells and icons; gameScene is not remapped and keeps its value.
void AnimalChild::remapRefs(const engine::CloneMap& map) {
  for (std::size_t i = 0; i < 4; ++i) {
    map.remap(thumbnailButtons[i]);
    map.remap(animalImages[i]);
    map.remap(maxIcons[i]);
  }
}
