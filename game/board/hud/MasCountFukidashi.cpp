/*
 * Fills and pops in the bubble for one map cell. open() checks the cell, hides the optional parts,
 * picks a filler by the cell's item number, then places the bubble and starts its scale tween. The
 * fillers switch on just what their kind needs, so they depend on that hiding having run first.
 * They share one caption text, so they set its alignment afresh. A tap on the warp button is left
 * as a bit in onButtonFlg.
 */
#include "board/hud/MasCountFukidashi.h"

#include <initializer_list>
#include <string>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "app/Tutility.h"
#include "app/WritingStyle.h"
#include "board/hud/MapUI.h"
#include "board/scene/BoardTap.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using SM = StatusManager;
using TextRef = engine::Ref<engine::Text>;
using ImageRef = engine::Ref<engine::Image>;

void show(engine::GameObject* g, bool on) {
  if (g) g->setActive(on);
}
void show(const ImageRef& i, bool on) {
  show(i ? &i->gameObject() : nullptr, on);
}
void show(const TextRef& t, bool on) {
  show(t ? &t->gameObject() : nullptr, on);
}

// Also sets the text object active, so by default filling a text that open() has hidden brings it
// back into view.
void setText(const TextRef& text, const std::string& s, bool visible = true) {
  if (engine::Text* t = text.get()) {
    t->setText(s);
    t->gameObject().setActive(visible);
  }
}

void setAlign(const TextRef& text, engine::TextAnchor a) {
  if (engine::Text* t = text.get()) t->setAlignment(a);
}

void placeFrameY(const ImageRef& frame, float y) {
  if (engine::Image* f = frame.get()) f->gameObject().rectTransform()->setAnchoredY(y);
}

}  // namespace

void MasCountFukidashi::onCreate() {
  thisRectTransform = gameObject().rectTransform();
}

void MasCountFukidashi::onStart() {
  engine::Image* button = warpButton.get();
  if (!button) return;
  BoardTap::listen(&button->gameObject(), {warpButtonDownFlg, downTime, downXY},
                   [this](const MouseEvent&) { onButtonFlg |= 1; });
}

void MasCountFukidashi::open(PlaceXY cell) {
  const Pro* pro = Pro::Instance();
  // The row is tested before it is used as an index, and the column against that row's own length.
  // A bad cell is logged and leaves the bubble and the stored cell as they were.
  if (cell.y < 0 || static_cast<std::size_t>(cell.y) >= pro->mapDatas.size() || cell.x < 0 ||
      static_cast<std::size_t>(cell.x) >= pro->mapDatas[cell.y].size()) {
    engine::Log::error("吹き出しのマスが地図の外です: ", cell.x, ", ", cell.y);
    return;
  }
  currentMapMasItemImageXY = cell;
  const int32_t n = pro->mapDatas[cell.y][cell.x].itemNo();
  for (const ImageRef* i : {&stationNoImage, &kensetsuPriceWaku, &warpButton, &check1, &check2})
    show(*i, false);
  for (const TextRef* t : {&stationNoText, &stationNameText, &kensetsuPriceWakuText, &kensetsuPriceText4})
    show(*t, false);
  // Bounds are inclusive and each test relies on the ones above having failed, so their order
  // matters: a number equal to TSUUKA_ITEM_INDEX_ADD is still handled as a station.
  if (n <= SM::TSUUKA_ITEM_INDEX_ADD)
    fillStation(n);
  else if (n <= SM::ANIMAL_ITEM_INDEX_ADD)
    fillItem(n);
  else if (n <= SM::OJAMA_ITEM_INDEX_ADD)
    fillAnimal();
  else if (n <= SM::PENGUIN_GET_ITEM_INDEX_ADD)
    fillOjama(n);
  else if (n <= SM::TRAIN_PARTS_ITEM_INDEX_ADD)
    fillItem(n);

  gameObject().setActive(true);
  const float height = thisRectTransform ? thisRectTransform->size().y : 0;
  const glm::vec2 centre = MapUI::cellCenter(cell.x, cell.y);
  if (thisRectTransform) thisRectTransform->setAnchoredPosition({centre.x, centre.y + height / 2});
  // The scale starts at zero and the old sequence is killed before a new one is made, so that a
  // quick second open() does not leave two tweens writing the same scale. The pop takes 0.4 s: 0.2
  // up to 1.2, then 0.2 back to 1.
  transform().setLocalScale(glm::vec3(0, 0, 1));
  PopAnimation::kill(thisSequence);
  thisSequence = engine::tweens::sequence(world(), &gameObject());
  thisSequence->append(engine::tweens::scale(transform(), glm::vec3(1.2f, 1.2f, 1), 0.2f));
  thisSequence->append(engine::tweens::scale(transform(), glm::vec3(1, 1, 1), 0.2f));
  setText(masCountFukidashiText, MapUI::masCountLabel(cell));
}

