/*
 * Presents the idle income together with the time behind it. The amount comes from the scene, the
 * time away and its paying limit come from the player's status in seconds, and `init` refills
 * every view from them.
 */
#include "board/progression/HouchiPop.h"

#include <string>

#include "app/WritingStyle.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

double HouchiPop::ownerMoney() const {
  const GameScene* scene = gameScene.get();
  return scene ? scene->houchiMoney : 0;
}

void HouchiPop::init() {
  BoardPop::init();
  const StatusManager* st = StatusManager::Instance();
  const int32_t away = st ? st->keikaSec : 0;
  // Without a status the limit falls back to 1, so the meter still has a valid divisor and shows
  // empty.
  const int32_t most = st ? st->getChudanTimeMax() : 1;
  WritingStyle::setMoneyTexts(ownerMoney(), moneyText1, moneyText2, moneyText3);
  // Whole minutes with the rest dropped: 150 seconds shows 2.
  if (engine::Text* t = houchiTimeText.get())
    t->setText(std::to_string(static_cast<int32_t>(static_cast<float>(away) / 60.0f)));
  const std::string maxMinutes = std::to_string(static_cast<int32_t>(static_cast<float>(most) / 60.0f));
  if (engine::Text* t = houchiTimeMaxText.get()) t->setText(maxMinutes);
  if (engine::Text* t = timeEndText.get()) t->setText(maxMinutes);
  // 1800 seconds away against a limit of 7200 fills a quarter; a limit of 0 leaves the meter empty
  // instead of dividing by it.
  if (engine::Image* m = meter.get())
    m->setFillAmount(most > 0 ? static_cast<float>(away) / static_cast<float>(most) : 0.0f);
}

void HouchiPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(rewardButton);
  map.remap(okButton);
  map.remap(meter);
  map.remap(moneyText1);
  map.remap(moneyText2);
  map.remap(moneyText3);
  map.remap(houchiTimeText);
  map.remap(houchiTimeMaxText);
  map.remap(timeEndText);
}
