/*
 * Explains one map item with an icon, a name and a description. The open with an argument stores
 * the item number before BoardPop::open, because init reads it. The icon follows from the range
 * the number falls in, while the texts come from the item data, except for sea animals.
 */
#include "board/events/ItemSetsumeiPop.h"

#include "app/Tutility.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using SM = StatusManager;

// Icons of the single-numbered event squares 311 to 318.
constexpr const char* kEventIcons[] = {
    "地図アイコン_ルーレット", "地図アイコン_コイン", "地図アイコン_ハート", "地図アイコン_ねじ",
    "地図アイコン_リワード",   "地図アイコン_感謝祭", "地図アイコン_バンク", "地図アイコン_ミニゲーム"};

}  // namespace

// The ranges between bases exclude the lower bound and include the upper one, as numbering starts
// one above each base. An empty result means the number has no map icon.
std::string ItemSetsumeiPop::iconSpriteName(int32_t n) {
  if (n <= SM::TSUUKA_ITEM_INDEX_ADD) return "地図アイコン_駅";
  if (n > SM::TAKARA_ITEM_INDEX_ADD && n <= SM::ANIMAL_ITEM_INDEX_ADD) return "地図アイコン_宝箱";
  if (n > SM::ANIMAL_ITEM_INDEX_ADD && n <= SM::OJAMA_ITEM_INDEX_ADD) return "地図アイコン_生き物";
  if (n > SM::OJAMA_ITEM_INDEX_ADD && n <= SM::PENGUIN_GET_ITEM_INDEX_ADD) return "地図アイコン_お邪魔";
  if (n >= 301 && n <= 303) return "地図アイコン_イベント";
  if (n >= 311 && n <= 318) return kEventIcons[n - 311];
  // Warp squares come in pairs that share an icon: 331 and 332 give 1, 337 and 338 give 4.
  if (n >= 331 && n <= 338) return "地図アイコン_ワープ" + std::to_string((n - 331) / 2 + 1);
  return "";
}

void ItemSetsumeiPop::open(int32_t itemNoTemp) {
  itemNo = itemNoTemp;
  BoardPop::open();
}

void ItemSetsumeiPop::init() {
  BoardPop::init();
  const std::string sprite = iconSpriteName(itemNo);
  // If the name is empty or the sprite is not found, the icon keeps its previous picture.
  if (engine::Image* icon = itemIcon.get(); icon && !sprite.empty())
    if (engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high())
      if (const engine::Sprite* s = atlas->find(sprite)) icon->setSprite(s);
  std::string name, setsumei;
  // All sea animals share one text, so the popup does not reveal which one waits there.
  if (itemNo > SM::ANIMAL_ITEM_INDEX_ADD && itemNo <= SM::OJAMA_ITEM_INDEX_ADD) {
    name = "海の友だち";
    setsumei = "海の生き物が友だちになってくれるよ！\n他にも何かいい事あるかも？";
  } else {
    const auto& items = Pro::Instance()->itemDatas;
    // An unknown item leaves both strings empty, which clears the texts of the last item shown.
    if (itemNo >= 0 && static_cast<std::size_t>(itemNo) < items.size() && items[itemNo]) {
      name = Tutility::kaigyoHenkan(items[itemNo]->name());
      setsumei = Tutility::kaigyoHenkan(items[itemNo]->setsumei());
    }
  }
  if (engine::Text* t = itemNameText.get()) t->setText(name);
  if (engine::Text* t = itemSetsumeiText.get()) t->setText(setsumei);
}
