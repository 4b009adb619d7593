/*
 * Shows the current render quality on three buttons and maps clicks to flag bits. The quality is
 * read from StatusManager only in buttonUpdate, where 0 is high, 1 normal and 2 low, so a change
 * made while the popup is open needs another call.
 */
#include "app/GashitsuSettingPop.h"

#include "app/MyClickManager.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"

void GashitsuSettingPop::remapRefs(const engine::CloneMap& map) {
  StandardPop::remapRefs(map);
  map.remap(okButton);
  map.remap(highButton);
  map.remap(normalButton);
  map.remap(lowButton);
}

std::vector<std::pair<engine::GameObject*, std::int32_t>> GashitsuSettingPop::popButtons() {
  // The bits must match those set by the click callbacks. They are separate, so OK and high
  // together read as 3.
  return {{okButton.get(), 1}, {highButton.get(), 2}, {normalButton.get(), 4}, {lowButton.get(), 8}};
}

void GashitsuSettingPop::init() {
  StandardPop::init();
  // Runs after the base set-up, so the chosen button's disabled state is written last.
  buttonUpdate();
}

void GashitsuSettingPop::setButton(engine::GameObject* button, const char* sprite, bool interactable) {
  if (!button) return;
  // Comes before the atlas check, so the right buttons can be pressed even when no picture is
  // found.
  MyClickManager::Instance()->SetMouseEnable(button, interactable);
  engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_mainFooter();
  auto* image = button->getComponent<engine::Image>();
  // Without the footer atlas the pictures stay as they are.
  if (!atlas || !image) return;
  if (const engine::Sprite* s = atlas->find(sprite)) image->setSprite(s);
}

void GashitsuSettingPop::buttonUpdate() {
  const int quality = StatusManager::Instance()->renderQuality;
  // An unknown quality leaves all three buttons as they were.
  if (quality < 0 || quality > 2) return;
  setButton(highButton.get(), quality == 0 ? "画質設定_高いボタンb" : "画質設定_高いボタンa", quality != 0);
  setButton(normalButton.get(), quality == 1 ? "画質設定_中くらいボタンb" : "画質設定_中くらいボタンa",
            quality != 1);
  setButton(lowButton.get(), quality == 2 ? "画質設定_低いボタンb" : "画質設定_低いボタンa", quality != 2);
}
