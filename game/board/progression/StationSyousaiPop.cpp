/*
 * Shows one station in one of three layouts chosen by its level: below 0 locked, 0 ready to build,
 * 1 and up built. init fills the layout and ends in buttonUpdate, which sets the pictures and
 * state of the level-up and build buttons from price, money and step selector. Presses become bits
 * in onButtonFlg; the level-up bit comes either from a release that BoardTap accepts or from
 * onUpdate during a hold. The pointer handlers, the frame update and buttonUpdate share
 * zouchikuButtonDownFlg, and setting it to 0 ends the hold.
 */
#include "board/progression/StationSyousaiPop.h"

#include <string>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "app/WritingStyle.h"
#include "board/scene/BoardTap.h"
#include "board/scene/GameScene.h"
#include "board/progression/StationArt.h"
#include "board/progression/StationRules.h"
#include "board/progression/StationZouchikuPop.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace {

// A template because both images and texts are moved. A view that is not set, or has no rect
// transform, is skipped.
template <class T>
void setY(const engine::Ref<T>& view, float y) {
  T* v = view.get();
  if (engine::RectTransform* r = v ? v->gameObject().rectTransform() : nullptr) r->setAnchoredY(y);
}

}  // namespace

void StationSyousaiPop::onStart() {
  BoardPop::onStart();
  MyClickManager* cm = MyClickManager::Instance();
  for (auto [button, bit] : {std::pair{&bg, 1}, std::pair{&stationLvupx10SelectButton, 16}, std::pair{&warpButton, 32}}) {
    if (!*button) continue;
    // The bit is copied to a plain local because a structured binding cannot be captured by a
    // lambda in C++17.
    const int32_t b = bit;
    cm->addEventListener(&(*button)->gameObject(), [this, b](const MouseEvent&) { onButtonFlg |= b; });
    cm->setDownMeido(&(*button)->gameObject(), 1);
  }
  if (engine::Image* button = zouchikuButton.get()) {
    engine::World* world = &this->world();
    // The press refers to this popup's own fields, so each handler can hold a copy of it and still
    // work on the same state.
    BoardTap::Press press{zouchikuButtonDownFlg, downTime, downXY};
    cm->addEventListenerDownUp(
        &button->gameObject(),
        [this, press, world](const MouseEvent& e) {
          BoardTap::down(press, e, world->clock().ticks());
          // The hold is timed from the press, so this has to follow BoardTap::down. Flag 0 selects
          // the first wait; StationLvupHold sets it to 1 at the first firing, which selects the
          // repeat wait.
          downKeizokuTime = downTime;
          downKeizokuFlg = 0;
        },
        [this, press, world](const MouseEvent&) {
          if (BoardTap::up(press, world->clock().ticks())) onButtonFlg |= 4;
        });
    cm->addEventListenerMove(&button->gameObject(), [press](const MouseEvent& e) { BoardTap::move(press, e); });
    // Leaving the button drops the press, so the hold stops repeating even though the pointer is
    // still down.
    cm->addEventListenerOut(&button->gameObject(), [press](const MouseEvent&) { press.downFlg = 0; });
    cm->setDownMeido(&button->gameObject(), 1);
  }
}

void StationSyousaiPop::onUpdate() {
  const GameScene* scene = gameScene.get();
  const auto* zouchikuPop = scene ? scene->stationZouchikuPop.get() : nullptr;
  // A button that is not set counts as hidden, which also keeps the second test from reading
  // through an empty reference.
  const bool stop = (zouchikuPop && zouchikuPop->gameObject().activeInHierarchy()) || !zouchikuButton ||
                    !zouchikuButton->gameObject().activeInHierarchy();
  // A press at tick T fires on the first frame at or after T + TIME1. The next wait counts from
  // that frame, so a slow frame delays later firings and does not cause a burst to catch up.
  if (StationLvupHold{zouchikuButtonDownFlg, downKeizokuTime, downKeizokuFlg}.step(world().clock().ticks(), stop))
    onButtonFlg |= 4;
}

