/*
 * Stages the moment after a friendship has gone up: the saved level counts as the new one, and the
 * level before is derived as one less. `open` stores the animal, `init` fills and lays out the
 * view and starts the reveal, and the base's `openStage` fades it in. Fade and reveal are separate
 * sequences running side by side.
 */
#include "board/progression/AnimalRankUpKanryouEnsyutsu.h"

#include "board/progression/AnimalSpecText.h"
#include "data/AnimalData.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void AnimalRankUpKanryouEnsyutsu::open(int32_t animalNoTemp) {
  // Set first, because `init` looks up level, texts and picture by this number.
  animalNo = animalNoTemp;
  init();
  openStage();
}

void AnimalRankUpKanryouEnsyutsu::init() {
  stageActivate();
  const auto& items = StatusManager::Instance()->items;
  const auto slot = static_cast<std::size_t>(StatusManager::ANIMAL_ITEM_INDEX_ADD + animalNo);
  const int32_t level = slot < items.size() ? static_cast<int32_t>(items[slot]) : 0;
  const auto& datas = Pro::Instance()->animalDatas;
  const auto n = static_cast<std::size_t>(animalNo);
  if (const AnimalData* d = n < datas.size() ? datas[n].get() : nullptr) {
    if (engine::Text* t = animalNameText.get()) t->setText(d->name());
    // With a saved level of 3, the first text comes from level 2 and the second from level 3.
    const std::string before = animalSpecText(*d, level - 1), after = animalSpecText(*d, level);
    if (engine::Text* t = animalSpecText1.get(); t && !before.empty()) t->setText(before);
    if (engine::Text* t = animalSpecText2.get(); t && !after.empty()) t->setText(after);
    if (engine::Text* t = animalRankUpKanryouText.get()) t->setText(d->name() + "と\nもっと仲よくなりました！");
  }
  // At level 2 this row lights one star and the next row lights two.
  for (std::size_t k = 0; k < stars1.size(); ++k)
    if (engine::Image* star = stars1[k].get()) star->gameObject().setActive(static_cast<int32_t>(k) + 1 <= level - 1);
  for (std::size_t k = 0; k < stars2.size(); ++k)
    if (engine::Image* star = stars2[k].get()) star->gameObject().setActive(static_cast<int32_t>(k) + 1 <= level);
  if (engine::Image* img = animalImage.get())
    if (engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high())
      img->setSprite(atlas->find("海底の仲間_" + std::to_string(animalNo) + "a"));
  engine::GameObject *waku = of(animalWaku), *message = of(animalRankUpKanryouText);
  // The same list goes to `stageLayout`, which hides these elements, and to `playReveal`, which
  // grows them to the peak and settles them at the rest scale.
  const std::vector<Revealed> reveal{{waku, 1.2f, 1}, {message, 0.6f, 0.5f}};
  stageLayout(
      {{of(okButton), -505, -330}, {waku, 367, 167}, {message, 145, -55}, {of(lampImage), 1412, 1212}}, reveal);
  // The end height follows the layout, so the lamp picture falls equally far in both: 1412 to 768
  // and 1212 to 568 are each 644.
  playReveal(reveal, adLayout() ? 768.0f : 568.0f);
}

void AnimalRankUpKanryouEnsyutsu::remapRefs(const engine::CloneMap& map) {
  KanryouEnsyutsu::remapRefs(map);
  map.remap(animalWaku);
  map.remap(animalImage);
  for (auto* list : {&stars1, &stars2})
    for (auto& s : *list)
      map.remap(s);
  for (auto* t : {&animalNameText, &animalSpecText1, &animalSpecText2, &animalRankUpKanryouText})
    map.remap(*t);
}
