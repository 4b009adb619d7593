/*
 * Fills a goal's row from the player state and turns taps on its receive button into a bit for the
 * board. Stars and progress come from StatusManager, titles and targets from Pro, and the star
 * count picks the target being worked on. mokuhyouChildInit draws the whole row and leaves the
 * last word on the button to buttonUpdate; the handlers set up in onStart just record the press.
 */
#include "board/progression/MokuhyouChild.h"

#include <string>

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "board/layout/HudParts.h"
#include "board/scene/BoardTap.h"
#include "data/MokuhyouData.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// A goal outside the list reads as 0, so a state with shorter lists shows that goal as not begun.
int32_t entry(const std::vector<int32_t>& list, int32_t goal) {
  return goal >= 0 && static_cast<std::size_t>(goal) < list.size() ? list[static_cast<std::size_t>(goal)] : 0;
}

const MokuhyouData* data(int32_t goal) {
  const auto& datas = Pro::Instance()->mokuhyouDatas;
  return goal >= 0 && static_cast<std::size_t>(goal) < datas.size() ? datas[static_cast<std::size_t>(goal)].get()
                                                                     : nullptr;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text
// cannot loop. The searched text must not be empty.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

void show(const engine::Ref<engine::Text>& t, bool on, const std::string& s = "") {
  if (!t) return;
  t->gameObject().setActive(on);
  if (on) t->setText(s);
}

}  // namespace

int32_t MokuhyouChild::starNum(int32_t goal) {
  const StatusManager* st = StatusManager::Instance();
  return st ? entry(st->mokuhyouTasseiStarNums, goal) : 0;
}

int32_t MokuhyouChild::progress(int32_t goal) {
  const StatusManager* st = StatusManager::Instance();
  return st ? entry(st->mokuhyouTasseiJoukyous, goal) : 0;
}

int32_t MokuhyouChild::target(int32_t goal) {
  const MokuhyouData* d = data(goal);
  const int32_t stars = starNum(goal);
  // Targets count from 0: with 3 stars the fourth target, number 3, is due. At the full star count
  // there is no next one, so the last, number 9, is kept.
  return d ? d->getMokuhyou(stars < StatusManager::MOKUHYOU_STAR_NUM_MAX ? stars : 9) : 0;
}

void MokuhyouChild::onStart() {
  engine::GameObject* button = uketoruButton ? &uketoruButton->gameObject() : nullptr;
  if (!button) return;
  engine::World* world = &this->world();
  // press refers to the row's own fields, so its copies in the handlers share one press, and
  // onDisable can drop it by clearing uketoruButtonDownFlg.
  BoardTap::Press press{uketoruButtonDownFlg, downTime, downXY};
  MyClickManager* cm = MyClickManager::Instance();
  cm->addEventListenerDownUp(
      button,
      [this, press, world](const MouseEvent& e) {
        BoardTap::down(press, e, world->clock().ticks());
        downKeizokuTime = downTime;
        downKeizokuFlg = 0;
      },
      [this, press, world](const MouseEvent&) {
        if (BoardTap::up(press, world->clock().ticks())) onButtonFlg |= 1;
      });
  cm->addEventListenerMove(button, [press](const MouseEvent& e) { BoardTap::move(press, e); });
  cm->addEventListenerOut(button, [press](const MouseEvent&) { press.downFlg = 0; });
  cm->setDownMeido(button, 1);
  cm->setIsBubbleEvent(button, true);
}

void MokuhyouChild::mokuhyouChildInit() {
  // This turns clicks on whatever the progress; buttonUpdate takes them back where the target is
  // not reached, so it has to come last.
  buttonSetMouseEnable(true);
  if (engine::Image* t = thumbnailImage.get())
    if (const engine::Sprite* s = HudParts::sprite("目標" + std::to_string(index))) t->setSprite(s);
  const int32_t stars = starNum(index);
  const int32_t goal = target(index);
  if (engine::Text* t = nameText.get()) {
    const MokuhyouData* d = data(index);
    std::string name = d ? d->name() : "";
    replaceAll(name, "○", std::to_string(goal));
    t->setText(std::to_string(index) + ". " + name);
  }
  for (std::size_t k = 0; k < this->stars.size(); ++k)
    if (engine::Image* s = this->stars[k].get()) s->gameObject().setActive(static_cast<int32_t>(k) < stars);
  const int32_t p = progress(index);
  const bool all = stars >= StatusManager::MOKUHYOU_STAR_NUM_MAX;
  if (engine::Image* bar = mokuhyouTasseiBar.get()) {
    bar->gameObject().setActive(true);
    // The test on goal also keeps a target of 0 out of the division. A progress of 30 towards 40
    // fills 0.75.
    bar->setFillAmount(all || goal <= 0 ? 1.0f : static_cast<float>(p) / static_cast<float>(goal));
  }
  show(tasseiText, !all, std::to_string(p));
  show(tasseiSlashText, true, all ? std::to_string(p) : "/");
  show(mokuhyouText, !all, std::to_string(goal));
  buttonUpdate();
}

void MokuhyouChild::buttonUpdate() {
  engine::Image* button = uketoruButton.get();
  if (!button) return;
  const int32_t stars = starNum(index);
  if (stars >= StatusManager::MOKUHYOU_STAR_NUM_MAX) {
    button->gameObject().setActive(false);
    return;
  }
  button->gameObject().setActive(true);
  const MokuhyouData* d = data(index);
  // Below the full star count, stars is itself the number of the next target, so the cap in target
  // is not needed. Reaching the target exactly is enough: 40 of 40 can be claimed.
  const bool claimable = d && progress(index) >= d->getMokuhyou(stars);
  if (const engine::Sprite* s = HudParts::sprite(claimable ? "目標_報酬受け取りボタンa" : "目標_報酬受け取りボタンb"))
    button->setSprite(s);
  MyClickManager::Instance()->SetMouseEnable(&button->gameObject(), claimable && buttonEnable);
}

void MokuhyouChild::buttonSetMouseEnable(bool enable) {
  buttonEnable = enable;
  // Progress is not looked at here, so buttonUpdate has to follow an enable.
  if (engine::Image* b = uketoruButton.get()) MyClickManager::Instance()->SetMouseEnable(&b->gameObject(), enable);
}

void MokuhyouChild::remapRefs(const engine::CloneMap& map) {
  map.remap(thumbnailImage);
  map.remap(mokuhyouTasseiBar);
  map.remap(uketoruButton);
  // Taken by reference, so the list's own entries are remapped and not copies.
  for (auto& s : stars)
    map.remap(s);
  map.remap(nameText);
  map.remap(tasseiText);
  map.remap(tasseiSlashText);
  map.remap(mokuhyouText);
}
