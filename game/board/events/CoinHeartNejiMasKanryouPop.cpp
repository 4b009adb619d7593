/*
 * Credits the chosen offer while opening and shows what was given. The open with an argument
 * stores the item number first, because BoardPop::open runs init, which reads it. The amounts come
 * from the fields of the choice popup, not from a new draw. Every run of init credits again, so
 * open it once per choice.
 */
#include "board/events/CoinHeartNejiMasKanryouPop.h"

#include <string>

#include "app/WritingStyle.h"
#include "board/events/CoinHeartNejiMasKakuninPop.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void placeX(const engine::Ref<engine::Text>& text, float x) {
  if (engine::Text* t = text.get()) t->gameObject().rectTransform()->setAnchoredX(x);
}

void show(const engine::Ref<engine::Text>& text, bool on) {
  if (engine::Text* t = text.get()) t->gameObject().setActive(on);
}

}  // namespace

void CoinHeartNejiMasKanryouPop::open(int32_t itemNoTemp) {
  itemNo = itemNoTemp;
  BoardPop::open();
}

void CoinHeartNejiMasKanryouPop::init() {
  BoardPop::init();
  GameScene* scene = gameScene.get();
  StatusManager* status = scene ? scene->statusManager : nullptr;
  const CoinHeartNejiMasKakuninPop* offer = scene ? scene->coinHeartNejiMasKakuninPop.get() : nullptr;
  // Leaves before anything is credited; the icon and texts keep their previous content.
  if (!status || !offer) return;
  const char* icon = nullptr;
  // The currency numbers start one above the base, so with a base of 50 item 52 gives 2, hearts.
  switch (itemNo - StatusManager::TSUUKA_ITEM_INDEX_ADD) {
    case 1:
      icon = "アイテムポップ用アイコン_コイン";
      status->addMoney(offer->getMoney);
      WritingStyle::setMoneyTexts(offer->getMoney, moneyText1, moneyText2, moneyText3);
      // Money takes three texts side by side, so the main number moves left; a plain count stands
      // alone at 48.
      placeX(moneyText1, -16.8f);
      show(moneyText2, true);
      show(moneyText3, true);
      break;
    case 2:
    case 3: {
      const bool heart = itemNo - StatusManager::TSUUKA_ITEM_INDEX_ADD == 2;
      icon = heart ? "アイテムポップ用アイコン_ハート" : "アイテムポップ用アイコン_ねじ";
      const int32_t amount = heart ? offer->getHeart : offer->getNeji;
      if (heart)
        status->addHeart(amount);
      else
        status->addNeji(amount);
      if (engine::Text* t = moneyText1.get()) t->setText(std::to_string(amount));
      placeX(moneyText1, 48);
      // The same texts serve all three presents, so the decimals and unit of an earlier money
      // present must be hidden here, and the money case shows them again.
      show(moneyText2, false);
      show(moneyText3, false);
      break;
    }
    default:
      // Returning here keeps the null icon name from reaching the atlas lookup below.
      return;
  }
  engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  if (engine::Image* i = presentIcon.get(); i && atlas) i->setSprite(atlas->find(icon));
}

void CoinHeartNejiMasKanryouPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(closeButton);
  map.remap(presentIcon);
  map.remap(moneyText1);
  map.remap(moneyText2);
  map.remap(moneyText3);
}