void StationSyousaiPop::init() {
  BoardPop::init();
  const StationData* data = StationRules::data(stationNo);
  if (!data) return;
  const StatusManager* sm = StatusManager::Instance();
  const int32_t level = StationRules::level(stationNo);
  const int32_t rank = StationRules::rank(stationNo);
  const std::string n = std::to_string(stationNo);
  // The shared views are shown again first because the locked layout hides the penguin picture and
  // name, and the same popup may open next on a station that needs them.
  StationArt::show(stationNameText, true);
  StationArt::setText(stationNameText, data->name());
  if (engine::Image* image = stationImage.get()) {
    image->gameObject().setActive(true);
    image->gameObject().transform().setLocalScale(glm::vec3(1, 1, 1));
  }
  StationArt::show(penguinImage, true);
  StationArt::setImage(penguinImage, "ペンギンアイコン_" + n);
  StationArt::show(penguinNameText, true);
  StationArt::setText(penguinNameText, data->penguinName());
  StationArt::setText(stationNoText, n);
  for (const Img& image : lvupAnimationImages)
    StationArt::show(image, false);
  lvupAnimationFrame = 0;

  // The three tests cover every level without overlap, so exactly one layout is asked to show.
  StationArt::show(mikaihou, level < 0);
  StationArt::show(kaihouJoukenTassei, level == 0);
  StationArt::show(kaihou, level >= 1);
  const bool locked = level < 0;
  // Both positions are written on each init, so views moved for a locked station return to their
  // place for the next one.
  setY(returnButton, locked ? -257.0f : -365.0f);
  setY(stationImageWaku, locked ? 124.0f : 245.0f);
  setY(stationNameText, locked ? 24.0f : 124.0f);
  setY(stationNoImage, locked ? 140.0f : 244.0f);
  // The last letter selects the state: station 3 uses 各駅のアイコン3b while locked and 各駅のアイコン3a
  // otherwise.
  StationArt::setImage(stationImage, "各駅のアイコン" + n + (locked ? "b" : "a"));
  if (locked) {
    StationArt::show(penguinImage, false);
    StationArt::show(penguinNameText, false);
    WritingStyle::setMoneyTexts(data->getLvupPrice(0), mikaihouPriceText1, mikaihouPriceText2, mikaihouPriceText3);
  } else if (level == 0) {
    setY(penguinNameText, -104.0f);
    WritingStyle::setMoneyTexts(data->getLvupPrice(0), kaihouPriceText1, kaihouPriceText2, kaihouPriceText3);
    WritingStyle::setMoneyTexts(data->getSpec(1, 1) * sm->specBairitsu, specText1, specText2, specText3);
  } else {
    setY(penguinNameText, -83.5f);
    const int32_t flg = sm->stationLvupx10SelectFlg;
    // At the top level the price texts keep their old contents, which is harmless to the layout
    // because buttonUpdate hides them.
    if (level < StatusManager::STATION_LV_MAX) {
      // Step flag 0 has no small picture. The view is hidden further down, so whatever picture it
      // still holds does not show.
      if (flg == 2) StationArt::setImage(stationLvupx10SelectImage, "ランクアップx10_mini");
      if (flg == 1) StationArt::setImage(stationLvupx10SelectImage, "ランクアップx5_mini");
      WritingStyle::setMoneyTexts(data->getLvupPrice(level), zouchikuPriceText1, zouchikuPriceText2,
                                  zouchikuPriceText3);
    }
    // While an extension is ahead the count runs to its threshold and stops at 0; at rank 5 it
    // runs to the top level.
    const StationRules::LevelsLeft left = StationRules::levelsLeft(level, rank);
    StationArt::setText(nextRankLevelText2, std::to_string(left.count));
    StationArt::setText(nextRankLevelText3, left.words);
    WritingStyle::setMoneyTexts(data->getSpec(level, rank) * sm->specBairitsu, kaihouSpecText1, kaihouSpecText2,
                                kaihouSpecText3);
    StationArt::setText(lvText, std::to_string(level));
    // The bar starts empty and is full at the last level before the threshold: at rank 1, level 1
    // gives 0 / 199 = 0 and level 200 gives 199 / 199 = 1. A rank outside 1 to 5 leaves it
    // unchanged.
    if (const auto fill = StationRules::expBarFill(level, rank); fill && expBar) expBar->setFillAmount(*fill);
    StationArt::show(stationLvupx10SelectImage, flg > 0 && level < StatusManager::STATION_LV_MAX);
    // Star k stands for rank k + 1, so rank 3 shows entries 0, 1 and 2 and hides the rest.
    for (std::size_t k = 0; k < stars.size(); ++k)
      StationArt::show(stars[k], rank >= static_cast<int32_t>(k) + 1);
    switch (flg) {
      case 0:
        StationArt::setImage(stationLvupx10SelectButton, "ランクアップx1");
        break;
      case 1:
        StationArt::setImage(stationLvupx10SelectButton, "ランクアップx5");
        break;
      case 2:
        StationArt::setImage(stationLvupx10SelectButton, "ランクアップx10");
        break;
      default:
        break;
    }
  }
  buttonUpdate();
}

