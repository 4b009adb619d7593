/*
 * Runs one row of the station list, from its look to its presses. stationChildInit() picks one of
 * three faces by the station's level and ends in buttonUpdate(), which can also be called alone to
 * follow the player's money. onStart() wires the four buttons so that a tap sets a bit in
 * onButtonFlg, and onUpdate() sets the level-up bit again while that button is held. buttonEnable
 * is the row's overall click switch, which price and level can only narrow.
 */
#include "board/progression/StationChild.h"

#include <algorithm>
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
#include "data/Pro.h"
#include "data/StationData.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"


void StationChild::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  engine::World* world = &this->world();
  // Gives one button its listeners; a missing button is passed over. Each button has its own down
  // flag, but all four share downTime and downXY. The press holds references into this row, so the
  // row must outlive the listeners.
  const auto wire = [&](const Img& button, int32_t& downFlg, int32_t bit) {
    engine::GameObject* target = button ? &button->gameObject() : nullptr;
    if (!target) return;
    BoardTap::Press press{downFlg, downTime, downXY};
    cm->addEventListenerDownUp(
        target,
        [this, press, world](const MouseEvent& e) {
          BoardTap::down(press, e, world->clock().ticks());
          // The hold clock starts from this press, so time left from an earlier hold cannot count
          // towards a repeat.
          downKeizokuTime = downTime;
          downKeizokuFlg = 0;
        },
        [this, press, world, bit](const MouseEvent&) {
          // The bit is added with OR, so taps on different buttons before the board reads the flag
          // are all kept.
          if (BoardTap::up(press, world->clock().ticks())) onButtonFlg |= bit;
        });
    cm->addEventListenerMove(target, [press](const MouseEvent& e) { BoardTap::move(press, e); });
    // Leaving the button drops the press, so a release elsewhere is no tap.
    cm->addEventListenerOut(target, [press](const MouseEvent&) { press.downFlg = 0; });
    cm->setDownMeido(target, 1);
    cm->setIsBubbleEvent(target, true);
  };
  wire(thumbnailButton, thumbnailButtonDownFlg, 1);
  wire(zouchikuButton, zouchikuButtonDownFlg, 2);
  wire(warpButton, warpButtonDownFlg, 4);
  wire(kaihouButton, kaihouButtonDownFlg, 8);
}

void StationChild::onUpdate() {
  const GameScene* scene = gameScene.get();
  const auto* zouchikuPop = scene ? scene->stationZouchikuPop.get() : nullptr;
  // The hold stops while the level-up popup is open over the list, and when the row has no visible
  // level-up button, as on the locked and buildable faces.
  const bool stop = (zouchikuPop && zouchikuPop->gameObject().activeInHierarchy()) || !zouchikuButton ||
                    !zouchikuButton->gameObject().activeInHierarchy();
  // The helper is made anew each frame over the row's own fields. A repeat sets the same bit as a
  // tap, so whoever reads onButtonFlg handles both alike.
  if (StationLvupHold{zouchikuButtonDownFlg, downKeizokuTime, downKeizokuFlg}.step(world().clock().ticks(), stop))
    onButtonFlg |= 2;
}

void StationChild::onDisable() {
  thumbnailButtonDownFlg = zouchikuButtonDownFlg = warpButtonDownFlg = kaihouButtonDownFlg = 0;
}

void StationChild::stationChildInit(int32_t indexTemp) {
  index = indexTemp;
  stationChildInit();
}

