/*
 * Fills and plays the presentation of a received item. open() stores the item and its amount
 * before init() reads them; init() then switches the stage on, fills the texts and picture, lays
 * out the pieces, adds one of the item to the player's counts and starts the reveal. The same
 * reveal list goes to the layout and to the playback, so both work on the same pieces.
 */
#include "board/progression/MokuhyouPresentKanryouEnsyutsu.h"

#include "app/WritingStyle.h"
#include "data/ItemData.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void MokuhyouPresentKanryouEnsyutsu::open(int32_t itemNoTemp, double itemValueTemp) {
  itemNo = itemNoTemp;
  itemValue = itemValueTemp;
  init();
  openStage();
}

void MokuhyouPresentKanryouEnsyutsu::init() {
  stageActivate();
  const auto& datas = Pro::Instance()->itemDatas;
  const auto n = static_cast<std::size_t>(itemNo);
  // A negative itemNo turns into a huge unsigned index and fails the size test, and an empty slot
  // gives null too; in both cases the name and message keep their previous text.
  if (const ItemData* d = n < datas.size() ? datas[n].get() : nullptr) {
    if (engine::Text* t = itemNameText.get()) t->setText(d->name());
    if (engine::Text* t = mokuhyouPresentKanryouText.get())
      t->setText("おめでとうございます！\n" + d->name() + "を入手しました！");
  }
  if (engine::Image* img = itemImage.get()) img->setSprite(Pro::Instance()->getItemSprite(itemNo));
  // An earlier opening with item 52 or 53 may have hidden the second and third texts, so all three
  // come back on before the item decides.
  for (const auto* t : {&itemValueText1, &itemValueText2, &itemValueText3})
    if (engine::Text* text = t->get()) text->gameObject().setActive(true);
  engine::RectTransform* first = itemValueText1 ? itemValueText1->gameObject().rectTransform() : nullptr;
  if (itemNo == 51) {
    if (first) first->setAnchoredX(-36.7f);
    WritingStyle::setMoneyTexts(itemValue, itemValueText1, itemValueText2, itemValueText3);
  } else if (itemNo == 52 || itemNo == 53) {
    if (first) first->setAnchoredX(10);
    // The cast drops the fraction and keeps the text short: 300.0 shows as "300", where the double
    // itself would print "300.000000".
    if (engine::Text* t = itemValueText1.get()) t->setText(std::to_string(static_cast<int64_t>(itemValue)));
    for (const auto* t : {&itemValueText2, &itemValueText3})
      if (engine::Text* text = t->get()) text->gameObject().setActive(false);
  }
  engine::GameObject *waku = of(itemWaku), *penguin = of(penguinImage), *message = of(mokuhyouPresentKanryouText);
  const std::vector<Revealed> reveal{{waku, 1.2f, 1}, {penguin, 1.2f, 1}, {message, 0.6f, 0.5f}};
  stageLayout({{of(okButton), -505, -330}, {penguin, 231, 31}, {waku, 313, 113}, {message, 161, -39}}, reveal);
  StatusManager::Instance()->addItems(itemNo, 1);
  playReveal(reveal);
}

void MokuhyouPresentKanryouEnsyutsu::remapRefs(const engine::CloneMap& map) {
  KanryouEnsyutsu::remapRefs(map);
  for (auto* i : {&itemWaku, &itemImage, &penguinImage})
    map.remap(*i);
  for (auto* t : {&itemNameText, &mokuhyouPresentKanryouText, &itemValueText1, &itemValueText2, &itemValueText3})
    map.remap(*t);
}
