/*
 * Runs one row of the parts list: it shows a part's pictures and prices and turns a short, still
 * press on a variant button into bit 1 of onButtonFlg. partsChildInit binds the row to a part and
 * may run many times on the same row, while the press handlers are attached once in onStart. The
 * handlers share kyoukaButtonDownFlg with buttonUpdate, which clears it when a button goes dead,
 * so a press already begun does not count on release.
 */
#include "depot/PartsChild.h"

#include <cmath>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "data/TrainPartsData.h"
#include "depot/DepotArt.h"
#include "depot/SyaryoukichiScene.h"
#include "depot/PartsPop.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PartsChild::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  for (std::size_t k = 0; k < kyoukaButtons.size(); ++k) {
    engine::Image* b = kyoukaButtons[k].get();
    if (!b) continue;
    engine::GameObject* g = &b->gameObject();
    // The press only notes time and position. Whether it was a tap is decided on release, and
    // moving or leaving the button in between cancels it.
    cm->addEventListenerDownUp(
        g,
        [this](const MouseEvent& e) {
          kyoukaButtonDownFlg = 1;
          downTime = downKeizokuTime = world().clock().ticks();
          downKeizokuFlg = 0;
          downXY = {e.x, e.y};
        },
        [this](const MouseEvent&) {
          // The comparison is strict: a release exactly at the time limit is no longer a tap.
          if (world().clock().ticks() - downTime < StatusManager::SCROLL_CLICK_MOKUHYOU_TIME && kyoukaButtonDownFlg > 0)
            onButtonFlg |= 1;
          kyoukaButtonDownFlg = 0;
        });
    cm->addEventListenerMove(g, [this](const MouseEvent& e) {
      // Reaching the distance on one axis is enough. The flag is not set again by moving back, so
      // a drag that returns to its start stays cancelled.
      if (std::abs(e.x - downXY.x) >= StatusManager::SCROLL_MOVE_DISTANCE ||
          std::abs(e.y - downXY.y) >= StatusManager::SCROLL_MOVE_DISTANCE)
        kyoukaButtonDownFlg = 0;
    });
    cm->addEventListenerOut(g, [this](const MouseEvent&) { kyoukaButtonDownFlg = 0; });
    cm->setKey(g, static_cast<int32_t>(k) + 1);
    cm->setIsBubbleEvent(g, true);
    cm->setDownMeido(g, 1);
  }
}

// Order matters: buttonSetMouseEnable turns on all the buttons alike, and the closing buttonUpdate
// then narrows that to what the level and the screws allow.
void PartsChild::partsChildInit(int32_t indexTemp) {
  index = indexTemp;
  buttonSetMouseEnable(true);
  const int32_t n = index;
  const int32_t level = DepotArt::partsLevel(n);
  DepotArt::setText(partsNoText, std::to_string(n));
  const auto& datas = Pro::Instance()->trainPartsDatas;
  // A number outside the table, or an empty entry in it, leaves the name text untouched.
  if (const TrainPartsData* d = n >= 0 && static_cast<std::size_t>(n) < datas.size() ? datas[static_cast<std::size_t>(n)].get() : nullptr)
    DepotArt::setText(nameText, d->name());
  setPartsIcons(partsImages, n, level);
  for (const auto& t : kyoukaPriceTexts)
    DepotArt::setText(t, std::to_string(StatusManager::TRAIN_PARTS_LVUP_PRICE));
  DepotArt::show(kaihou, level >= 1);
  DepotArt::show(mikaihou, level < 1);
  buttonUpdate();
}

// Button k leads from level k to k + 1, so it is hidden once the level is above k, usable when
// equal and greyed when below. At level 1 button 0 is hidden, button 1 can be bought and button 2
// is greyed without a price; at level 3 all of the first three are hidden.
void PartsChild::buttonUpdate() {
  const int32_t level = DepotArt::partsLevel(index);
  if (level < 1) {
    // An unmaintained part has no variant to make: its buttons (inside the hidden maintained
    // panel) stay dead, also in a recycled row that showed a maintained part before.
    for (const auto& b : kyoukaButtons)
      DepotArt::enable(b, false);
    kyoukaButtonDownFlg = 0;
    return;
  }
  const bool pays = StatusManager::Instance()->neji >= StatusManager::TRAIN_PARTS_LVUP_PRICE;
  for (std::size_t k = 0; k < kyoukaButtons.size(); ++k) {
    const auto& button = kyoukaButtons[k];
    // The price list may be shorter than the button list; an empty reference then stands in for
    // the missing text.
    const engine::Ref<engine::Text> price = k < kyoukaPriceTexts.size() ? kyoukaPriceTexts[k] : engine::Ref<engine::Text>{};
    const int32_t kk = static_cast<int32_t>(k);
    if (level > kk) {
      DepotArt::show(button, false);
      DepotArt::enable(button, false);
      continue;
    }
    DepotArt::show(button, true);
    if (level < kk) {
      DepotArt::show(price, false);
      DepotArt::setImage(button, "パーツリスト_整備ボタンe");
      DepotArt::enable(button, false);
      kyoukaButtonDownFlg = 0;
    } else {
      DepotArt::show(price, true);
      DepotArt::setImage(button, pays ? "パーツリスト_整備ボタンb" : "パーツリスト_整備ボタンd");
      // Enough screws alone do not make the button live: the row must also be enabled. The picture
      // follows the screws only, so a row switched off for a moment does not look unaffordable.
      DepotArt::enable(button, pays && buttonEnable);
      if (!pays) kyoukaButtonDownFlg = 0;
    }
  }
}

// Ignores level and screws. The stored flag is what a later buttonUpdate goes by, and that call is
// needed to apply the level rules again.
void PartsChild::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  for (const auto& b : kyoukaButtons)
    DepotArt::enable(b, enable);
}

void PartsChild::remapRefs(const engine::CloneMap& map) {
  map.remap(syaryoukichiScene);
  map.remap(kaihou);
  map.remap(mikaihou);
  map.remap(partsNoText);
  map.remap(nameText);
  for (auto* list : {&partsImages, &kyoukaButtons})
    for (auto& i : *list)
      map.remap(i);
  for (auto& t : kyoukaPriceTexts)
    map.remap(t);
}