void StationChild::stationChildInit() {
  const StatusManager* sm = StatusManager::Instance();
  const StationData* data = StationRules::data(index);
  // An index with no station data leaves the row exactly as it was.
  if (!data) return;
  const int32_t level = StationRules::level(index);
  const int32_t rank = StationRules::rank(index);
  const std::string n = std::to_string(index);
  // This comes before the faces because they read buttonEnable. It also cancels an earlier
  // buttonSetMouseEnable(false), so a caller that wants a refilled row to stay unclickable must
  // switch it off again afterwards.
  buttonSetMouseEnable(true);
  StationArt::setText(nameText, n + ". " + data->name());
  for (const Img& image : lvupAnimationImages)
    StationArt::show(image, false);
  lvupAnimationFrame = 0;
  const engine::Color ink = engine::Color::rgb255(20, 62, 92, 255);
  // A level below 0 is locked, 0 can be built and 1 or more is built. Each branch sets all three
  // faces, because the row may have shown another one before.
  if (level < 0) {
    StationArt::show(mikaihou, true);
    StationArt::show(kaihou, false);
    StationArt::show(kaihouJoukenTassei, false);
    if (nameText) nameText->setColor(engine::Color::rgb255(75, 47, 19, 255));
    StationArt::setImage(thumbnailButton, "駅アイコン枠b");
    StationArt::enable(thumbnailButton, false);
    StationArt::setImage(stationImage, "各駅のアイコン" + n + "b");
  } else if (level == 0) {
    StationArt::show(kaihouJoukenTassei, true);
    StationArt::show(kaihou, false);
    StationArt::show(mikaihou, false);
    if (nameText) nameText->setColor(ink);
    StationArt::setImage(thumbnailButton, "駅アイコン枠a");
    StationArt::enable(thumbnailButton, buttonEnable);
    StationArt::setImage(stationImage, "各駅のアイコン" + n + "a");
    StationArt::setImage(penguinImage, "ペンギンアイコン_" + n);
    StationArt::setText(penguinNameText, data->penguinName());
    // The price at level 0 is the cost of building, the same value buttonUpdate() compares with
    // the money.
    WritingStyle::setMoneyTexts(data->getLvupPrice(0), kaihouPriceText1, kaihouPriceText2, kaihouPriceText3);
    // The station earns nothing yet, so this previews its income at level 1 and rank 1.
    WritingStyle::setMoneyTexts(data->getSpec(1, 1) * sm->specBairitsu, specText1, specText2, specText3);
  } else {
    StationArt::show(kaihou, true);
    StationArt::show(kaihouJoukenTassei, false);
    StationArt::show(mikaihou, false);
    if (nameText) nameText->setColor(ink);
    StationArt::setImage(thumbnailButton, "駅アイコン枠a");
    StationArt::enable(thumbnailButton, buttonEnable);
    StationArt::setImage(stationImage, "各駅のアイコン" + n + "a");
    StationArt::setImage(kaihouPenguinImage, "ペンギンアイコン_" + n);
    StationArt::setText(kaihouPenguinNameText, data->penguinName());
    const int32_t flg = sm->stationLvupx10SelectFlg;
    // At the top level there is no next price to show; buttonUpdate() hides the price texts and
    // the button.
    if (level < StatusManager::STATION_LV_MAX) {
      if (flg == 2) StationArt::setImage(stationLvupx10SelectImage, "ランクアップx10_mini");
      if (flg == 1) StationArt::setImage(stationLvupx10SelectImage, "ランクアップx5_mini");
      WritingStyle::setMoneyTexts(data->getLvupPrice(level), zouchikuPriceText1, zouchikuPriceText2,
                                  zouchikuPriceText3);
    }
    const StationRules::LevelsLeft left = StationRules::levelsLeft(level, rank);
    StationArt::setText(nextRankLevelText2, std::to_string(left.count));
    StationArt::setText(nextRankLevelText3, left.words);
    WritingStyle::setMoneyTexts(data->getSpec(level, rank) * sm->specBairitsu, kaihouSpecText1, kaihouSpecText2,
                                kaihouSpecText3);
    StationArt::setText(lvText, std::to_string(level));
    // When no fill is returned, the bar keeps the one it had.
    if (const auto fill = StationRules::expBarFill(level, rank); fill && expBar) expBar->setFillAmount(*fill);
    // With flag 0 neither picture above was set, so the badge is hidden, as it is at the top
    // level.
    StationArt::show(stationLvupx10SelectImage, flg > 0 && level < StatusManager::STATION_LV_MAX);
    // Star k stands for rank k + 1: at rank 2, k = 0 and k = 1 are shown and k = 2 is hidden.
    for (std::size_t k = 0; k < stars.size(); ++k)
      StationArt::show(stars[k], rank >= static_cast<int32_t>(k) + 1);
  }
  // This runs last because the price decides the final picture and click state of the buttons
  // switched on above.
  buttonUpdate();
}

