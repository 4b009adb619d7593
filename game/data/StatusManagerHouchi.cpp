// The absence handling: the wall-clock stamps written when a play scene is left or the app is
// paused, and the idle income and timer catch-up when the player comes back.
#include "data/StatusManager.h"

#include <algorithm>
#include <cmath>

#include "app/MyUtil.h"
#include "data/MySQL.h"
#include "data/Pro.h"
#include "data/SaveValueReader.h"
#include "engine/core/Log.h"

using engine::Log;

namespace {

constexpr const char* kMoneyStamp = "deactiveTime_money";
constexpr const char* kOtherStamp = "deactiveTime_other";

}  // namespace

void StatusManager::houchiStart() {
  MySQL* so = saveStore();
  if (!stateInPlace_ || !so) {
    Log::warning("houchiStart: the state is not loaded yet; nothing is stamped");
    return;
  }
  deactiveTime_money = storedStamp(kMoneyStamp).value_or(MyUtil::GetMsec());
  deactiveTime_other = storedStamp(kOtherStamp).value_or(MyUtil::GetMsec());
  Pro* pro = Pro::Instance();
  if (pro->getDeactiveOK_money() > 0) {
    deactiveTime_money = MyUtil::GetMsec();
    so->data.insert_or_assign(kMoneyStamp, deactiveTime_money);
  }
  if (pro->getDeactiveOK_other() > 0) {
    deactiveTime_other = MyUtil::GetMsec();
    so->data.insert_or_assign(kOtherStamp, deactiveTime_other);
  }
  dataSave();
}

double StatusManager::houchiEnd() {
  if (!dataLoadCompleteFlg || !saveStore()) return 0;
  loadOK = saveStore()->data.count("loadOK") > 0;
  if (!loadOK) return 0;
  Pro* pro = Pro::Instance();
  const int32_t cap = getChudanTimeMax();
  keikaSec = idleSeconds(storedStamp(kMoneyStamp), cap);
  double income = 0;
  if (keikaSec < CHUDAN_TIME_MIN) {
    pro->setDeactiveOK_money(1);
  } else {
    income = spec * keikaSec;
    // Whatever spec holds, the income is a number from 0 to MONEY_MAX.
    income = std::isnan(income) ? 0 : std::clamp(income, 0.0, MONEY_MAX);
    if (income > 0) pro->setDeactiveOK_money(0);
  }
  deactiveTime_money = MyUtil::GetMsec();
  const int32_t seconds = idleSeconds(storedStamp(kOtherStamp), cap);
  pro->setDeactiveOK_other(1);
  deactiveTime_other = MyUtil::GetMsec();
  catchUpTimers(seconds);
  return income;
}

// The stored stamp of a key; nullopt (logged when present but unreadable) means "no stamp".
std::optional<int64_t> StatusManager::storedStamp(const char* key) const {
  auto it = saveStore()->data.find(key);
  if (it == saveStore()->data.end()) return std::nullopt;
  std::string reason;
  std::optional<int64_t> stamp = SaveValueReader::integer(it->second, reason);
  if (!stamp) Log::warning("セーブデータの ", key, " を読めません（", reason, "）: 不在時間なしとします");
  return stamp;
}

// Whole seconds from the stamp to now, from 0 (no stamp, a stamp in the future) up to cap.
int32_t StatusManager::idleSeconds(std::optional<int64_t> stamp, int32_t cap) const {
  if (!stamp) return 0;
  const int64_t seconds = MyUtil::getElapsedTime(*stamp) / 1000;
  return static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, std::max(cap, 0)));
}

// Counts the timers down by the seconds away at once, topping gunpowder up to
// KAYAKU_KAIFUKU_NUM and refilling empty capsules when their timers have run out. Timers may end
// below 0, which counts as run out.
void StatusManager::catchUpTimers(int32_t seconds) {
  if (loginBonusInterval > 0) loginBonusInterval -= seconds;
  if (kayakuInterval > 0) kayakuInterval -= seconds;
  if (kayakuInterval <= 0 && kayaku < KAYAKU_KAIFUKU_NUM) addKayaku(KAYAKU_KAIFUKU_NUM - kayaku);
  for (int32_t* timer :
       {&skillSpecUpTime, &skillMoneyGetTime, &skillNejiHeartTime, &skillSpecUpInterval,
        &skillMoneyGetInterval, &skillNejiHeartInterval, &worldHeartInterval, &worldNejiInterval,
        &moneyRewardInterval, &heartRewardInterval, &nejiRewardInterval, &gachaInterval})
    if (*timer > 0) *timer -= seconds;
  if (gachaNum <= 0 && gachaInterval <= 0) gachaNum = GACHA_NUM_MAX;
}
