#include "app/GashitsuSettingPop.h"

#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"

void GashitsuSettingPop::remapRefs(const engine::CloneMap& map) {
  map.remap(okButton);
  map.remap(highButton);
  map.remap(normalButton);
  map.remap(lowButton);
  map.remap(waku);
}

void GashitsuSettingPop::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  const std::pair<engine::GameObject*, void (GashitsuSettingPop::*)()> buttons[] = {
      {okButton.get(), &GashitsuSettingPop::onOKButton},
      {highButton.get(), &GashitsuSettingPop::onHighButton},
      {normalButton.get(), &GashitsuSettingPop::onNormalButton},
      {lowButton.get(), &GashitsuSettingPop::onLowButton}};
  for (const auto& entry : buttons) {
    // Plain names: Clang 14 cannot capture structured bindings in a lambda.
    engine::GameObject* button = entry.first;
    const auto handler = entry.second;
    if (!button) continue;
    cm->addEventListener(button, [this, handler](const MouseEvent&) { (this->*handler)(); });
    cm->setDownMeido(button, 1);
  }
}

void GashitsuSettingPop::init() {
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
  buttonUpdate();
}

void GashitsuSettingPop::buttonSetMouseEnable(bool b) {
  buttonEnable = b;
  MyClickManager* cm = MyClickManager::Instance();
  for (const auto* button : {&okButton, &highButton, &normalButton, &lowButton})
    cm->SetMouseEnable(button->get(), b);
}

void GashitsuSettingPop::setButton(engine::GameObject* button, const char* sprite, bool interactable) {
  if (!button) return;
  MyClickManager::Instance()->SetMouseEnable(button, interactable);
  engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_mainFooter();
  auto* image = button->getComponent<engine::Image>();
  // Without the footer atlas the pictures stay as they are.
  if (!atlas || !image) return;
  if (const engine::Sprite* s = atlas->find(sprite)) image->setSprite(s);
}

void GashitsuSettingPop::buttonUpdate() {
  const int quality = StatusManager::Instance()->renderQuality;
  if (quality < 0 || quality > 2) return;
  setButton(highButton.get(), quality == 0 ? "画質設定_高いボタンb" : "画質設定_高いボタンa", quality != 0);
  setButton(normalButton.get(), quality == 1 ? "画質設定_中くらいボタンb" : "画質設定_中くらいボタンa",
            quality != 1);
  setButton(lowButton.get(), quality == 2 ? "画質設定_低いボタンb" : "画質設定_低いボタンa", quality != 2);
}

void GashitsuSettingPop::open() {
  init();
  if (waku) PopAnimation::open(gameObject(), *waku, thisSequence);
}

void GashitsuSettingPop::close() {
  buttonSetMouseEnable(false);
  if (waku)
    PopAnimation::close(gameObject(), *waku, thisSequence);
  else
    gameObject().setActive(false);
}

void GashitsuSettingPop::_remove() {
  PopAnimation::kill(thisSequence);
}
