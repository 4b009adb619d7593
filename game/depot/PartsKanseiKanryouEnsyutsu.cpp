/*
 * Presents the result of work on a part: its name, picture, a message and the income before and
 * after. open stores the part and the kind of work, init fills the stage and starts the
 * animations, and openStage follows. The income before comes from the confirm popup that belongs
 * to the kind of work, and the income after is calculated from it here. The penguins run on a
 * sequence of their own beside the base class's reveal, so _remove has to end both.
 */
#include "depot/PartsKanseiKanryouEnsyutsu.h"

#include "app/PopAnimation.h"
#include "app/WritingStyle.h"
#include "data/Pro.h"
#include "data/TrainPartsData.h"
#include "depot/DepotArt.h"
#include "depot/PartsSeibiPop.h"
#include "depot/SyaryoukichiScene.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

// Both fields are set before init, which takes no arguments and reads them to choose the texts,
// the picture and the popup.
void PartsKanseiKanryouEnsyutsu::open(int32_t trainPartsNoTemp, int32_t kanseiKyoukaFlgTemp) {
  trainPartsNo = trainPartsNoTemp;
  kanseiKyoukaFlg = kanseiKyoukaFlgTemp;
  init();
  openStage();
}

void PartsKanseiKanryouEnsyutsu::init() {
  stageActivate();
  const int32_t n = trainPartsNo;
  const auto& datas = Pro::Instance()->trainPartsDatas;
  if (const TrainPartsData* d = n >= 0 && static_cast<std::size_t>(n) < datas.size() ? datas[static_cast<std::size_t>(n)].get() : nullptr) {
    DepotArt::setText(partsNameText, d->name());
    DepotArt::setText(partsKanseiKanryouText,
                      d->name() + (kanseiKyoukaFlg ? "の色違いパーツを作りました！" : "をピカピカに整備しました！"));
  }
  // The level is read at this moment, so it must already be raised for the new look to appear. An
  // empty picture name leaves the image as it was.
  if (const std::string picture = DepotArt::levelPicture(n, DepotArt::partsLevel(n)); !picture.empty())
    DepotArt::setImage(partsImage, picture);
  DepotArt::setText(skillText, DepotArt::KOUKA_TEXT);
  const SyaryoukichiScene* scene = syaryoukichiScene.get();
  const PartsSeibiPop* confirm = nullptr;
  // A variant reads partsKyoukaPop, a maintenance partsSeibiPop. The cast gives both branches of
  // the conditional the same pointer type.
  if (scene) confirm = kanseiKyoukaFlg ? static_cast<const PartsSeibiPop*>(scene->partsKyoukaPop.get()) : scene->partsSeibiPop.get();
  // Without a scene or popup both incomes show as 0. Otherwise the second is one and a half times
  // the first: 200 before gives 300 after.
  const double before = confirm ? confirm->beforeSpec : 0;
  WritingStyle::setMoneyTexts(before, beforeMoneyText1, beforeMoneyText2, beforeMoneyText3);
  WritingStyle::setMoneyTexts(before * 1.5, afterMoneyText1, afterMoneyText2, afterMoneyText3);
  const std::vector<Revealed> reveal{{of(partsWaku), 1.2f, 1}, {of(partsImage), 1.2f, 1}};
  stageLayout({{of(okButton), -505, -330}}, reveal);
  engine::RectTransform* r = penguinImageR ? penguinImageR->gameObject().rectTransform() : nullptr;
  engine::RectTransform* l = penguinImageL ? penguinImageL->gameObject().rectTransform() : nullptr;
  // The last run left the penguins at their resting places, so they are put back at the outer
  // starting points before each new slide.
  if (r) r->setAnchoredPosition({462, 97});
  if (l) l->setAnchoredPosition({-462, 97});
  playReveal(reveal);
  // The penguins slide in with the pictures' pulse: shown at 1 s, at their peak at 1.5 s, at rest at 2 s.
  PopAnimation::kill(penguinSequence_);
  if (!r || !l) return;
  // Hidden during the first second; the callback shows them just as the slide begins.
  DepotArt::show(penguinImageR, false);
  DepotArt::show(penguinImageL, false);
  penguinSequence_ = engine::tweens::sequence(world(), &gameObject());
  penguinSequence_->appendInterval(1.0f).appendCallback([this] {
    DepotArt::show(penguinImageR, true);
    DepotArt::show(penguinImageL, true);
  });
  // The first move overshoots by 20 inward and 20 upward, to 242 and 317, and the second settles
  // at 262 and 297. The left penguin mirrors x and is joined so both move together.
  penguinSequence_->append(engine::tweens::anchorPos(*r, {242, 317}, 0.5f)).join(engine::tweens::anchorPos(*l, {-242, 317}, 0.5f));
  penguinSequence_->append(engine::tweens::anchorPos(*r, {262, 297}, 0.5f)).join(engine::tweens::anchorPos(*l, {-262, 297}, 0.5f));
}

// The slide's callback and moves use this object and its penguins, so they must not outlive it;
// onDestroy calls this as well.
void PartsKanseiKanryouEnsyutsu::_remove() {
  KanryouEnsyutsu::_remove();
  PopAnimation::kill(penguinSequence_);
}

void PartsKanseiKanryouEnsyutsu::remapRefs(const engine::CloneMap& map) {
  KanryouEnsyutsu::remapRefs(map);
  map.remap(syaryoukichiScene);
  for (auto* i : {&partsWaku, &partsImage, &penguinImageR, &penguinImageL})
    map.remap(*i);
  for (auto* t : {&partsNameText, &skillText, &partsKanseiKanryouText, &beforeMoneyText1, &beforeMoneyText2,
                  &beforeMoneyText3, &afterMoneyText1, &afterMoneyText2, &afterMoneyText3})
    map.remap(*t);
}
