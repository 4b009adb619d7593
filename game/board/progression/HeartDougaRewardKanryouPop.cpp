/*
 * Shows the hearts a video paid by reusing the text of the offer popup, reached through the scene,
 * so both show the same amount.
 */
#include "board/progression/HeartDougaRewardKanryouPop.h"

#include "board/progression/MoneyHeartDougaRewardPop.h"
#include "board/scene/GameScene.h"
#include "engine/ui/Text.h"

void HeartDougaRewardKanryouPop::init() {
  BoardPop::init();
  const GameScene* scene = gameScene.get();
  const MoneyHeartDougaRewardPop* offer = scene ? scene->moneyHeartDougaRewardPop.get() : nullptr;
  // If the offer or either text is absent, the old text stays.
  if (offer && offer->heartText && heartText) heartText->setText(offer->heartText->text());
}

void HeartDougaRewardKanryouPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(heartText);
}
