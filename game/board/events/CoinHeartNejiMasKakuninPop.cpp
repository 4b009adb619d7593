/*
 * Draws the three offers on each opening and keeps them in getMoney, getHeart and getNeji. The
 * present popup later reads these same fields, so what was shown is what gets credited. Another
 * init replaces all three, so the popup must not be reopened between the choice and the grant.
 */
#include "board/events/CoinHeartNejiMasKakuninPop.h"

#include <string>

#include "app/MyUtil.h"
#include "app/WritingStyle.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

int32_t CoinHeartNejiMasKakuninPop::skillBairitsu(int32_t drawn, bool skill) {
  double h = drawn;
  if (skill) h *= static_cast<double>(StatusManager::SKILL_NEJI_HEART_BAIRITSU);
  return static_cast<int32_t>(h);
}

void CoinHeartNejiMasKakuninPop::init() {
  BoardPop::init();
  const GameScene* scene = gameScene.get();
  // Without a scene or status the income counts as 0 and the skill as off: the money offer is 0,
  // hearts and screws are still drawn.
  const StatusManager* status = scene ? scene->statusManager : nullptr;
  const double spec = status ? status->spec : 0;
  const bool skill = status && status->skillNejiHeartTime > 0;
  using S = StatusManager;
  // Income per second times a drawn number of seconds: an income of 10 and a draw of 2000 offer
  // 20000.
  getMoney = spec * MyUtil::xGetRandom(S::MAS_COIN_MONEY_SECOND_MIN, S::MAS_COIN_MONEY_SECOND_MAX);
  WritingStyle::setMoneyTexts(getMoney, moneyText1, moneyText2, moneyText3);
  getHeart = skillBairitsu(MyUtil::xGetRandom(S::MAS_HEART_MIN, S::MAS_HEART_MAX), skill);
  if (engine::Text* t = heartText.get()) t->setText(std::to_string(getHeart));
  getNeji = skillBairitsu(MyUtil::xGetRandom(S::MAS_NEJI_MIN, S::MAS_NEJI_MAX), skill);
  if (engine::Text* t = nejiText.get()) t->setText(std::to_string(getNeji));
}

void CoinHeartNejiMasKakuninPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(moneyButton);
  map.remap(heartButton);
  map.remap(nejiButton);
  map.remap(moneyText1);
  map.remap(moneyText2);
  map.remap(moneyText3);
  map.remap(heartText);
  map.remap(nejiText);
}
