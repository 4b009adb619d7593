/*
 * Presents a treasure item that has been obtained: open stores its number, init fills in the texts
 * and picture and starts the reveal, and openStage follows. No call here adds the item to the
 * player's belongings.
 */
#include "board/events/TakaraGetKanryouEnsyutsu.h"

#include "app/Tutility.h"
#include "data/ItemData.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// init reads itemNo, so the assignment has to come first.
void TakaraGetKanryouEnsyutsu::open(int32_t itemNoTemp) {
  itemNo = itemNoTemp;
  init();
  openStage();
}

void TakaraGetKanryouEnsyutsu::init() {
  stageActivate();
  const auto& datas = Pro::Instance()->itemDatas;
  const auto n = static_cast<std::size_t>(itemNo);
  // For a number outside the table, or an empty entry, the three texts keep what they showed
  // before.
  if (const ItemData* d = n < datas.size() ? datas[n].get() : nullptr) {
    if (engine::Text* t = itemNameText.get()) t->setText(d->name());
    if (engine::Text* t = takaraGetKanryouText.get()) t->setText("おめでとうございます！\n" + d->name() + "を入手しました！");
    if (engine::Text* t = itemSetsumeiText.get()) t->setText(Tutility::kaigyoHenkan(d->setsumei()));
  }
  if (engine::Image* img = itemImage.get()) {
    const engine::Sprite* sprite = Pro::Instance()->getItemSprite(itemNo);
    img->setSprite(sprite);
    // Resized only with a sprite, as there is no native size to take from null.
    if (sprite) img->setNativeSize();
  }
  engine::GameObject *waku = of(itemWaku), *penguin = of(penguinImage), *message = of(takaraGetKanryouText);
  const std::vector<Revealed> reveal{{waku, 1.2f, 1}, {penguin, 1.2f, 1}, {message, 0.6f, 0.5f}};
  // The OK button is placed here but is not in the reveal list.
  stageLayout({{of(okButton), -505, -330}, {waku, 356, 156}, {penguin, 231, 31}, {message, 161, -39}}, reveal);
  playReveal(reveal);
}

void TakaraGetKanryouEnsyutsu::remapRefs(const engine::CloneMap& map) {
  KanryouEnsyutsu::remapRefs(map);
  for (auto* i : {&penguinImage, &itemWaku, &itemImage})
    map.remap(*i);
  for (auto* t : {&itemNameText, &itemSetsumeiText, &takaraGetKanryouText})
    map.remap(*t);
}