void StationSyousaiPop::buttonUpdate() {
  const StationData* data = StationRules::data(stationNo);
  if (!data) return;
  const StatusManager* sm = StatusManager::Instance();
  const int32_t level = StationRules::level(stationNo);
  const int32_t rank = StationRules::rank(stationNo);
  // The price and its button are shown or hidden together, so no price is left standing without a
  // button.
  const auto showPrice = [this](bool on) {
    StationArt::show(zouchikuPriceText1, on);
    StationArt::show(zouchikuPriceText2, on);
    StationArt::show(zouchikuPriceText3, on);
    StationArt::show(zouchikuButton, on);
  };
  if (level >= 1 && level < StatusManager::STATION_LV_MAX) {
    showPrice(true);
    const bool affordable = data->getLvupPrice(level) <= sm->money;
    // The picture changes as soon as the chosen step would reach the threshold. With a step of 5,
    // a station 5 levels below it already shows the extension picture, and one 6 levels below does
    // not.
    const bool extension =
        StationRules::reachesExtension(level, rank, StationRules::lvupStep(sm->stationLvupx10SelectFlg));
    StationArt::setImage(zouchikuButton,
                         extension ? (affordable ? "ポップ画面_増築ボタンa" : "ポップ画面_増築ボタンb")
                                   : (affordable ? "ポップ画面_ランクアップボタンa" : "ポップ画面_ランクアップボタンb"),
                         true);
    StationArt::enable(zouchikuButton, affordable);
    // A hold that has used up the money ends here, since a press left standing would keep firing
    // from onUpdate.
    if (!affordable) zouchikuButtonDownFlg = 0;
  } else if (level >= StatusManager::STATION_LV_MAX) {
    showPrice(false);
    zouchikuButtonDownFlg = 0;
  } else if (level == 0) {
    // A negative level matches none of the branches, so a locked station leaves both buttons as
    // they are.
    const bool affordable = data->getLvupPrice(0) <= sm->money;
    StationArt::setImage(kaihouButton, affordable ? "ポップ画面_建設ボタンa" : "ポップ画面_建設ボタンb", true);
    StationArt::enable(kaihouButton, affordable);
  }
}

void StationSyousaiPop::buttonSetMouseEnable(bool enable) {
  // Price plays no part here: true enables the level-up and build buttons even when the money is
  // short, so buttonUpdate has to run afterwards to apply the price again.
  BoardPop::buttonSetMouseEnable(enable);
  StationArt::enable(returnButton, enable);
  StationArt::enable(zouchikuButton, enable);
  StationArt::enable(kaihouButton, enable);
}

void StationSyousaiPop::lvupAnimationStart() {
  // During a running flash a further level-up only puts the frame counter back to 0; a second
  // routine would work on the same images.
  lvupAnimationFrame = 0;
  if (!lvupAnimationRoutineRunning)
    startRoutine(StationArt::flash(lvupAnimationImages, lvupAnimationFrame, lvupAnimationRoutineRunning));
  // Level-ups can follow each other quickly during a hold, so the old bounce is ended before a new
  // one scales the same button.
  PopAnimation::kill(zouchikuButtonSequence);
  engine::Image* button = zouchikuButton.get();
  if (!button) return;
  engine::Transform& t = button->gameObject().transform();
  zouchikuButtonSequence = engine::tweens::sequence(world(), &gameObject());
  zouchikuButtonSequence->append(engine::tweens::scale(t, 0.8f, 0.05f));
  zouchikuButtonSequence->append(engine::tweens::scale(t, 0.9f, 0.05f));
}

void StationSyousaiPop::_remove() {
  BoardPop::_remove();
  PopAnimation::kill(zouchikuButtonSequence);
}

void StationSyousaiPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  // One loop for each reference type; a new member belongs in the loop of its type, and the two
  // vectors are walked by element.
  for (auto* r : {&kaihou, &kaihouJoukenTassei, &mikaihou})
    map.remap(*r);
  for (auto* r : {&bg, &returnButton, &stationImageWaku, &stationImage, &penguinImage, &stationLvupx10SelectButton,
                  &warpButton, &stationNoImage, &expBar, &zouchikuButton, &stationLvupx10SelectImage, &kaihouButton})
    map.remap(*r);
  for (auto& r : stars)
    map.remap(r);
  for (auto& r : lvupAnimationImages)
    map.remap(r);
  for (auto* r : {&stationNameText, &penguinNameText, &stationNoText, &zouchikuPriceText1, &zouchikuPriceText2,
                  &zouchikuPriceText3, &kaihouSpecText1, &kaihouSpecText2, &kaihouSpecText3, &lvText,
                  &nextRankLevelText2, &nextRankLevelText3, &kaihouPriceText1, &kaihouPriceText2, &kaihouPriceText3,
                  &specText1, &specText2, &specText3, &mikaihouPriceText1, &mikaihouPriceText2, &mikaihouPriceText3})
    map.remap(*r);
}
