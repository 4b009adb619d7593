/*
 * Fills the rank-up question by comparing an animal's current level with the next one. `open`
 * records the animal and hands over to the base popup, and `init` uses that number to find the
 * picture, texts and stars. Nothing is spent or raised here.
 */
#include "board/progression/AnimalRankUpPop.h"

#include <string>

#include "board/progression/AnimalSpecText.h"
#include "data/AnimalData.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Level 0 hides the whole row, and a level beyond the row's length lights all of it.
void showStars(const std::vector<engine::Ref<engine::Image>>& stars, int32_t level) {
  for (std::size_t k = 0; k < stars.size(); ++k)
    if (engine::Image* s = stars[k].get()) s->gameObject().setActive(static_cast<int32_t>(k) + 1 <= level);
}

}  // namespace

void AnimalRankUpPop::open(int32_t animalNoTemp) {
  // Must be set before the base opens, since `init` reads it.
  animalNo = animalNoTemp;
  BoardPop::open();
}

void AnimalRankUpPop::init() {
  BoardPop::init();
  const StatusManager* st = StatusManager::Instance();
  const auto item = static_cast<std::size_t>(StatusManager::ANIMAL_ITEM_INDEX_ADD + animalNo);
  // A missing status or slot counts as level 0: the first star row is then dark and the second
  // shows one star.
  const int32_t level = st && item < st->items.size() ? st->items[item] : 0;
  const Pro* pro = Pro::Instance();
  // Without table data the name and effect texts keep their content, while price and stars are
  // still refreshed.
  const AnimalData* data =
      pro && animalNo >= 0 && static_cast<std::size_t>(animalNo) < pro->animalDatas.size()
          ? pro->animalDatas[static_cast<std::size_t>(animalNo)].get()
          : nullptr;
  if (const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high())
    if (engine::Image* image = animalImage.get())
      if (const engine::Sprite* s = atlas->find("海底の仲間_" + std::to_string(animalNo) + "a"))
        image->setSprite(s);
  if (data) {
    if (engine::Text* t = animalNameText.get())
      t->setText("ハートを使って\n" + data->name() + "と\nもっと仲よくなりますか？");
    const std::string now = animalSpecText(*data, level);
    // Computed ahead of the raise: at level 1 this is the level 2 effect.
    const std::string after = animalSpecText(*data, level + 1);
    if (engine::Text* t = koukaText1.get(); t && !now.empty()) t->setText(now);
    if (engine::Text* t = koukaText2.get(); t && !after.empty()) t->setText(after);
  }
  if (engine::Text* t = priceText.get()) t->setText(std::to_string(StatusManager::ANIMAL_LVUP_PRICE));
  showStars(stars1, level);
  showStars(stars2, level + 1);
}
