/*
 * Fills the build offer, the build confirmation and the extension popup for one station from its
 * master row and the player state. Each init runs the base init first and leaves its widgets as
 * they were when the number has no master row. Prices come from getLvupPrice, where level 0 means
 * the build price, and incomes from getSpec times the shared multiplier.
 */
#include <string>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/WritingStyle.h"
#include "board/progression/StationArt.h"
#include "board/progression/StationKaihouJoukenTasseiPop.h"
#include "board/progression/StationRules.h"
#include "board/progression/StationZouchikuPop.h"
#include "data/StatusManager.h"

void StationKaihouJoukenTasseiPop::init() {
  BoardPop::init();
  const StationData* data = StationRules::data(stationNo);
  if (!data) return;
  const std::string n = std::to_string(stationNo);
  StationArt::setText(stationNameText, data->name());
  StationArt::setText(penguinNameText, data->penguinName());
  // The station has no level yet, so the income is quoted for level 1 at rank 1, the state it has
  // right after building.
  WritingStyle::setMoneyTexts(data->getSpec(1, 1) * StatusManager::Instance()->specBairitsu, specText1, specText2,
                              specText3);
  WritingStyle::setMoneyTexts(data->getLvupPrice(0), priceText1, priceText2, priceText3);
  StationArt::setImage(stationIcon, "各駅のアイコン" + n + "a");
  StationArt::setImage(penguinIcon, "ペンギンアイコン_" + n);
  buttonUpdate();
}

void StationKaihouJoukenTasseiPop::buttonUpdate() {
  const StationData* data = StationRules::data(stationNo);
  if (!data) return;
  // Money equal to the price is enough: a price of 500 with 500 in hand enables the button. Only
  // the station number and the money matter here, so this can run again without a full init.
  const bool affordable = data->getLvupPrice(0) <= StatusManager::Instance()->money;
  StationArt::setImage(yesButton, affordable ? "ポップ画面_建設ボタンa" : "ポップ画面_建設ボタンb", true);
  StationArt::enable(yesButton, affordable);
}

void StationKaihouJoukenTasseiPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  // Images and texts need separate loops because a braced list deduces a single element type. A
  // new reference member has to be added to the loop of its type, or it is not remapped for a
  // clone.
  for (auto* r : {&yesButton, &noButton, &stationIcon, &penguinIcon})
    map.remap(*r);
  for (auto* r : {&stationNameText, &penguinNameText, &specText1, &specText2, &specText3, &priceText1, &priceText2,
                  &priceText3})
    map.remap(*r);
}

void StationKaihouEnjoPop::init() {
  BoardPop::init();
  if (const StationData* data = StationRules::data(stationNo))
    WritingStyle::setMoneyTexts(data->getLvupPrice(0), priceText1, priceText2, priceText3);
}

void StationKaihouEnjoPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  for (auto* r : {&bg, &yesButton, &returnButton})
    map.remap(*r);
  for (auto* r : {&priceText1, &priceText2, &priceText3})
    map.remap(*r);
}

void StationZouchikuPop::onStart() {
  BoardPop::onStart();
  // The return button is not among the switched buttons: it stays live while the popup closes.
  if (engine::Image* r = returnButton.get()) {
    MyClickManager* cm = MyClickManager::Instance();
    // The bit is or-ed in, so a press does not wipe another bit that is still waiting to be read.
    cm->addEventListener(&r->gameObject(), [this](const MouseEvent&) { onButtonFlg |= 4; });
    cm->setDownMeido(&r->gameObject(), 1);
  }
}

void StationZouchikuPop::init() {
  BoardPop::init();
  const StationData* data = StationRules::data(stationNo);
  if (!data) return;
  const int32_t level = StationRules::level(stationNo);
  const int32_t rank = StationRules::rank(stationNo);
  const double bairitsu = StatusManager::Instance()->specBairitsu;
  StationArt::setImage(stationIcon, "各駅のアイコン" + std::to_string(stationNo) + "a");
  StationArt::setText(stationZouchikuText, "増築して駅を発展させましょう！");
  StationArt::setText(stationNameText, data->name());
  WritingStyle::setMoneyTexts(data->getLvupPrice(level), zouchikuPriceText1, zouchikuPriceText2, zouchikuPriceText3);
  WritingStyle::setMoneyTexts(data->getSpec(level, rank) * bairitsu, specBeforeText1, specBeforeText2,
                              specBeforeText3);
  // Before and after differ in rank only. At level 200 and rank 1 the popup compares getSpec(200,
  // 1) with getSpec(200, 2), so the gain shown is that of the extension alone.
  WritingStyle::setMoneyTexts(data->getSpec(level, rank + 1) * bairitsu, specAfterText1, specAfterText2,
                              specAfterText3);
}

void StationZouchikuPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  for (auto* r : {&bg, &yesButton, &returnButton, &stationIcon})
    map.remap(*r);
  for (auto* r : {&stationZouchikuText, &stationNameText, &zouchikuPriceText1, &zouchikuPriceText2,
                  &zouchikuPriceText3, &specBeforeText1, &specBeforeText2, &specBeforeText3, &specAfterText1,
                  &specAfterText2, &specAfterText3})
    map.remap(*r);
}
