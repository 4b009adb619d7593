/*
 * Fills and opens the confirmation popups for a maintenance and for a colour variant. open stores
 * the part number, init turns it into picture, name, question and the income texts before and
 * after, and the variant popup reuses all of that, adding its price and its own wording through
 * the virtual question().
 */
#include "depot/PartsSeibiPop.h"

#include "app/WritingStyle.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "data/TrainPartsData.h"
#include "depot/DepotArt.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PartsSeibiPop::open(int32_t partsNoTemp) {
  partsNo = partsNoTemp;
  BoardPop::open();
}

void PartsSeibiPop::init() {
  BoardPop::init();
  const int32_t n = partsNo;
  DepotArt::setImage(partsImage, DepotArt::baseIcon(n, "a"));
  const auto& datas = Pro::Instance()->trainPartsDatas;
  // A part number outside the master data leaves the name text as it was.
  if (const TrainPartsData* d = n >= 0 && static_cast<std::size_t>(n) < datas.size() ? datas[static_cast<std::size_t>(n)].get() : nullptr)
    DepotArt::setText(partsNameText, "ネジを使って\n" + d->name() + question());
  DepotArt::setText(koukaText, DepotArt::KOUKA_TEXT);
  beforeSpec = StatusManager::Instance()->spec;
  WritingStyle::setMoneyTexts(beforeSpec, beforeMoneyText1, beforeMoneyText2, beforeMoneyText3);
  // A preview only: an income of 200 per second is shown as 300 afterwards, and nothing but
  // beforeSpec is stored.
  WritingStyle::setMoneyTexts(beforeSpec * 1.5, afterMoneyText1, afterMoneyText2, afterMoneyText3);
}

void PartsSeibiPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(bg);
  for (auto* i : {&yesButton, &returnButton, &partsImage})
    map.remap(*i);
  for (auto* t : {&partsNameText, &koukaText, &beforeMoneyText1, &beforeMoneyText2, &beforeMoneyText3,
                  &afterMoneyText1, &afterMoneyText2, &afterMoneyText3})
    map.remap(*t);
}

void PartsKyoukaPop::init() {
  PartsSeibiPop::init();
  DepotArt::setText(seibiPriceText, std::to_string(StatusManager::TRAIN_PARTS_LVUP_PRICE));
}

void PartsKyoukaPop::remapRefs(const engine::CloneMap& map) {
  PartsSeibiPop::remapRefs(map);
  map.remap(seibiPriceText);
}
