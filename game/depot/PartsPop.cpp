/*
 * Shows the detail popup of one part: its pictures, description, price and the button that spends
 * screws on it. open stores the part number that init and buttonUpdate later read. setPartsIcons
 * is a free function because the rows of the parts list draw their three pictures by the same
 * rule.
 */
#include "depot/PartsPop.h"

#include "app/Tutility.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "data/TrainPartsData.h"
#include "depot/DepotArt.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Picture "b" stands for a look not yet reached. At level 2 the icons are "a", the level 2 picture
// and "b"; at level 0 all three are "b". With fewer than three icons nothing is drawn.
void setPartsIcons(const std::vector<engine::Ref<engine::Image>>& icons, int32_t n, int32_t level) {
  if (icons.size() < 3) return;
  DepotArt::setImage(icons[0], DepotArt::baseIcon(n, level < 1 ? "b" : "a"));
  DepotArt::setImage(icons[1], level > 1 ? DepotArt::levelPicture(n, 2) : DepotArt::baseIcon(n, "b"));
  DepotArt::setImage(icons[2], level > 2 ? DepotArt::levelPicture(n, 3) : DepotArt::baseIcon(n, "b"));
}

// The number is stored before the base opens, since BoardPop::open is not given it and init reads
// the field.
void PartsPop::open(int32_t trainPartsNoTemp) {
  trainPartsNo = trainPartsNoTemp;
  BoardPop::open();
}

void PartsPop::init() {
  BoardPop::init();
  DepotArt::show(partsImage, true);
  const int32_t n = trainPartsNo;
  const int32_t level = DepotArt::partsLevel(n);
  setPartsIcons(partsIcons, n, level);
  const auto& datas = Pro::Instance()->trainPartsDatas;
  if (const TrainPartsData* d = n >= 0 && static_cast<std::size_t>(n) < datas.size() ? datas[static_cast<std::size_t>(n)].get() : nullptr) {
    DepotArt::setText(partsNameText, d->name());
    DepotArt::setText(setsumeiText, Tutility::kaigyoHenkan(d->setsumei()));
  }
  DepotArt::setText(nejiPriceText, std::to_string(StatusManager::TRAIN_PARTS_LVUP_PRICE));
  DepotArt::setText(skillText, level < 1 ? DepotArt::MISEIBI_TEXT : DepotArt::KOUKA_TEXT);
  // An empty name means there is no picture to set, and the image keeps its earlier content.
  if (const std::string picture = DepotArt::levelPicture(n, level); !picture.empty())
    DepotArt::setImage(partsImage, picture);
  buttonUpdate();
}

// At the highest level there is nothing left to buy and the button disappears. Below it the button
// is shown again explicitly, because the popup may have been used for a finished part before.
void PartsPop::buttonUpdate() {
  if (DepotArt::partsLevel(trainPartsNo) >= StatusManager::TRAIN_PARTS_LV_MAX) {
    DepotArt::show(okButton, false);
    return;
  }
  DepotArt::show(okButton, true);
  // Holding exactly the price is enough. The button then still follows buttonEnable, so it stays
  // off while the popup's input is off.
  if (StatusManager::Instance()->neji < StatusManager::TRAIN_PARTS_LVUP_PRICE) {
    DepotArt::setImage(okButton, "車両基地_ねじ入れるボタンb");
    DepotArt::enable(okButton, false);
  } else {
    DepotArt::setImage(okButton, "車両基地_ねじ入れるボタンa");
    DepotArt::enable(okButton, buttonEnable);
  }
}

void PartsPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(bg);
  for (auto* i : {&returnButton, &okButton, &partsImage})
    map.remap(*i);
  for (auto& i : partsIcons)
    map.remap(i);
  for (auto* t : {&partsNameText, &setsumeiText, &skillText, &nejiPriceText})
    map.remap(*t);
}
