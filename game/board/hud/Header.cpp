#include "board/hud/Header.h"

#include <string>

#include "app/WritingStyle.h"
#include "board/GameScene.h"
#include "data/StatusManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kBankShownY = 430;
constexpr float kBankHiddenY = 770;

void setText(const engine::Ref<engine::GameObject>& object, const std::string& s) {
  if (engine::GameObject* g = object.get())
    if (auto* t = g->getComponent<engine::Text>()) t->setText(s);
}

void placeBank(const engine::Ref<engine::GameObject>& plate, float y) {
  if (engine::GameObject* g = plate.get()) g->rectTransform()->setAnchoredY(y);
}

}  // namespace

void Header::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
  headerUpdate();
}

void Header::headerUpdate() {
  const StatusManager* st = StatusManager::Instance();
  setText(moneyText, WritingStyle::convertMoneyStyle(st->money));
  setText(heartText, std::to_string(st->heart));
  setText(nejiText, std::to_string(st->neji));
}

void Header::buttonSetMouseEnable(bool enable) { buttonEnable = enable; }

void Header::bankYokinzandakaOpen() {
  if (bankYokinzandakaOpenFlg || StatusManager::Instance()->yokin <= 0) return;
  bankYokinzandakaOpenFlg = true;
  placeBank(bankYokinzandaka, kBankShownY);
}

void Header::bankYokinzandakaClose() {
  if (!bankYokinzandakaOpenFlg) return;
  bankYokinzandakaOpenFlg = false;
  placeBank(bankYokinzandaka, kBankHiddenY);
}
