/*
 * Fills the header's figures from StatusManager and picks the tip line. A refresh runs from
 * headerUpdate through tsuuchiTextUpdate to tsuuchiChoose, and the animations start only when the
 * chosen number differs from tsuuchiNo. onUpdate merely counts time, so a tip older than 60
 * seconds stays until the next refresh.
 */
#include "depot/SyaryoukichiSceneHeader.h"

#include <string>

#include "app/MyUtil.h"
#include "app/PopAnimation.h"
#include "app/WritingStyle.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "data/TsuuchiData.h"
#include "depot/SyaryoukichiScene.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

void SyaryoukichiSceneHeader::init() {
  gameObject().setActive(true);
  buttonEnable = true;
  headerUpdate();
}

void SyaryoukichiSceneHeader::open() {
  init();
  PopAnimation::fadeIn(gameObject(), thisSequence);
}

void SyaryoukichiSceneHeader::close() {
  buttonEnable = false;
  PopAnimation::fadeOut(gameObject(), thisSequence);
}

void SyaryoukichiSceneHeader::headerUpdate() {
  const StatusManager* st = StatusManager::Instance();
  WritingStyle::setMoneyTexts(st->money, headerMoneyText1, headerMoneyText2, headerMoneyText3);
  WritingStyle::setMoneyTexts(st->spec, totalSpecText1, totalSpecText2, totalSpecText3);
  if (engine::Text* t = heartText.get()) t->setText(std::to_string(st->heart));
  if (engine::Text* t = nejiText.get()) t->setText(std::to_string(st->neji));
  tsuuchiTextUpdate();
}

int32_t SyaryoukichiSceneHeader::tsuuchiChoose() {
  // Exactly 10 screws still gives a random tip; 11 gives the screw tip.
  if (StatusManager::Instance()->neji > 10) return TSUUCHI_NEJI;
  // Coming from 0 or from the screw tip, the first tip is the fixed 18.
  if (tsuuchiNo < TSUUCHI_RANDOM_FIRST || tsuuchiNo > TSUUCHI_RANDOM_LAST) return TSUUCHI_RANDOM_FIRST;
  // The draw may return the current number; then the timer has restarted but nothing slides.
  if (tsuuchiTextKeikaTime >= TSUUCHI_RANDOM_SECONDS) {
    tsuuchiTextKeikaTime = 0;
    return MyUtil::xGetRandom(TSUUCHI_RANDOM_FIRST, TSUUCHI_RANDOM_LAST);
  }
  return tsuuchiNo;
}

void SyaryoukichiSceneHeader::tsuuchiTextUpdate() {
  const int32_t no = tsuuchiChoose();
  // Stopping here lets a slide that is still running finish when the header is refreshed again.
  if (no == tsuuchiNo) return;
  tsuuchiNo = no;
  const auto& tips = Pro::Instance()->tsuuchiDatas;
  // A number outside the table or an empty slot gives an empty line.
  const std::string tip =
      no >= 0 && static_cast<std::size_t>(no) < tips.size() && tips[no] ? tips[no]->tsuuchi() : std::string();
  engine::Text* text = tsuuchiText.get();
  if (engine::RectTransform* rect = text ? text->gameObject().rectTransform() : nullptr) {
    // Two slides must not move the same text, so the old one ends first and the new one starts
    // from wherever the text stands.
    PopAnimation::kill(tsuuchiTextSequence);
    tsuuchiTextSequence = engine::tweens::sequence(world(), &gameObject());
    tsuuchiTextSequence->append(engine::tweens::anchorPosX(*rect, -425, 0.5f));
    // Runs after the first half second, when the old tip has moved left. The tip is captured by
    // value because the local string is gone by then.
    tsuuchiTextSequence->appendCallback([text, rect, tip] {
      rect->setAnchoredPosition({425, 0});
      text->setText(tip);
    });
    tsuuchiTextSequence->append(engine::tweens::anchorPosX(*rect, 0, 0.5f));
  }
  if (engine::Image* icon = penguinIcon.get()) {
    PopAnimation::kill(penguinIconSequence);
    penguinIconSequence = engine::tweens::sequence(world(), &gameObject());
    engine::Transform& t = icon->transform();
    // Two tilts to 10 degrees and back take 0.8 s and end upright, even if an earlier wobble was
    // cut off.
    for (float z : {10.0f, 0.0f, 10.0f, 0.0f})
      penguinIconSequence->append(engine::tweens::rotateLocal(t, {0, 0, z}, 0.2f));
  }
}

void SyaryoukichiSceneHeader::onUpdate() {
  if (tsuuchiNo >= TSUUCHI_RANDOM_FIRST && tsuuchiNo <= TSUUCHI_RANDOM_LAST)
    tsuuchiTextKeikaTime += world().time().deltaTime;
}

void SyaryoukichiSceneHeader::_remove() {
  // The slide's callback holds plain pointers to the text and its rect, so it must not outlive
  // them.
  PopAnimation::kill(thisSequence);
  PopAnimation::kill(tsuuchiTextSequence);
  PopAnimation::kill(penguinIconSequence);
}

void SyaryoukichiSceneHeader::remapRefs(const engine::CloneMap& map) {
  map.remap(syaryoukichiScene);
  map.remap(header);
  map.remap(penguinIcon);
  for (auto* t : {&headerMoneyText1, &headerMoneyText2, &headerMoneyText3, &totalSpecText1, &totalSpecText2,
                  &totalSpecText3, &heartText, &nejiText, &tsuuchiText})
    map.remap(*t);
}
