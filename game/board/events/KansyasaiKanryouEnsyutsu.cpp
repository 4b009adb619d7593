/*
 * Opens the present's presentation and pays the prize in the same step. The item number must be
 * stored before `init` runs, because the icon and the grant both depend on it. After that the halo
 * keeps turning with each update.
 */
#include "board/events/KansyasaiKanryouEnsyutsu.h"

#include "board/events/KanryouPrize.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void KansyasaiKanryouEnsyutsu::open(int32_t itemNoTemp) {
  itemNo = itemNoTemp;
  init();
  openStage();
}

void KansyasaiKanryouEnsyutsu::init() {
  stageActivate();
  const char* icons[] = {"アイテムポップ用アイコン_コイン", "アイテムポップ用アイコン_ハート", "アイテムポップ用アイコン_ねじ"};
  // The range check also guards the array index: 51 reads entry 0 and 53 entry 2.
  if (itemNo >= 51 && itemNo <= 53)
    if (engine::Image* icon = presentIcon.get())
      if (engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high()) icon->setSprite(atlas->find(icons[itemNo - 51]));
  engine::GameObject *halo = of(gokou), *frame = of(waku), *penguin = of(penguinImage),
                     *message = of(presentGetKanryouText);
  // One list feeds both the layout and the playback, so the two agree on which parts are revealed.
  const std::vector<Revealed> reveal{{halo, 2.4f, 2}, {frame, 1.2f, 1}, {penguin, 1.2f, 1}, {message, 0.6f, 0.5f}};
  stageLayout({{of(okButton), -505, -330}, {frame, 140, -60}, {halo, 398, 198}, {penguin, 406, 206}, {message, 230, 30}},
              reveal);
  // Every run of `init` pays again, so a second call for one opening would grant the prize twice.
  KanryouPrize::grant(gameScene.get(), itemNo, moneyText1, moneyText2, moneyText3);
  playReveal(reveal);
}

void KansyasaiKanryouEnsyutsu::onUpdate() {
  if (engine::Image* halo = gokou.get()) halo->transform().rotate({0, 0, 4}, engine::Space::Self);
}

void KansyasaiKanryouEnsyutsu::remapRefs(const engine::CloneMap& map) {
  KanryouEnsyutsu::remapRefs(map);
  for (auto* i : {&penguinImage, &gokou, &waku, &presentIcon})
    map.remap(*i);
  for (auto* t : {&presentGetKanryouText, &moneyText1, &moneyText2, &moneyText3})
    map.remap(*t);
}
