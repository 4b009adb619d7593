/*
 * Presents a station that has just been built. open stores the number before init reads it, and
 * openStage comes last, once the texts are filled and the widgets placed. init hands one reveal
 * list to both the layout and the playback, so the two agree on which widgets appear and how.
 */
#include "board/progression/StationKaihouKanryouEnsyutsu.h"

#include "app/WritingStyle.h"
#include "data/Pro.h"
#include "data/StationData.h"
#include "data/StatusManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void StationKaihouKanryouEnsyutsu::open(int32_t stationNoTemp) {
  stationNo = stationNoTemp;
  init();
  openStage();
}

void StationKaihouKanryouEnsyutsu::init() {
  stageActivate();
  const auto& datas = Pro::Instance()->stationDatas;
  const auto n = static_cast<std::size_t>(stationNo);
  // The cast turns a negative number into a huge index, so it fails the size test like one past
  // the end. The texts then keep their contents, while layout and reveal still run.
  if (const StationData* d = n < datas.size() ? datas[n].get() : nullptr) {
    if (engine::Text* t = stationNameText.get()) t->setText(d->name());
    if (engine::Text* t = kaihouKanryouText.get()) t->setText("おめでとうございます！\n" + d->name() + "が完成しました！");
    WritingStyle::setMoneyTexts(d->getSpec(1, 1) * StatusManager::Instance()->specBairitsu, specText1, specText2,
                                specText3);
  }
  engine::GameObject *penguin = of(penguinImage), *waku = of(specWaku), *message = of(kaihouKanryouText);
  const std::vector<Revealed> reveal{{penguin, 1.2f, 1}, {waku, 1.2f, 1}, {message, 0.6f, 0.5f}};
  stageLayout({{of(okButton), -505, -330}, {of(shareButton), 151, -49}, {penguin, 384, 184}, {waku, 133, -67}, {message, 205, 5}},
              reveal);
  playReveal(reveal);
}

void StationKaihouKanryouEnsyutsu::remapRefs(const engine::CloneMap& map) {
  KanryouEnsyutsu::remapRefs(map);
  map.remap(specWaku);
  map.remap(penguinImage);
  for (auto* t : {&stationNameText, &kaihouKanryouText, &specText1, &specText2, &specText3})
    map.remap(*t);
}
