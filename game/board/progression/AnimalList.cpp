/*
 * Fills the animal list screen from the saved status and the animal table. Opening selects an
 * animal, pushes its level, texts, stars and price into the view, has the registered rows reload
 * and lets the rank-up button pick its look. Taps only leave bits in `onButtonFlg`, so a tap
 * changes neither selection nor level here. `buttonEnable` is shared state: `init` sets it before
 * `buttonUpdate` combines it with the price check.
 */
#include "board/progression/AnimalList.h"

#include <string>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "board/progression/AnimalChild.h"
#include "board/progression/AnimalListNode.h"
#include "board/progression/AnimalSpecText.h"
#include "data/AnimalData.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

engine::GameObject* objectOf(const engine::Ref<engine::Image>& image) {
  engine::Image* i = image.get();
  return i ? &i->gameObject() : nullptr;
}

}  // namespace

void AnimalList::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  if (engine::GameObject* g = objectOf(returnButton)) {
    cm->addEventListener(g, [this](const MouseEvent&) { onReturnButton(); });
    cm->setDownMeido(g, 1);
  }
  if (engine::GameObject* g = objectOf(rankUpButton)) {
    cm->addEventListener(g, [this](const MouseEvent&) { onRankUpButton(); });
    cm->setDownMeido(g, 1);
  }
}

// Levels are stored among the items, offset by `ANIMAL_ITEM_INDEX_ADD`. A missing status or an
// index past the end reads as 0, which lights no star.
int32_t AnimalList::level() const {
  const StatusManager* st = StatusManager::Instance();
  const auto i = static_cast<std::size_t>(StatusManager::ANIMAL_ITEM_INDEX_ADD + animalNo);
  return st && i < st->items.size() ? st->items[i] : 0;
}

void AnimalList::init(int32_t animalNoTemp) {
  animalNo = animalNoTemp;
  gameObject().setActive(true);
  // Must come before `buttonUpdate` below: this switches the rank-up clicks on whatever the
  // hearts, and `buttonUpdate` then takes them away if the price is not met.
  buttonSetMouseEnable(true);
  const int32_t lv = level();
  // Entry k stands for level k + 1: at level 2, entries 0 and 1 are on and entry 2 is off.
  for (std::size_t k = 0; k < stars.size(); ++k)
    if (engine::Image* star = stars[k].get()) star->gameObject().setActive(static_cast<int32_t>(k) + 1 <= lv);
  const Pro* pro = Pro::Instance();
  const AnimalData* data =
      pro && animalNo >= 0 && static_cast<std::size_t>(animalNo) < pro->animalDatas.size()
          ? pro->animalDatas[static_cast<std::size_t>(animalNo)].get()
          : nullptr;
  if (data) {
    if (engine::Text* t = nameText.get()) t->setText(data->name());
    const std::string spec = animalSpecText(*data, lv);
    if (engine::Text* t = specText.get(); t && !spec.empty()) t->setText(spec);
  }
  if (engine::Text* t = rankUpPriceText.get()) t->setText(std::to_string(StatusManager::ANIMAL_LVUP_PRICE));
  listUpdate();
  buttonUpdate();
}

void AnimalList::buttonUpdate() {
  engine::Image* button = rankUpButton.get();
  if (!button) return;
  if (level() >= StatusManager::ANIMAL_LV_MAX) {
    button->gameObject().setActive(false);
    return;
  }
  button->gameObject().setActive(true);
  const StatusManager* st = StatusManager::Instance();
  // Holding exactly the price is enough.
  const bool affordable = st && st->heart >= StatusManager::ANIMAL_LVUP_PRICE;
  if (const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high())
    if (const engine::Sprite* s =
            atlas->find(affordable ? "リスト画面_なかよし度ボタンa" : "リスト画面_なかよし度ボタンb"))
      button->setSprite(s);
  // Both conditions are needed, so a refresh after `close` cannot turn the clicks back on.
  MyClickManager::Instance()->SetMouseEnable(&button->gameObject(), affordable && buttonEnable);
}

void AnimalList::open(int32_t animalNoTemp) {
  init(animalNoTemp <= 0 ? 1 : animalNoTemp);
  PopAnimation::fadeIn(gameObject(), thisSequence);
}

void AnimalList::close() {
  // Clicks go off before the fade starts, so a tap on the fading screen sets no bit.
  buttonSetMouseEnable(false);
  PopAnimation::fadeOut(gameObject(), thisSequence);
}

void AnimalList::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  MyClickManager* cm = MyClickManager::Instance();
  cm->SetMouseEnable(objectOf(returnButton), enable);
  cm->SetMouseEnable(objectOf(rankUpButton), enable);
  for (std::size_t i = 1; i < animalListNodes.size(); ++i)
    if (AnimalListNode* node = animalListNodes[i].get())
      if (AnimalChild* child = node->animalChild.get()) child->buttonSetMouseEnable(enable);
}

void AnimalList::listUpdate() {
  for (std::size_t i = 1; i < animalListNodes.size(); ++i)
    if (AnimalListNode* node = animalListNodes[i].get()) node->loadData();
}

void AnimalList::_remove() {
  PopAnimation::kill(thisSequence);
}
