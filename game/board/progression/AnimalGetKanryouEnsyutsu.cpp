/*
 * Shows the screen that announces a newly befriended animal. open stores the number, init fills in
 * the texts and picture and starts the reveal, and the shared stage code it builds on does the
 * layout and opening.
 */
#include "board/progression/AnimalGetKanryouEnsyutsu.h"

#include "board/progression/AnimalSpecText.h"
#include "data/AnimalData.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void AnimalGetKanryouEnsyutsu::open(int32_t animalNoTemp) {
  // Must be set before init, which looks up the data and picture by this number.
  animalNo = animalNoTemp;
  init();
  openStage();
}

void AnimalGetKanryouEnsyutsu::init() {
  stageActivate();
  const auto& datas = Pro::Instance()->animalDatas;
  const auto n = static_cast<std::size_t>(animalNo);
  // A number past the end or an empty entry gives null, and the texts keep what they had.
  if (const AnimalData* d = n < datas.size() ? datas[n].get() : nullptr) {
    if (engine::Text* t = animalNameText.get()) t->setText(d->name());
    const std::string spec = ::animalSpecText(*d, 1);
    if (engine::Text* t = animalSpecText.get(); t && !spec.empty()) t->setText(spec);
    if (engine::Text* t = animalGetKanryouText.get()) t->setText(d->name() + "と\nお友だちになりました！");
  }
  if (engine::Image* img = animalImage.get())
    if (engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high())
      img->setSprite(atlas->find("海底の仲間_" + std::to_string(animalNo) + "a"));
  engine::GameObject *waku = of(animalWaku), *message = of(animalGetKanryouText);
  const std::vector<Revealed> reveal{{waku, 1.2f, 1}, {message, 0.6f, 0.5f}};
  stageLayout({{of(okButton), -505, -330},
               {of(shareButton), 447, 247},
               {waku, 358, 158},
               {message, 145, -55},
               {of(lampImage), 1412, 1212}},
              reveal);
  // Plays the same list that was passed to stageLayout, with a larger value when the ad layout is
  // in use.
  playReveal(reveal, adLayout() ? 768.0f : 568.0f);
}

void AnimalGetKanryouEnsyutsu::remapRefs(const engine::CloneMap& map) {
  // The base class remaps its own references first; the ones added here follow.
  KanryouEnsyutsu::remapRefs(map);
  map.remap(animalWaku);
  map.remap(animalImage);
  for (auto* t : {&animalNameText, &animalSpecText, &animalGetKanryouText})
    map.remap(*t);
}
