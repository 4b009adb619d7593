#include "services/SharePop.h"

#include "app/MainEngine.h"
#include "app/MyClickManager.h"
#include "app/PopAnimation.h"
#include "data/Pro.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SharePop::remapRefs(const engine::CloneMap& map) {
  for (auto* ref : {&bg, &returnButton, &shareButton, &waku, &picture, &shareText})
    map.remap(*ref);
}

void SharePop::onStart() {
  MyClickManager* cm = MyClickManager::Instance();
  const std::pair<engine::GameObject*, int> buttons[] = {
      {bg.get(), 1}, {returnButton.get(), 2}, {shareButton.get(), 4}};
  for (const auto& [button, bit] : buttons) {
    if (!button) continue;
    cm->addEventListener(button, [this, bit = bit](const MouseEvent&) { onButtonFlg |= bit; });
    cm->setDownMeido(button, 1);
  }
}

std::string SharePop::shareMessage() {
  return std::string(MainEngine::appName) + "\nアプリ→http://" + MainEngine::domain + "/" +
         MainEngine::push_app_id() + "\n#" + MainEngine::appName;
}

void SharePop::buttonSetMouseEnable(bool b) {
  MyClickManager* cm = MyClickManager::Instance();
  for (const auto* button : {&bg, &returnButton, &shareButton})
    cm->SetMouseEnable(button->get(), b);
}

void SharePop::open_titleScene() {
  pictureName_ = "シェア_5";
  if (picture)
    if (auto* image = picture->getComponent<engine::Image>())
      if (engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_mainFooter())
        if (const engine::Sprite* s = atlas->find(pictureName_)) image->setSprite(s);
  if (shareText)
    if (auto* text = shareText->getComponent<engine::Text>()) text->setText(shareMessage());
  gameObject().setActive(true);
  buttonSetMouseEnable(true);
  if (waku) PopAnimation::open(gameObject(), *waku, thisSequence);
}

void SharePop::close() {
  buttonSetMouseEnable(false);
  if (waku)
    PopAnimation::close(gameObject(), *waku, thisSequence);
  else
    gameObject().setActive(false);
}

void SharePop::share() {
  engine::Log::info("シェア：", pictureName_, " ", shareMessage());
}

void SharePop::_remove() {
  PopAnimation::kill(thisSequence);
}
