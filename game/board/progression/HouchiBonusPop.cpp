/*
 * Writes the scene's idle income into the three money texts on each `init`, so the amount must be
 * final before the popup opens.
 */
#include "board/progression/HouchiBonusPop.h"

#include "app/WritingStyle.h"
#include "board/scene/GameScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void HouchiBonusPop::init() {
  BoardPop::init();
  const GameScene* scene = gameScene.get();
  // Without a scene the amount shown is 0.
  WritingStyle::setMoneyTexts(scene ? scene->houchiMoney : 0, moneyText1, moneyText2, moneyText3);
}

void HouchiBonusPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(okButton);
  map.remap(moneyText1);
  map.remap(moneyText2);
  map.remap(moneyText3);
}
