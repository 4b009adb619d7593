/*
 * Pays a coin, heart or screw prize as soon as it is called and writes the amount into up to three
 * texts. The money goes through the scene when there is one and straight to StatusManager
 * otherwise. The same texts serve both layouts, so each branch sets the position and visibility it
 * needs.
 */
#include "board/events/KanryouPrize.h"

#include "app/MyUtil.h"
#include "app/WritingStyle.h"
#include "board/events/RouletteKanryouEnsyutsu.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void setX(const engine::Ref<engine::Text>& t, float x) {
  if (engine::RectTransform* r = t ? t->gameObject().rectTransform() : nullptr) r->setAnchoredX(x);
}

void show(const engine::Ref<engine::Text>& t, bool on) {
  if (engine::Text* text = t.get()) text->gameObject().setActive(on);
}

}  // namespace

bool KanryouPrize::grant(GameScene* scene, int32_t itemNo, const engine::Ref<engine::Text>& t1,
                         const engine::Ref<engine::Text>& t2, const engine::Ref<engine::Text>& t3) {
  StatusManager* st = StatusManager::Instance();
  if (itemNo == 51) {
    // Income per second times the rolled seconds: a `spec` of 10 and a roll of 2000 pay 20000.
    const double amount = st->spec * MyUtil::xGetRandom(StatusManager::MAS_COIN_MONEY_SECOND_MIN,
                                                        StatusManager::MAS_COIN_MONEY_SECOND_MAX);
    if (scene)
      scene->addMoney(amount);
    else
      st->addMoney(amount);
    WritingStyle::setMoneyTexts(amount, t1, t2, t3);
    setX(t1, -16.8f);
    // An earlier heart or screw prize may have hidden these two.
    show(t2, true);
    show(t3, true);
    return true;
  }
  // Nothing has been rolled, paid or written yet, so false leaves everything unchanged.
  if (itemNo != 52 && itemNo != 53) return false;
  const bool heart = itemNo == 52;
  const int32_t roll = heart ? MyUtil::xGetRandom(StatusManager::MAS_HEART_MIN, StatusManager::MAS_HEART_MAX)
                             : MyUtil::xGetRandom(StatusManager::MAS_NEJI_MIN, StatusManager::MAS_NEJI_MAX);
  const int32_t amount = RouletteKanryouEnsyutsu::heartNejiAmount(roll, st->skillNejiHeartTime > 0);
  if (heart) {
    if (scene)
      scene->addHeart(amount);
    else
      st->addHeart(amount);
  } else if (scene) {
    scene->addNeji(amount);
  } else {
    st->addNeji(amount);
  }
  if (engine::Text* t = t1.get()) t->setText(std::to_string(amount));
  setX(t1, 48);
  show(t2, false);
  show(t3, false);
  return true;
}
