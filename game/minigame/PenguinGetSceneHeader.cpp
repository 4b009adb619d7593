/*
 * Shows the catch totals and records clicks on the help button in onButtonFlg. headerUpdate works
 * the totals out afresh from the scene's per-kind counts, so it can be called repeatedly without
 * counting a penguin twice. Opening refreshes them before the fade, and both fades share
 * thisSequence, which _remove kills.
 */
#include "minigame/PenguinGetSceneHeader.h"

#include <string>

#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigame/PenguinGetScene.h"

void PenguinGetSceneHeader::remapRefs(const engine::CloneMap& map) {
  map.remap(penguinGetScene);
  map.remap(header);
  map.remap(helpButton);
  map.remap(normalPenguinCountText);
  map.remap(goldPenguinCountText);
  map.remap(yokubariPenguinCountText);
}

void PenguinGetSceneHeader::onStart() {
  engine::GameObject* button = helpButton ? &helpButton->gameObject() : nullptr;
  if (!button) return;
  MyClickManager* cm = MyClickManager::Instance();
  cm->addEventListener(button, [this](const MouseEvent&) { onButtonFlg |= 1; });
  cm->setDownMeido(button, 1);
}

void PenguinGetSceneHeader::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
  headerUpdate();
}

void PenguinGetSceneHeader::headerUpdate() {
  const PenguinGetScene* scene = penguinGetScene.get();
  // Without a scene the last totals and texts stay as they are.
  if (!scene) return;
  const auto& nums = scene->penguinGetNums;
  // Kinds beyond the end of the array read as 0, so a short or empty array is allowed.
  const auto at = [&](std::size_t kind) { return kind < nums.size() ? nums[kind] : 0; };
  normalPenguinCount = at(0) + at(1) + at(2) + at(3) + at(4);
  goldPenguinCount = at(5);
  yokubariPenguinCount = at(6);
  if (engine::Text* t = normalPenguinCountText.get()) t->setText(std::to_string(normalPenguinCount));
  if (engine::Text* t = goldPenguinCountText.get()) t->setText(std::to_string(goldPenguinCount));
  if (engine::Text* t = yokubariPenguinCountText.get()) t->setText(std::to_string(yokubariPenguinCount));
}

void PenguinGetSceneHeader::buttonSetMouseEnable(bool b) {
  buttonEnable = b;
  if (helpButton) MyClickManager::Instance()->SetMouseEnable(&helpButton->gameObject(), b);
}

void PenguinGetSceneHeader::open() {
  init();
  PopAnimation::fadeIn(gameObject(), thisSequence);
}

void PenguinGetSceneHeader::close() {
  // Clicks are shut off first, so the help button does not react during the fade.
  buttonSetMouseEnable(false);
  // The group is made fully opaque so that closing halfway through an opening fade still starts
  // from full opacity.
  if (auto* group = gameObject().getComponent<engine::CanvasGroup>()) group->setAlpha(1);
  PopAnimation::fadeOut(gameObject(), thisSequence);
}

void PenguinGetSceneHeader::_remove() {
  PopAnimation::kill(thisSequence);
}
