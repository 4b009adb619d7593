/*
 * Runs the four-tab help sheet: init sets up the base popup and then opens page 0, and a tab
 * change goes through select, which updates the pages, the tab sprites and the tab input together.
 */
#include "board/hud/HelpPop.h"

#include "app/MyClickManager.h"
#include "data/Pro.h"
#include "engine/ui/Image.h"

void HelpPop::init() {
  BoardPop::init();
  // Follows the base init, so the tab input set by select is the last to be written.
  selectAsobikata();
}

void HelpPop::select(int page) {
  struct Tab {
    const engine::Ref<engine::GameObject>& page;
    const engine::Ref<engine::Image>& button;
    const char* selected;
    const char* other;
  };
  // A row's position is its page number, so the order must match the numbers passed by the select
  // functions in the header.
  const Tab tabs[] = {
      {asobikataObject, asobikataButton, "あそびかた_基本ボタンb", "あそびかた_基本ボタンa"},
      {syaryoukichiObject, syaryoukichiButton, "あそびかた_車両基地ボタンb", "あそびかた_車両基地ボタンa"},
      {animalObject, animalButton, "あそびかた_生き物ボタンb", "あそびかた_生き物ボタンa"},
      {coinTaniObject, coinTaniButton, "あそびかた_単位ボタンb", "あそびかた_単位ボタンa"},
  };
  selected_ = page;
  // Loaded before the atlas is fetched. Without an atlas or a matching sprite a tab keeps its
  // picture, but its page and input still switch.
  Pro::Instance()->spriteAtlasLoad();
  const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  MyClickManager* cm = MyClickManager::Instance();
  for (int i = 0; i < 4; ++i) {
    const Tab& tab = tabs[i];
    const bool on = i == page;
    if (engine::GameObject* p = tab.page.get()) p->setActive(on);
    engine::Image* button = tab.button.get();
    if (!button) continue;
    if (atlas)
      if (const engine::Sprite* sprite = atlas->find(on ? tab.selected : tab.other)) button->setSprite(sprite);
    // Whatever buttonEnable says: the page on screen has no tab to tap, the others do.
    cm->SetMouseEnable(&button->gameObject(), !on);
  }
}

void HelpPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  for (auto* ref : {&asobikataObject, &syaryoukichiObject, &animalObject, &coinTaniObject})
    map.remap(*ref);
  for (auto* ref : {&bg, &asobikataButton, &syaryoukichiButton, &animalButton, &coinTaniButton, &closeButton})
    map.remap(*ref);
}
