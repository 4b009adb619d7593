/*
 * Keeps the footer's buttons, texts and badges in step with the player state. Taps only set bits
 * in `onButtonFlg`, with `onButtonNo` naming the skill. Whether a button can be tapped depends on
 * the footer-wide `buttonEnable` and, for some, on a tutorial lock or a skill's cooldown; the
 * update methods combine these, so they must run again whenever one changes. Skill updates also
 * reach into the scene's header, where they add and remove the skill bars.
 */
#include "board/hud/Footer.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "app/Tutility.h"
#include "board/hud/Header.h"
#include "board/hud/Notice.h"
#include "board/hud/Tutorial.h"
#include "board/scene/GameScene.h"
#include "data/AnimalData.h"
#include "data/Pro.h"
#include "data/StationData.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

engine::GameObject* objectOf(const Footer::ImageRef& image) {
  engine::Image* i = image.get();
  return i ? &i->gameObject() : nullptr;
}

void setInteractable(const Footer::ImageRef& image, bool on) {
  MyClickManager::Instance()->SetMouseEnable(objectOf(image), on);
}

// An index outside the list, negative ones included, reads as 0, the same as an item not owned.
int32_t itemAt(const StatusManager& st, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < st.items.size()
             ? st.items[static_cast<std::size_t>(index)]
             : 0;
}

}  // namespace

void Footer::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  const auto listen = [cm](const ImageRef& button, int32_t bit, Footer* self) {
    engine::GameObject* g = objectOf(button);
    // A button that is not assigned simply gets no listener.
    if (!g) return;
    cm->addEventListener(g, [self, bit](const MouseEvent&) { self->onButtonFlg |= bit; });
    cm->setDownMeido(g, 1);
  };
  listen(penguinScoutButton, 2, this);
  listen(diceButton, 4, this);
  listen(stationListButton, 8, this);
  listen(animalListButton, 0x10, this);
  listen(skillChargeButton, 0x40, this);
  listen(gachaButton, 0x80, this);
  for (std::size_t i = 0; i < skillButtons.size(); ++i) {
    engine::GameObject* g = objectOf(skillButtons[i]);
    if (!g) continue;
    cm->addEventListener(g, [this, cm](const MouseEvent& e) {
      // All skill buttons share bit 0x20, and the key tells them apart: the third button has key
      // 3. Only the last one tapped is remembered.
      onButtonNo = cm->getKey(e);
      onButtonFlg |= 0x20;
    });
    cm->setKey(g, static_cast<int32_t>(i) + 1);
    cm->setDownMeido(g, 1);
  }
}

void Footer::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
  if (StatusManager* st = StatusManager::Instance(); st && st->gachaNum < StatusManager::GACHA_NUM_MAX)
    gachaTapOK = true;
  buttonUpdate();
  noticeUpdate();
  gachaUpdate();
}

void Footer::open() {
  init();
  PopAnimation::fadeIn(gameObject(), thisSequence);
}

void Footer::close() {
  // Taps are shut off before the fade, not after it.
  buttonSetMouseEnable(false);
  PopAnimation::fadeOut(gameObject(), thisSequence);
}

void Footer::buttonSetMouseEnable(bool enable) {
  // Stored first, because the lock and skill updates at the end read it.
  buttonEnable = enable;
  // Switches everything the same way, then the calls below take back the exceptions. Enabling the
  // footer while skill 1 cools down turns its button on here and off again in `skillButtonUpdate`.
  for (const ImageRef* b : {&penguinScoutButton, &diceButton, &stationListButton, &animalListButton,
                            &skillChargeButton, &gachaButton})
    setInteractable(*b, enable);
  for (const ImageRef& b : skillButtons)
    setInteractable(b, enable);
  // The tutorial keeps the depot and the animal list locked whatever switches the footer on.
  tutorialLockUpdate();
  skillButtonUpdate();
}

void Footer::setFooterSprite(engine::Image* image, const std::string& name) {
  const engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_mainFooter();
  if (!image || !atlas) return;
  // An unknown name leaves the current picture in place.
  if (const engine::Sprite* s = atlas->find(name)) image->setSprite(s);
}

void Footer::lockUpdate(engine::Image* button, int32_t tutorialBit, const std::string& spriteStem) {
  if (!button) return;
  const StatusManager* st = StatusManager::Instance();
  // Without a player state the button counts as locked.
  const bool unlocked = st && (st->tutorialFlg & tutorialBit) != 0;
  // The picture follows the lock alone: an unlocked button keeps its "a" look while the whole
  // footer is switched off, though it takes no taps.
  setFooterSprite(button, spriteStem + (unlocked ? "a" : "b"));
  MyClickManager::Instance()->SetMouseEnable(&button->gameObject(), unlocked && buttonEnable);
}

