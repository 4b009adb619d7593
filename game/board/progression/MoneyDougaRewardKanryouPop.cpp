/*
 * Shows the amount a video paid by copying the three money texts of the offer popup, reached
 * through gameScene. Nothing is calculated again here, so the offer has to be filled before this
 * popup opens.
 */
#include "board/progression/MoneyDougaRewardKanryouPop.h"

#include "board/progression/MoneyHeartDougaRewardPop.h"
#include "board/scene/GameScene.h"
#include "engine/ui/Text.h"

namespace {

void copyText(const engine::Ref<engine::Text>& from, const engine::Ref<engine::Text>& to) {
  if (from && to) to->setText(from->text());
}

}  // namespace

void MoneyDougaRewardKanryouPop::init() {
  BoardPop::init();
  const GameScene* scene = gameScene.get();
  const MoneyHeartDougaRewardPop* offer = scene ? scene->moneyHeartDougaRewardPop.get() : nullptr;
  // With no scene or no offer the texts stay as they were.
  if (!offer) return;
  copyText(offer->moneyText1, moneyText1);
  copyText(offer->moneyText2, moneyText2);
  copyText(offer->moneyText3, moneyText3);
}

void MoneyDougaRewardKanryouPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(moneyText1);
  map.remap(moneyText2);
  map.remap(moneyText3);
}
