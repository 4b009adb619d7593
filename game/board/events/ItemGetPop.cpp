/*
 * Turns the board's pickup lists into prize slots and credits them while the popup opens. The path
 * is merge, then layoutSlots, then one grant per slot, which writes the texts and adds the amount
 * to the scene. The lists are only read here, not cleared, so another init with the same lists
 * credits them again.
 */
#include "board/events/ItemGetPop.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "app/InvariantNumber.h"
#include "app/WritingStyle.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Slot positions by number of prizes, relative to the frame.
constexpr glm::vec2 kLayouts[ItemGetPop::SLOT_NUM][ItemGetPop::SLOT_NUM] = {
    {{0, -22}},
    {{-112, -22}, {112, -22}},
    {{0, 62}, {-112, -107}, {112, -107}},
    {{-112, 62}, {112, 62}, {-112, -107}, {112, -107}},
};

void setText(const engine::Ref<engine::Text>& text, const std::string& s) {
  if (engine::Text* t = text.get()) t->setText(s);
}

void show(const engine::Ref<engine::Text>& text, bool on) {
  if (engine::Text* t = text.get()) t->gameObject().setActive(on);
}

void place(const engine::Ref<engine::Text>& text, glm::vec2 p) {
  if (engine::Text* t = text.get()) t->gameObject().rectTransform()->setAnchoredPosition(p);
}

// The amount truncated toward zero, kept inside the range of a count.
int32_t wholeAmount(double v) {
  // NaN would pass both range checks below and reach the cast, which is undefined for it.
  if (std::isnan(v)) return 0;
  const double t = std::trunc(v);
  // The limits are tested on the double, because casting a value outside the range of int32_t is
  // undefined.
  if (t >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  if (t <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  return static_cast<int32_t>(t);
}

}  // namespace

// Items 51, 52, 51 with amounts 10, 3, 5 become 51, 52 with 15, 3. The outputs are cleared before
// the inputs are read, so they must be different vectors. The linear search suits the handful of
// items a move brings.
void ItemGetPop::merge(const std::vector<int32_t>& nos, const std::vector<double>& values,
                       std::vector<int32_t>& outNos, std::vector<double>& outValues) {
  outNos.clear();
  outValues.clear();
  const std::size_t count = std::min(nos.size(), values.size());
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t k = 0;
    while (k < outNos.size() && outNos[k] != nos[i])
      ++k;
    if (k < outNos.size()) {
      outValues[k] += values[i];
    } else {
      outNos.push_back(nos[i]);
      outValues.push_back(values[i]);
    }
  }
}

// The slot counts from 0 and is not checked: it must be below SLOT_NUM, which the cut in init
// ensures.
ItemGetPop::MoneyTexts& ItemGetPop::moneyTexts(int32_t slot) {
  std::array<MoneyTexts*, SLOT_NUM> lists{&moneyTexts1, &moneyTexts2, &moneyTexts3, &moneyTexts4};
  return *lists[static_cast<std::size_t>(slot)];
}

void ItemGetPop::init() {
  BoardPop::init();
  GameScene* scene = gameScene.get();
  if (!scene) return;
  std::vector<int32_t> nos;
  std::vector<double> values;
  merge(scene->masGetItemNos, scene->masGetItemValues, nos, values);
  // The board queues only the four currencies, so at most four distinct items arrive.
  if (nos.size() > SLOT_NUM) {
    engine::Log::error("アイテムゲットの種類が多すぎます: ", static_cast<int32_t>(nos.size()));
    // Keeps every later slot index and the layout table in bounds; items beyond the fourth are
    // neither shown nor credited.
    nos.resize(SLOT_NUM);
  }
  const auto n = static_cast<int32_t>(nos.size());
  layoutSlots(n);
  for (int32_t i = 0; i < n; ++i)
    grant(i, nos[i], values[i]);
}

void ItemGetPop::layoutSlots(int32_t n) {
  // The previous opening may have used more slots, so all frames are hidden before the needed ones
  // are shown.
  for (const engine::Ref<engine::Image>& w : itemWakus)
    if (engine::Image* frame = w.get()) frame->gameObject().setActive(false);
  // With no prizes the row index n - 1 would be -1.
  if (n < 1) return;
  for (int32_t i = 0; i < n; ++i) {
    engine::Image* frame = itemWakus[static_cast<std::size_t>(i)].get();
    if (!frame) continue;
    frame->gameObject().setActive(true);
    // The row is chosen by the number of prizes: with three, slot 0 sits centred at the top and
    // slots 1 and 2 sit below it at -112 and 112.
    frame->gameObject().rectTransform()->setAnchoredPosition(kLayouts[n - 1][i]);
  }
}

// Crediting does not depend on the view: a missing frame, icon or text only skips its own drawing.
// The scene must exist, which init has checked.
void ItemGetPop::grant(int32_t i, int32_t k, double v) {
  const auto slot = static_cast<std::size_t>(i);
  const Pro* pro = Pro::Instance();
  // An unknown number or an empty entry leaves the name blank.
  const bool known = k >= 0 && static_cast<std::size_t>(k) < pro->itemDatas.size() && pro->itemDatas[k];
  setText(itemNameTexts[slot], known ? pro->itemDatas[k]->name() : std::string());
  if (engine::Image* icon = itemImages[slot].get()) {
    icon->setSprite(pro->getItemSprite(k));
    // Comes after setSprite because the size is taken from the sprite just set.
    icon->setNativeSize();
  }
  MoneyTexts& texts = moneyTexts(i);
  GameScene& scene = *gameScene;
  constexpr int32_t base = StatusManager::TSUUKA_ITEM_INDEX_ADD;
  // Money leaves through this branch with its fraction intact; the other currencies are cut to
  // whole counts below.
  if (k == base + 1) {
    WritingStyle::setMoneyTexts(v, texts[0], texts[1], texts[2]);
    for (const engine::Ref<engine::Text>& t : texts)
      show(t, true);
    place(texts[0], {-22, -23});
    engine::Log::info("アイテムゲット：", k, " ", InvariantNumber::toText(v));
    scene.addMoney(v);
    return;
  }
  // Hearts and screws take the skill's multiplier as the popup opens; gunpowder never does.
  if ((k == base + 2 || k == base + 3) && scene.statusManager->skillNejiHeartTime > 0)
    v *= static_cast<double>(StatusManager::SKILL_NEJI_HEART_BAIRITSU);
  const int32_t amount = wholeAmount(v);
  setText(texts[0], std::to_string(amount));
  place(texts[0], {27, -23});
  // A count needs only the first text; the other two may still show the decimals and unit of an
  // earlier money prize in this slot.
  show(texts[1], false);
  show(texts[2], false);
  engine::Log::info("アイテムゲット：", k, " ", amount);
  if (k == base + 2)
    scene.addHeart(amount);
  else if (k == base + 3)
    scene.addNeji(amount);
  else if (k == base + 4)
    scene.addKayaku(amount);
  else
    engine::Log::error("アイテムゲットに通貨でないアイテムがあります: ", k);
}