void Footer::tutorialLockUpdate() {
  lockUpdate(animalListButton.get(), StatusManager::TUTORIAL_ANIMAL_END, "メイン画面_生き物ボタン");
  lockUpdate(penguinScoutButton.get(), StatusManager::TUTORIAL_OPENING_END, "メイン画面_車両基地ボタン");
}

void Footer::buttonUpdate() {
  const StatusManager* st = StatusManager::Instance();
  if (!st) return;
  if (engine::Text* t = kayakuText.get()) {
    engine::RectTransform* rect = t->gameObject().rectTransform();
    // With no gunpowder the same text shows the countdown instead of the stock, and each form has
    // its own x position.
    if (st->kayaku <= 0) {
      t->setText(Tutility::secHenkan(st->kayakuInterval));
      if (rect) rect->setAnchoredX(KAYAKU_TEXT_INTERVAL_X);
    } else {
      t->setText(std::to_string(st->kayaku));
      if (rect) rect->setAnchoredX(KAYAKU_TEXT_STOCK_X);
    }
  }
  setFooterSprite(diceButton.get(), st->kayaku <= 0 ? "サイコロボタンb" : "サイコロボタンa");
  tutorialLockUpdate();
  skillButtonUpdate();
  gachaButtonUpdate();
}

// Lit when the money covers the first level of at least one station still at level 0. Entry 0 is
// skipped, as are stations without data.
bool Footer::stationListNoticeLit() {
  const StatusManager* st = StatusManager::Instance();
  const Pro* pro = Pro::Instance();
  if (!st || !pro) return false;
  for (std::size_t s = 1; s < st->stationLevels.size(); ++s) {
    if (st->stationLevels[s] != 0 || s >= pro->stationDatas.size() || !pro->stationDatas[s]) continue;
    if (st->money >= pro->stationDatas[s]->getLvupPrice(0)) return true;
  }
  return false;
}

bool Footer::penguinScoutNoticeLit() {
  const StatusManager* st = StatusManager::Instance();
  const Pro* pro = Pro::Instance();
  if (!st || !pro) return false;
  // The amount in `nejiBinNeji` counts towards the price: if the price were 100 and 30 lay there,
  // `neji` would need only 70.
  if (st->neji < StatusManager::TRAIN_PARTS_LVUP_PRICE - st->nejiBinNeji) return false;
  // One part below the top level is enough, and a part at level 0 counts too.
  for (std::size_t j = 1; j < pro->trainPartsDatas.size(); ++j)
    if (itemAt(*st, StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + static_cast<int32_t>(j)) <
        StatusManager::TRAIN_PARTS_LV_MAX)
      return true;
  return false;
}

bool Footer::animalListNoticeLit() {
  const StatusManager* st = StatusManager::Instance();
  const Pro* pro = Pro::Instance();
  if (!st || !pro || st->heart < StatusManager::ANIMAL_LVUP_PRICE) return false;
  for (std::size_t k = 1; k < pro->animalDatas.size(); ++k) {
    const int32_t level = itemAt(*st, StatusManager::ANIMAL_ITEM_INDEX_ADD + static_cast<int32_t>(k));
    // Unlike train parts, animals at level 0 do not count; the level has to be at least 1 and
    // below the maximum.
    if (level >= 1 && level < StatusManager::ANIMAL_LV_MAX) return true;
  }
  return false;
}

void Footer::noticeUpdate() {
  const auto show = [](const engine::Ref<Notice>& badge, bool lit) {
    if (Notice* n = badge.get()) n->gameObject().setActive(lit);
  };
  show(stationListButtonNotice, stationListNoticeLit());
  show(penguinScoutButtonNotice, penguinScoutNoticeLit());
  show(animalListButtonNotice, animalListNoticeLit());
}

void Footer::skillStart(int32_t skillNo) {
  // Guards the array index; any other number only refreshes the buttons.
  if (skillNo >= 1 && skillNo <= 3) {
    if (engine::GameObject* g = objectOf(skillButtons[static_cast<std::size_t>(skillNo - 1)])) {
      engine::SequenceHandle pulse = engine::tweens::sequence(world(), g);
      pulse->append(engine::tweens::scale(g->transform(), 1.2f, 0.1f));
      pulse->append(engine::tweens::scale(g->transform(), 1.0f, 0.1f));
    }
    // Skill 2 has no running time, so `skillButtonUpdate` leaves its bar alone and it has to be
    // added here, at the start.
    if (skillNo == 2)
      if (GameScene* scene = gameScene.get(); scene && scene->header) scene->header->addSkillBar(2);
  }
  skillButtonUpdate();
}