void MasCountFukidashi::showAmount(double amount) {
  WritingStyle::setMoneyTexts(amount, kensetsuPriceText1, kensetsuPriceText2, kensetsuPriceText3);
}

void MasCountFukidashi::fillStation(int32_t stationNo) {
  const Pro* pro = Pro::Instance();
  const StatusManager* st = StatusManager::Instance();
  show(stationNoImage, true);
  show(kensetsuPriceWaku, true);
  placeFrameY(kensetsuPriceWaku, 15.3f);
  // Number 0 is no station, a slot may be null, and the level list must reach this number too,
  // because both lists are indexed with it below.
  const bool known = stationNo >= 1 && static_cast<std::size_t>(stationNo) < pro->stationDatas.size() &&
                     pro->stationDatas[stationNo] &&
                     static_cast<std::size_t>(stationNo) < st->stationLevels.size();
  setText(stationNoText, std::to_string(stationNo));
  setText(stationNameText, known ? pro->stationDatas[stationNo]->name() : std::string());
  setAlign(kensetsuPriceWakuText, engine::TextAnchor::MiddleLeft);
  if (!known) {
    engine::Log::error("吹き出しの駅番号が不正です: ", stationNo);
    return;
  }
  const StationData& data = *pro->stationDatas[stationNo];
  const int32_t level = st->stationLevels[stationNo];
  // Below level 1 the station is not built yet, so the amount is the price of step 0 and the warp
  // button stays hidden.
  if (level < 1) {
    setText(kensetsuPriceWakuText, "建設金額");
    showAmount(data.getLvupPrice(0));
    return;
  }
  const int32_t rank =
      static_cast<std::size_t>(stationNo) < st->stationRanks.size() ? st->stationRanks[stationNo] : 1;
  show(warpButton, true);
  setText(kensetsuPriceWakuText, "駅の収益");
  show(kensetsuPriceText4, true);
  // Income is the figure for level and rank times the shared multiplier: 200 with a multiplier of
  // 1.5 shows 300.
  showAmount(data.getSpec(level, rank) * st->specBairitsu);
}

void MasCountFukidashi::fillItem(int32_t itemNo) {
  const auto& items = Pro::Instance()->itemDatas;
  // A negative number turns into a huge size_t here and so counts as unknown, which gives blank
  // texts.
  const bool known = static_cast<std::size_t>(itemNo) < items.size() && items[itemNo];
  setText(stationNameText, known ? items[itemNo]->name() : std::string());
  setAlign(kensetsuPriceWakuText, engine::TextAnchor::MiddleCenter);
  setText(kensetsuPriceWakuText, known ? Tutility::kaigyoHenkan(items[itemNo]->setsumei()) : std::string());
}

void MasCountFukidashi::fillAnimal() {
  setText(stationNameText, "海の友だち");
  setAlign(kensetsuPriceWakuText, engine::TextAnchor::MiddleCenter);
  setText(kensetsuPriceWakuText, "海の生き物が\n友だちになってくれるよ！");
}

void MasCountFukidashi::fillOjama(int32_t itemNo) {
  const Pro* pro = Pro::Instance();
  const StatusManager* st = StatusManager::Instance();
  show(kensetsuPriceWaku, true);
  placeFrameY(kensetsuPriceWaku, 1.3f);
  setText(stationNameText, "扉のマス");
  const auto& items = pro->itemDatas;
  const bool known = static_cast<std::size_t>(itemNo) < items.size() && items[itemNo];
  const int32_t needed = pro->getOjamaKaihouCondition(itemNo);
  if (needed < 0) engine::Log::error("扉の必要駅数が読めません: ", itemNo);
  // Reaching the number is enough: with 5 needed, a count of 5 sets the tick. A negative number
  // means the condition could not be read, and without the first test any count would pass it.
  show(check1, needed >= 0 && st->getStationKaihouNum() >= needed);
  const double price = pro->getOjamaKaihouPrice(itemNo);
  show(check2, st->money >= price);
  showAmount(price);
  setAlign(kensetsuPriceWakuText, engine::TextAnchor::MiddleLeft);
  setText(kensetsuPriceWakuText,
          "□ 駅を" + (known ? items[itemNo]->setsumei() : std::string()) + "つ建設する\n□ 必要金額");
}

void MasCountFukidashi::_remove() {
  PopAnimation::kill(thisSequence);
}
