/*
 * Shows the item won at the roulette and hands it to the player in the same pass. open stores the
 * item number, init fills in texts and sprites, lays out the stage, grants the prize and starts
 * the reveal, and openStage follows. KanryouPrize::grant gets the first try at granting; what it
 * declines is added here as gunpowder or as a plain item.
 */
#include "board/events/RouletteKanryouEnsyutsu.h"

#include "app/Tutility.h"
#include "board/events/KanryouPrize.h"
#include "board/scene/GameScene.h"
#include "data/ItemData.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The cast drops the fraction: with the 1.5 factor a roll of 81 gives 121.5 and so 121.
int32_t RouletteKanryouEnsyutsu::heartNejiAmount(int32_t roll, bool skill) {
  const float n = static_cast<float>(roll) * (skill ? StatusManager::SKILL_NEJI_HEART_BAIRITSU : 1.0f);
  return static_cast<int32_t>(n);
}

// itemNo has to be set before init, which reads it for the texts, the sprite and the grant.
void RouletteKanryouEnsyutsu::open(int32_t itemNoTemp) {
  itemNo = itemNoTemp;
  init();
  openStage();
}

// Grants as a side effect, so each run gives the prize once more.
void RouletteKanryouEnsyutsu::init() {
  stageActivate();
  const auto& datas = Pro::Instance()->itemDatas;
  // A negative number turns into a huge unsigned one and fails the bounds check below, leaving d
  // null and the name empty.
  const auto n = static_cast<std::size_t>(itemNo);
  const ItemData* d = n < datas.size() ? datas[n].get() : nullptr;
  const std::string name = d ? d->name() : std::string();
  if (engine::Text* t = itemNameText.get()) t->setText(name);
  if (engine::Text* t = rouletteKanryouText.get()) t->setText("おめでとうございます！\n" + name + "を入手しました！");
  const engine::Sprite* sprite = Pro::Instance()->getItemSprite(itemNo);
  for (const auto* image : {&itemImage, &presentIcon})
    if (engine::Image* img = image->get()) {
      img->setSprite(sprite);
      if (sprite) img->setNativeSize();
    }
  // Items 51 to 54 show the amount frame and hide the description; a ticket such as 261 does the
  // opposite.
  const bool amount = itemNo >= 51 && itemNo <= 54;
  if (engine::Image* w = coinHeartNejiWaku.get()) w->gameObject().setActive(amount);
  if (engine::Text* t = itemSetsumeiText.get()) {
    t->gameObject().setActive(!amount);
    if (!amount && d) t->setText(Tutility::kaigyoHenkan(d->setsumei()));
  }
  engine::GameObject *waku = of(itemWaku), *penguin = of(penguinImage), *message = of(rouletteKanryouText);
  const std::vector<Revealed> reveal{{waku, 1.2f, 1}, {penguin, 0.9f, 0.7f}, {message, 0.6f, 0.5f}};
  stageLayout({{of(okButton), -505, -330}, {waku, 345, 145}, {penguin, 136, -64}, {message, 155, -45}}, reveal);
  // A false result means nothing was handled there, so the prize is added below.
  if (!KanryouPrize::grant(gameScene.get(), itemNo, moneyText1, moneyText2, moneyText3)) {
    if (itemNo == 54) {
      // The scene's own addKayaku is preferred, with StatusManager as the fallback when the scene
      // reference is empty.
      if (GameScene* s = gameScene.get())
        s->addKayaku(1);
      else
        StatusManager::Instance()->addKayaku(1);
      if (engine::Text* t = moneyText1.get()) t->setText("1");
      if (engine::RectTransform* r = moneyText1 ? moneyText1->gameObject().rectTransform() : nullptr)
        r->setAnchoredX(48);
      // The amount is the single text "1", so the other two amount texts are hidden.
      for (const auto* t : {&moneyText2, &moneyText3})
        if (engine::Text* text = t->get()) text->gameObject().setActive(false);
    } else {
      StatusManager::Instance()->addItems(itemNo, 1);
    }
  }
  playReveal(reveal);
}

void RouletteKanryouEnsyutsu::remapRefs(const engine::CloneMap& map) {
  KanryouEnsyutsu::remapRefs(map);
  for (auto* i : {&penguinImage, &itemWaku, &itemImage, &coinHeartNejiWaku, &presentIcon})
    map.remap(*i);
  for (auto* t : {&itemNameText, &itemSetsumeiText, &rouletteKanryouText, &moneyText1, &moneyText2, &moneyText3})
    map.remap(*t);
}