void Footer::skillButtonUpdate() {
  const StatusManager* st = StatusManager::Instance();
  if (!st) return;
  GameScene* scene = gameScene.get();
  const Tutorial* tutorial = scene ? scene->tutorial.get() : nullptr;
  // Any one of these shows the row: the tutorial step is finished, its event is under way, or at
  // least three stations are open.
  const bool rowShown = (st->tutorialFlg & StatusManager::TUTORIAL_STATION_KAIHOU_END) != 0 ||
                        (tutorial && tutorial->tutorialStationKaihouEvent > 0) ||
                        st->getStationKaihouNum() > 2;
  if (engine::Image* bg = skillBg.get()) bg->gameObject().setActive(rowShown);
  for (const ImageRef& b : skillButtons)
    if (engine::GameObject* g = objectOf(b)) g->setActive(rowShown);

  Header* header = scene ? scene->header.get() : nullptr;
  // The fixed 0 stands for skill 2, whose readiness thus depends on its interval alone.
  const int32_t times[3] = {st->skillSpecUpTime, 0, st->skillNejiHeartTime};
  const int32_t intervals[3] = {st->skillSpecUpInterval, st->skillMoneyGetInterval,
                                st->skillNejiHeartInterval};
  for (std::size_t i = 0; i < 3; ++i) {
    const int32_t skillNo = static_cast<int32_t>(i) + 1;
    if (header && skillNo != 2) {
      // Called on every update, so a bar goes away on the first refresh after its skill's time has
      // run out.
      if (times[i] > 0)
        header->addSkillBar(skillNo);
      else
        header->removeSkillBar(skillNo);
    }
    // Ready means neither running nor cooling. At time 0 and interval 90 the skill gets its "b"
    // picture, a visible countdown from 90 and no taps.
    const bool ready = times[i] <= 0 && intervals[i] <= 0;
    const std::string stem = "スキル" + std::to_string(skillNo) + "_";
    setFooterSprite(skillButtons[i].get(), stem + (ready ? "a" : "b"));
    if (engine::Text* t = skillButtonIntervalTexts[i].get()) {
      t->gameObject().setActive(!ready);
      if (!ready) t->setText(Tutility::secHenkan(intervals[i]));
    }
    setInteractable(skillButtons[i], ready && buttonEnable);
  }
  // The charge button is offered only while all three skills are cooling down; one that is ready
  // hides it.
  skillChargeButtonUpdate(intervals[0] > 0 && intervals[1] > 0 && intervals[2] > 0);
  // Comes after the loop, when the bars of skills 1 and 3 have been settled.
  if (header) header->skillBarUpdate();
}

void Footer::skillChargeButtonUpdate(bool allCooling) {
  engine::GameObject* g = objectOf(skillChargeButton);
  if (!g) return;
  if (!allCooling) {
    g->setActive(false);
    // Stopping the bob together with hiding lets the next appearance start a new one from the
    // resting height.
    PopAnimation::kill(skillChargeButtonSequence);
    return;
  }
  g->setActive(true);
  // Updates come repeatedly while the button is shown; a bob already running is left alone, or it
  // would jump back to its start each time.
  if (skillChargeButtonSequence && skillChargeButtonSequence->isActive()) return;
  engine::RectTransform* rect = g->rectTransform();
  if (!rect) return;
  rect->setAnchoredY(SKILL_CHARGE_BUTTON_Y);
  skillChargeButtonSequence = engine::tweens::sequence(world(), g);
  skillChargeButtonSequence->append(engine::tweens::anchorPosY(*rect, SKILL_CHARGE_BUTTON_BOB_Y, 1.0f));
  skillChargeButtonSequence->append(engine::tweens::anchorPosY(*rect, SKILL_CHARGE_BUTTON_Y, 1.0f));
  skillChargeButtonSequence->setLoops(-1);
}

void Footer::_remove() {
  // The badges clean up through their own `_remove`; the footer's sequences are killed after that.
  for (const engine::Ref<Notice>* n :
       {&stationListButtonNotice, &penguinScoutButtonNotice, &animalListButtonNotice})
    if (Notice* badge = n->get()) badge->_remove();
  PopAnimation::kill(thisSequence);
  PopAnimation::kill(skillChargeButtonSequence);
  PopAnimation::kill(gachaTapImageSequence);
  PopAnimation::kill(gachaBgSequence);
  PopAnimation::kill(gachaCapsuleSequence);
}
