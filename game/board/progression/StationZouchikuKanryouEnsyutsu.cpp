/*
 * Fills and plays the stage shown after a station extension. open stores the station number, init
 * writes the name and the two incomes and sets up the reveal, and openStage runs last. The level
 * and rank come from StatusManager as they stand at that moment, so the raise has to be done
 * before open is called.
 */
#include "board/progression/StationZouchikuKanryouEnsyutsu.h"

#include "app/WritingStyle.h"
#include "data/Pro.h"
#include "data/StationData.h"
#include "data/StatusManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void StationZouchikuKanryouEnsyutsu::open(int32_t stationNoTemp) {
  stationNo = stationNoTemp;
  init();
  openStage();
}

void StationZouchikuKanryouEnsyutsu::init() {
  stageActivate();
  const auto& datas = Pro::Instance()->stationDatas;
  const auto n = static_cast<std::size_t>(stationNo);
  const StatusManager* st = StatusManager::Instance();
  // A number outside stationDatas leaves the texts untouched, while the layout and reveal below
  // still run.
  if (const StationData* d = n < datas.size() ? datas[n].get() : nullptr) {
    const int32_t level = n < st->stationLevels.size() ? st->stationLevels[n] : 0;
    const int32_t rank = n < st->stationRanks.size() ? st->stationRanks[n] : 0;
    if (engine::Text* t = stationNameText.get()) t->setText(d->name());
    if (engine::Text* t = zouchikuKanryouText.get()) t->setText(d->name() + "が増築され\nより賑やかになりました！");
    // With the rank already raised, rank - 1 is the state before it: at rank 3 the first row shows
    // the income of rank 2 and the second that of rank 3, both at the current level.
    WritingStyle::setMoneyTexts(d->getSpec(level, rank - 1) * st->specBairitsu, specBeforeText1, specBeforeText2,
                                specBeforeText3);
    WritingStyle::setMoneyTexts(d->getSpec(level, rank) * st->specBairitsu, specAfterText1, specAfterText2,
                                specAfterText3);
  }
  engine::GameObject *penguin = of(penguinImage), *waku = of(specWaku), *message = of(zouchikuKanryouText);
  const std::vector<Revealed> reveal{{penguin, 1.2f, 1}, {waku, 1.2f, 1}, {message, 0.6f, 0.5f}};
  stageLayout({{of(okButton), -505, -330}, {penguin, 384, 184}, {waku, 133, -67}, {message, 205, 5}}, reveal);
  playReveal(reveal);
}

void StationZouchikuKanryouEnsyutsu::remapRefs(const engine::CloneMap& map) {
  KanryouEnsyutsu::remapRefs(map);
  map.remap(specWaku);
  map.remap(penguinImage);
  for (auto* t : {&stationNameText, &zouchikuKanryouText, &specBeforeText1, &specBeforeText2, &specBeforeText3,
                  &specAfterText1, &specAfterText2, &specAfterText3})
    map.remap(*t);
}