void StationChild::buttonUpdate() {
  const StatusManager* sm = StatusManager::Instance();
  const StationData* data = StationRules::data(index);
  if (!data) return;
  const int32_t level = StationRules::level(index);
  const int32_t rank = StationRules::rank(index);
  // A locked station, with a level below 0, matches none of the three branches, so its buttons are
  // left alone.
  if (level >= 1 && level < StatusManager::STATION_LV_MAX) {
    StationArt::show(zouchikuPriceText1, true);
    StationArt::show(zouchikuPriceText2, true);
    StationArt::show(zouchikuPriceText3, true);
    StationArt::show(zouchikuButton, true);
    const double price = data->getLvupPrice(level);
    // Whether the chosen step of levels reaches an extension selects the button's picture pair,
    // and the money selects the picture within it.
    const bool extension =
        StationRules::reachesExtension(level, rank, StationRules::lvupStep(sm->stationLvupx10SelectFlg));
    const bool affordable = price <= sm->money;
    StationArt::setImage(zouchikuButton,
                         extension ? (affordable ? "リスト画面_増築ボタンa" : "リスト画面_増築ボタンc")
                                   : (affordable ? "リスト画面_整備ボタンa" : "リスト画面_整備ボタンb"),
                         true);
    StationArt::enable(zouchikuButton, affordable && buttonEnable);
    // Disabling clicks does not clear a press already under way. Dropping the flag here keeps a
    // held button from carrying on once the money no longer covers the price.
    if (!affordable) zouchikuButtonDownFlg = 0;
  } else if (level >= StatusManager::STATION_LV_MAX) {
    StationArt::show(zouchikuPriceText1, false);
    StationArt::show(zouchikuPriceText2, false);
    StationArt::show(zouchikuPriceText3, false);
    StationArt::show(zouchikuButton, false);
    // The same goes for a hold that has just brought the station to its top level.
    zouchikuButtonDownFlg = 0;
  } else if (level == 0) {
    const bool affordable = data->getLvupPrice(0) <= sm->money;
    StationArt::setImage(kaihouButton, affordable ? "リスト画面_建設ボタンa" : "リスト画面_建設ボタンb", true);
    StationArt::enable(kaihouButton, affordable && buttonEnable);
    if (!affordable) kaihouButtonDownFlg = 0;
  }
}

// Remembers the switch for later buttonUpdate() calls and applies it to all four buttons at once,
// whatever the price or level. After switching on, buttonUpdate() is needed to turn off what the
// player cannot afford.
void StationChild::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  StationArt::enable(thumbnailButton, enable);
  StationArt::enable(zouchikuButton, enable);
  StationArt::enable(warpButton, enable);
  StationArt::enable(kaihouButton, enable);
}

void StationChild::lvupAnimationStart() {
  // A flash already running reads this same counter, so resetting it replays the pictures from the
  // first. Starting a second routine would have two of them hiding and showing the same images.
  lvupAnimationFrame = 0;
  if (!lvupAnimationRoutineRunning) startRoutine(StationArt::flash(lvupAnimationImages, lvupAnimationFrame, lvupAnimationRoutineRunning));
  // Level-ups can follow each other faster than the 0.1 s bounce. The old bounce is stopped
  // wherever it is, and the new one still ends at scale 1.0.
  PopAnimation::kill(zouchikuButtonSequence);
  engine::Image* button = zouchikuButton.get();
  if (!button) return;
  engine::Transform& t = button->gameObject().transform();
  zouchikuButtonSequence = engine::tweens::sequence(world(), &gameObject());
  zouchikuButtonSequence->append(engine::tweens::scale(t, 0.9f, 0.05f));
  zouchikuButtonSequence->append(engine::tweens::scale(t, 1.0f, 0.05f));
}

void StationChild::_remove() {
  PopAnimation::kill(zouchikuButtonSequence);
}

// Each reference is handed to the map one by one, and the two vectors element by element. A new
// Ref field must be added here, or a cloned row will not have it remapped.
void StationChild::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  for (auto* r : {&kaihou, &kaihouJoukenTassei, &mikaihou})
    map.remap(*r);
  for (auto* r : {&thumbnailButton, &stationImage, &expBar, &kaihouPenguinImage, &zouchikuButton, &warpButton,
                  &stationLvupx10SelectImage, &kaihouButton, &penguinImage})
    map.remap(*r);
  for (auto& r : stars)
    map.remap(r);
  for (auto& r : lvupAnimationImages)
    map.remap(r);
  for (auto* r : {&nameText, &kaihouPenguinNameText, &zouchikuPriceText1, &zouchikuPriceText2, &zouchikuPriceText3,
                  &kaihouSpecText1, &kaihouSpecText2, &kaihouSpecText3, &lvText, &nextRankLevelText2,
                  &nextRankLevelText3, &penguinNameText, &kaihouPriceText1, &kaihouPriceText2, &kaihouPriceText3,
                  &specText1, &specText2, &specText3})
    map.remap(*r);
}
