/*
 * Offers money and hearts for videos and shows which of the two can be taken now. init() fixes
 * both amounts and writes them, then calls buttonUpdate(), which reads only the cooldowns.
 * buttonUpdate() can therefore be called again while the popup is open without changing the offer.
 */
#include "board/progression/MoneyHeartDougaRewardPop.h"

#include <string>

#include "app/MyClickManager.h"
#include "app/Tutility.h"
#include "app/WritingStyle.h"
#include "data/StatusManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// One reward's face: the icon and a live button, or the cooldown plate with its countdown.
void rewardFace(int32_t interval, engine::Image* button, engine::Image* plate, engine::Image* icon,
                engine::Text* countdown) {
  // The cooldown counts as over at zero and below. The plate and the icon always get opposite
  // states, so one replaces the other.
  const bool ready = interval <= 0;
  if (plate) plate->gameObject().setActive(!ready);
  if (icon) icon->gameObject().setActive(ready);
  if (!ready && countdown) countdown->setText(Tutility::secHenkan(interval));
  if (button) MyClickManager::Instance()->SetMouseEnable(&button->gameObject(), ready);
}

}  // namespace

void MoneyHeartDougaRewardPop::init() {
  BoardPop::init();
  const StatusManager* st = StatusManager::Instance();
  // An income of 50 per second gives 50 x 10800 = 540000. Without a StatusManager the offer is 0.
  moneyDougaRewardMoney = (st ? st->spec : 0) * StatusManager::MONEY_DOUGA_REWARD_SECOND;
  WritingStyle::setMoneyTexts(moneyDougaRewardMoney, moneyText1, moneyText2, moneyText3);
  heartDougaRewardHeart = StatusManager::HEART_DOUGA_REWARD_NUM;
  if (engine::Text* t = heartText.get()) t->setText(std::to_string(heartDougaRewardHeart));
  buttonUpdate();
}

void MoneyHeartDougaRewardPop::buttonUpdate() {
  const StatusManager* st = StatusManager::Instance();
  // With no state to read, both faces and their click states stay as they are.
  if (!st) return;
  rewardFace(st->moneyRewardInterval, moneyRewardButton.get(), moneyIntervalWaku.get(), moneyImage.get(),
             moneyIntervalText.get());
  rewardFace(st->heartRewardInterval, heartRewardButton.get(), heartIntervalWaku.get(), heartImage.get(),
             heartIntervalText.get());
}

void MoneyHeartDougaRewardPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(bg);
  map.remap(moneyRewardButton);
  map.remap(heartRewardButton);
  map.remap(returnButton);
  map.remap(moneyIntervalWaku);
  map.remap(heartIntervalWaku);
  map.remap(moneyImage);
  map.remap(heartImage);
  map.remap(moneyText1);
  map.remap(moneyText2);
  map.remap(moneyText3);
  map.remap(heartText);
  map.remap(moneyIntervalText);
  map.remap(heartIntervalText);
}
